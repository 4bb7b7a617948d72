# The About box, the web link and the Save and Load dialogs, on the offscreen platform.
if(TARGET files)
  add_executable(ui_dialogs_tests
    ${CMAKE_CURRENT_LIST_DIR}/DialogsTestMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogTestBoxes.h
    ${CMAKE_CURRENT_LIST_DIR}/AboutBoxTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WebLinkTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileDialogsTest.cpp
  )
  target_link_libraries(ui_dialogs_tests PRIVATE ui_dialogs files profiles Qt6::Test GTest::gtest)
  gtest_discover_tests(ui_dialogs_tests
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
