# The platform seam: a file named Name_posix.cpp or Name_linux.cpp holds the system calls behind a
# portable header, and Name_generic.cpp is its fallback that compiles anywhere.
#
#   ambrel_platform_sources(<target> [POSIX <Name>...] [LINUX <Name>...])
#
# adds Name_posix.cpp on POSIX systems (Linux, macOS, the BSDs) and Name_linux.cpp on Linux to the
# target, Name_generic.cpp everywhere else. With the tests the fallbacks are compiled too, into the
# object library <target>_fallbacks against the target's headers, so that they keep compiling on a
# system that does not use them.
function(ambrel_platform_sources target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "POSIX;LINUX")
  set(chosen)
  set(fallbacks)
  foreach(name IN LISTS ARG_POSIX)
    if(UNIX)
      list(APPEND chosen ${name}_posix.cpp)
    else()
      list(APPEND chosen ${name}_generic.cpp)
    endif()
    list(APPEND fallbacks ${name}_generic.cpp)
  endforeach()
  foreach(name IN LISTS ARG_LINUX)
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
      list(APPEND chosen ${name}_linux.cpp)
    else()
      list(APPEND chosen ${name}_generic.cpp)
    endif()
    list(APPEND fallbacks ${name}_generic.cpp)
  endforeach()
  target_sources(${target} PRIVATE ${chosen})
  if(BUILD_TESTING)
    list(REMOVE_ITEM fallbacks ${chosen})
    if(fallbacks)
      add_library(${target}_fallbacks OBJECT ${fallbacks})
      target_include_directories(${target}_fallbacks
                                 PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
      target_link_libraries(${target}_fallbacks
                            PRIVATE $<TARGET_PROPERTY:${target},LINK_LIBRARIES>)
    endif()
  endif()
endfunction()
