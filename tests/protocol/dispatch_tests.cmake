# Response dispatch, acknowledgements, flash chains and page commands, over both programs.
add_executable(protocol_dispatch_tests
  ${CMAKE_CURRENT_LIST_DIR}/ResponseDispatcherTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AcknowledgementTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PageCommandsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EntryChecksTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResponseReaderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControllerReportTest.cpp
)
target_include_directories(protocol_dispatch_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(protocol_dispatch_tests PRIVATE protocol profiles GTest::gtest_main)
gtest_discover_tests(protocol_dispatch_tests)
