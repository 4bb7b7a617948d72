# Read Flash and Write Flash through the window against the virtual controller, the time to the
# window shown, and the peak memory.
add_executable(bench_window ${CMAKE_CURRENT_LIST_DIR}/bench_window.cpp)
target_include_directories(bench_window PRIVATE ${CMAKE_SOURCE_DIR}/tests/ui)
target_link_libraries(bench_window PRIVATE ui_window testsupport Qt6::Test)
