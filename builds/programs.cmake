# The two programs: the same window on the description of each program.
add_executable(Ambrel main_ambrel.cpp)
target_link_libraries(Ambrel PRIVATE ui_window profiles)

add_executable(Ambrel-legacy main_legacy.cpp)
target_link_libraries(Ambrel-legacy PRIVATE ui_window profiles)
