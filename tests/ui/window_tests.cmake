# The main window on the offscreen platform. The link tests run it against the virtual controller
# on a pseudo-terminal and need the test support library.
set(_window_test_sources
  ${CMAKE_CURRENT_LIST_DIR}/WindowTestMain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObjectNamesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordingBoxes.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowHarness.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowStartupTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowInputTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowTorqueToolsTest.cpp
)
if(TARGET testsupport)
  list(APPEND _window_test_sources ${CMAKE_CURRENT_LIST_DIR}/WindowLinkTest.cpp)
endif()
add_executable(ui_window_tests ${_window_test_sources})
target_include_directories(ui_window_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(ui_window_tests PRIVATE ui_window Qt6::Test GTest::gtest)
if(TARGET testsupport)
  target_link_libraries(ui_window_tests PRIVATE testsupport)
endif()
gtest_discover_tests(ui_window_tests
  DISCOVERY_MODE PRE_TEST
  DISCOVERY_TIMEOUT 30
  PROPERTIES TIMEOUT 60 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
