# The main window with its pages, right panel, message boxes and its view for the protocol.
add_library(ui_window STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ClickableLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClickableLabel.h
  ${CMAKE_CURRENT_LIST_DIR}/DifferencesDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DifferencesDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/DigitFilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DigitFilter.h
  ${CMAKE_CURRENT_LIST_DIR}/EditableListTracking.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditableListTracking.h
  ${CMAKE_CURRENT_LIST_DIR}/FieldMarks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FieldMarks.h
  ${CMAKE_CURRENT_LIST_DIR}/LinkStatusBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinkStatusBar.h
  ${CMAKE_CURRENT_LIST_DIR}/MainWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/MainWindowView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainWindowView.h
  ${CMAKE_CURRENT_LIST_DIR}/MessageBoxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageBoxes.h
  ${CMAKE_CURRENT_LIST_DIR}/ModalMessageBoxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModalMessageBoxes.h
  ${CMAKE_CURRENT_LIST_DIR}/PageBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PageBuilder.h
  ${CMAKE_CURRENT_LIST_DIR}/PageFields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PageFields.h
  ${CMAKE_CURRENT_LIST_DIR}/ParameterFileDrop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParameterFileDrop.h
  ${CMAKE_CURRENT_LIST_DIR}/QtText.h
  ${CMAKE_CURRENT_LIST_DIR}/RestoreBackupDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RestoreBackupDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/RightPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RightPanel.h
)
set_target_properties(ui_window PROPERTIES AUTOMOC ON)
target_include_directories(ui_window PUBLIC ${CMAKE_CURRENT_LIST_DIR})
# The dialogs' library is defined after this file, so it is named by a generator expression,
# which is resolved once every target exists.
target_link_libraries(ui_window PUBLIC
  Qt6::Widgets protocol profiles link files ui_torque
  $<TARGET_NAME_IF_EXISTS:ui_dialogs>
)
