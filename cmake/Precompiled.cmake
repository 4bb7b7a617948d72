# Precompiled headers for the targets that compile several files against Qt: the Qt and standard
# headers nearly every one of their files includes, parsed once per target instead of once per file.
#
#   ambrel_precompile_targets()
#
# called once at the end of the top CMakeLists.txt, looks at every target of the project: a target
# with at least kAmbrelPchMinSources C++ files that links Qt (directly or through one of our
# libraries) gets the common standard and Qt Core headers, with Qt Widgets' when it links Widgets
# and GoogleTest's when it links GoogleTest. Targets added later in any folder are found the same
# way.
option(AMBREL_PCH "Precompile the common Qt headers of the larger targets (about 175 MB a target)" OFF)
set(kAmbrelPchMinSources 3)

# ccache caches a file compiled with a precompiled header only when told that the header's macros
# and time stamps may be taken as they are.
if(AMBREL_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
                                  CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                  ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

set(kAmbrelPchStandard <algorithm> <functional> <map> <memory> <optional> <string> <string_view>
                       <vector>)
set(kAmbrelPchCore <QByteArray> <QDir> <QFile> <QList> <QObject> <QString> <QStringList> <QTimer>)
set(kAmbrelPchWidgets <QAction> <QApplication> <QComboBox> <QDialog> <QGridLayout> <QHBoxLayout>
                      <QLabel> <QLineEdit> <QMainWindow> <QMenu> <QPushButton> <QVBoxLayout>
                      <QWidget>)
set(kAmbrelPchTests <gtest/gtest.h>)

# Every library name a target links, through our own libraries, into the variable out.
function(_ambrel_linked_names target out)
  set(seen ${${out}})
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(libraries ${target} ${property})
    if(NOT libraries)
      continue()
    endif()
    foreach(library IN LISTS libraries)
      if(library MATCHES "^\\$<" OR library IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${library})
      if(TARGET ${library})
        get_target_property(imported ${library} IMPORTED)
        if(NOT imported)
          _ambrel_linked_names(${library} seen)
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(_ambrel_targets_in directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    _ambrel_targets_in(${subdirectory} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(ambrel_precompile_targets)
  if(NOT AMBREL_PCH)
    return()
  endif()
  _ambrel_targets_in(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    if(count LESS kAmbrelPchMinSources)
      continue()
    endif()
    set(linked)
    _ambrel_linked_names(${target} linked)
    list(FILTER linked INCLUDE REGEX "^(Qt6|GTest)::")
    if(NOT linked MATCHES "Qt6::")
      continue()
    endif()
    set(headers ${kAmbrelPchStandard} ${kAmbrelPchCore})
    if("Qt6::Widgets" IN_LIST linked)
      list(APPEND headers ${kAmbrelPchWidgets})
    endif()
    if("GTest::gtest" IN_LIST linked OR "GTest::gtest_main" IN_LIST linked)
      list(APPEND headers ${kAmbrelPchTests})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
    # GCC 12 reports std::string's own inlined copies as out of bounds in files compiled with a
    # precompiled header (the same code compiles clean without one); the sanitizer build checks
    # the bounds at run time.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
       AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow
                                               -Wno-restrict)
    endif()
  endforeach()
endfunction()
