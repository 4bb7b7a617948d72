# Parameter map, codec, send operations, comparison by meaning and the link's status text.
target_sources(protocol PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ParameterMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParameterSet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FieldWrites.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BlockCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Bytes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControllerResponses.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SendOperations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueMeaning.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinkStatusText.cpp
)
