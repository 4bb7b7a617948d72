# Read Flash and Write Flash through the window against the virtual controller, the time to the
# window shown, and the peak memory.
add_library(bench_window_timing STATIC ${CMAKE_CURRENT_LIST_DIR}/WindowTiming.cpp)
target_include_directories(bench_window_timing PUBLIC ${CMAKE_CURRENT_LIST_DIR}
                                                      ${CMAKE_SOURCE_DIR}/tests/ui)
target_link_libraries(bench_window_timing PUBLIC ui_window testsupport Qt6::Test)

add_executable(bench_window ${CMAKE_CURRENT_LIST_DIR}/bench_window.cpp)
target_link_libraries(bench_window PRIVATE bench_window_timing)

# ambrel-cli's identify, read and write --verify, each next to its floor and to the window's
# time for the same work.
add_executable(bench_cli ${CMAKE_CURRENT_LIST_DIR}/bench_cli.cpp)
target_link_libraries(bench_cli PRIVATE bench_window_timing files)
target_compile_definitions(bench_cli PRIVATE AMBREL_CLI_PROGRAM="$<TARGET_FILE:ambrel-cli>")
add_dependencies(bench_cli ambrel-cli)
