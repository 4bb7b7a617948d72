/*
 * Replaces Qt's accessible interface for QComboBox with ListInterface, whose value and read-only
 * text are the shown text while its name comes from QAccessibleWidget. listInterface is the
 * factory that useListsNamedByTheirLabel installs at most once, and it answers only for the class
 * name QComboBox. nameList and nameFileDialogLists set accessible names directly, the latter by
 * finding a file dialog's lists and labels through their objectNames.
 */
#include "ui/common/ListAccessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace ambrel {

namespace {

// A list as a screen reader meets it: named by its label, its shown text as its value and as its
// (read-only) text, so that the value is read whether or not the list takes typing; the item view
// it drops down and, where it takes typing, its entry as its children; "show menu" opens it.
class ListInterface final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ListInterface(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        // Only the value is replaced; the name and the other kinds keep QAccessibleWidget's
        // answer.
        if (kind == QAccessible::Value) return list()->currentText();
        return QAccessibleWidget::text(kind);
    }

    // The shown text, read-only: no selection, the cursor at its start.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        // Offsets index currentText: with "40 km" shown, offsets 2 to 5 give " km".
        return list()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(list()->currentText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    // The drop-down view is always child 0 and the entry is child 1 only while the list is
    // editable; child and indexOfChild keep this numbering.
    int childCount() const override { return entry() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1 && entry()) return QAccessible::queryAccessibleInterface(entry());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->object() == list()->view()) return 0;
        if (entry() && child->object() == entry()) return 1;
        return -1;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // Expanded follows whether the popup's view is on screen at the moment of asking.
        state.expanded = list()->view()->isVisible();
        state.editable = list()->isEditable();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        // Show menu toggles the popup: it closes an open one and opens a closed one.
        if (action != showMenuAction()) {
            QAccessibleWidget::doAction(action);
        } else if (list()->view()->isVisible()) {
            list()->hidePopup();
        } else {
            list()->showPopup();
        }
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
    // Null for a list that takes no typing, so every caller tests it before use.
    QLineEdit* entry() const { return list()->isEditable() ? list()->lineEdit() : nullptr; }
};

QAccessibleInterface* listInterface(const QString& className, QObject* object) {
    // Any other class, or an object that is not a QComboBox, gets null, so Qt looks elsewhere for
    // its interface.
    if (className != QLatin1String("QComboBox")) return nullptr;
    auto* list = qobject_cast<QComboBox*>(object);
    return list ? new ListInterface(list) : nullptr;
}

}  // namespace

void useListsNamedByTheirLabel() {
    // A function-local static is initialised once, so the factory is installed only on the first
    // call; the cast after it only silences the unused-variable warning.
    static const bool installed = [] {
        QAccessible::installFactory(&listInterface);
        return true;
    }();
    (void)installed;
}

void nameList(QComboBox* list, const QString& name) {
    list->setAccessibleName(name);
    // An editable list's entry is a separate accessible child, so it takes the name too; a list
    // without an entry skips this.
    if (QLineEdit* entry = list->lineEdit()) entry->setAccessibleName(name);
}

void nameFileDialogLists(QWidget* dialog) {
    const struct {
        const char* list;
        const char* label;
    } pairs[] = {{"lookInCombo", "lookInLabel"}, {"fileTypeCombo", "fileTypeLabel"}};
    for (const auto& pair : pairs) {
        auto* list = dialog->findChild<QComboBox*>(QLatin1String(pair.list));
        auto* label = dialog->findChild<QLabel*>(QLatin1String(pair.label));
        // Lists already named keep their name, and missing children leave the dialog unchanged;
        // the '&' markers go, so "&Look in:" is read as "Look in:".
        if (list && label && list->accessibleName().isEmpty())
            nameList(list, label->text().remove(QLatin1Char('&')));
    }
}

}  // namespace ambrel
