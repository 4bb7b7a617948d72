#include "ui/common/ListAccessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace ambrel {

namespace {

// A list as a screen reader meets it: named by its label, its shown text as its value; the item
// view it drops down and, where it takes typing, its entry as its children; "show menu" opens it.
class ListInterface final : public QAccessibleWidget {
public:
    explicit ListInterface(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return list()->currentText();
        return QAccessibleWidget::text(kind);
    }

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
        state.expanded = list()->view()->isVisible();
        state.editable = list()->isEditable();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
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
    QLineEdit* entry() const { return list()->isEditable() ? list()->lineEdit() : nullptr; }
};

QAccessibleInterface* listInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("QComboBox")) return nullptr;
    auto* list = qobject_cast<QComboBox*>(object);
    return list ? new ListInterface(list) : nullptr;
}

}  // namespace

void useListsNamedByTheirLabel() {
    static const bool installed = [] {
        QAccessible::installFactory(&listInterface);
        return true;
    }();
    (void)installed;
}

void nameList(QComboBox* list, const QString& name) {
    list->setAccessibleName(name);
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
        if (list && label && list->accessibleName().isEmpty())
            nameList(list, label->text().remove(QLatin1Char('&')));
    }
}

}  // namespace ambrel
