# Field marks, backups, restore and compare, the status bar and the desktop conveniences: the main
# window on the offscreen platform, mostly against the virtual controller on a pseudo-terminal.
add_executable(ui_marks_tests
  ${CMAKE_CURRENT_LIST_DIR}/WindowTestMain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackupsAndCompareTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChangeMarksTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopConveniencesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinkStatusBarTest.cpp
)
target_include_directories(ui_marks_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(ui_marks_tests PRIVATE ui_window testsupport Qt6::Test GTest::gtest)
gtest_discover_tests(ui_marks_tests
  DISCOVERY_MODE PRE_TEST
  DISCOVERY_TIMEOUT 30
  PROPERTIES TIMEOUT 60 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
