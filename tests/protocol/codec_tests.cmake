# Frames, parameter map, block codec and send operations.
add_executable(protocol_codec_tests
  ${CMAKE_CURRENT_LIST_DIR}/FramesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParameterMapTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BlockCodecTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SendOperationsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueMeaningTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinkStatusTextTest.cpp
)
target_include_directories(protocol_codec_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(protocol_codec_tests PRIVATE protocol GTest::gtest_main)
gtest_discover_tests(protocol_codec_tests)
