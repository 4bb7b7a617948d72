#pragma once

// What a screen reader hears of a drop-down list (QComboBox): its name is its label (the
// accessible name, else the text of the label whose buddy it is) and its value is the text it
// shows. Qt's own interface for lists on Linux gives the shown text as the name too, so that a
// list would be heard as "40" rather than "Low Battery Protect(V):".

class QComboBox;
class QString;
class QWidget;

namespace ambrel {

// Makes every list of the application built after it speak as above. Safe to call more than once;
// call it before the first list is built.
void useListsNamedByTheirLabel();

// Gives the list its name, and its entry too where it takes typing (set editable first).
void nameList(QComboBox* list, const QString& name);

// Qt's own file dialog leaves its two lists ("Look in:", "Files of type:") without a name: they
// take the texts of the labels beside them. Call it once the dialog has built its widgets (it is
// shown).
void nameFileDialogLists(QWidget* dialog);

}  // namespace ambrel
