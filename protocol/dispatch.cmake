# Response dispatch, acknowledgements, flash chains and page commands.
target_sources(protocol PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BuildProfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Command.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CommandButtons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControllerInfoLabels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EntryChecks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PageCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RejectionMessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResponseDispatcher.cpp
)
# Responses framed by their length, for callers that wait for them.
target_sources(protocol PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ResponseReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResponseExchange.cpp
)
