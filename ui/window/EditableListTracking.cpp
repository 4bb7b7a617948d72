/*
 * Hooks an editable combo box's line edit so that each edit selects the item whose text matches
 * exactly, or no item at all.
 */
#include "ui/window/EditableListTracking.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace ambrel {

void trackTypedText(QComboBox* list) {
    list->setCompleter(nullptr);
    QLineEdit* edit = list->lineEdit();
    QObject::connect(edit, &QLineEdit::textEdited, list, [list, edit](const QString& text) {
        const int position = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // findText gives -1 when nothing matches. When that already equals the current index,
        // nothing changes.
        if (position == list->currentIndex()) return;
        const int cursor = edit->cursorPosition();
        // While signals are blocked, changing the index may rewrite the edit's text, so the typed
        // text and the cursor are put back.
        const QSignalBlocker blocker(list);
        list->setCurrentIndex(position);
        if (edit->text() != text) edit->setText(text);
        edit->setCursorPosition(cursor);
    });
}

}  // namespace ambrel
