# The earlier program's window. Its start-up reads "system.el" beside the executable, so these
# tests run from a folder of their own and one at a time.
add_executable(ui_legacy_window_tests
  ${CMAKE_CURRENT_LIST_DIR}/WindowTestMain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordingBoxes.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowHarness.h
  ${CMAKE_CURRENT_LIST_DIR}/LegacyWindowTest.cpp
)
set_target_properties(ui_legacy_window_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/legacy)
target_include_directories(ui_legacy_window_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(ui_legacy_window_tests PRIVATE ui_window Qt6::Test GTest::gtest)
gtest_discover_tests(ui_legacy_window_tests
  DISCOVERY_MODE PRE_TEST
  DISCOVERY_TIMEOUT 30
  PROPERTIES TIMEOUT 60 RESOURCE_LOCK legacy_startup_file ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
