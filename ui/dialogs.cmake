# The About box, the web link and the Save and Load dialogs.
add_library(ui_dialogs STATIC
  ${CMAKE_CURRENT_LIST_DIR}/AboutDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AboutDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/LoadParametersDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadParametersDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/ObjectNames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObjectNames.h
  ${CMAKE_CURRENT_LIST_DIR}/ParameterFileDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParameterFileDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/SaveParametersDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveParametersDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/ShowInFront.h
  ${CMAKE_CURRENT_LIST_DIR}/WebLink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebLink.h
)
set_target_properties(ui_dialogs PROPERTIES AUTOMOC ON)
target_include_directories(ui_dialogs PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(ui_dialogs PUBLIC Qt6::Widgets protocol profiles)
if(TARGET files)
  target_link_libraries(ui_dialogs PUBLIC files)
endif()
