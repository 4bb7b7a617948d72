# Parameter map, codec and send operations.
target_sources(protocol PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ParameterMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParameterSet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FieldWrites.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BlockCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Bytes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControllerResponses.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SendOperations.cpp
)
