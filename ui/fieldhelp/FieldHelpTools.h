#pragma once

// Help on the pages' fields: the "Edit" menu with the reverts and "Find Field", the "Field Help"
// dock that follows the keyboard focus, each field's tooltip and accessible description that
// begin with its catalogue entry, and the revert items on a changed field's context menu. The
// dock and the search bar are built when first asked for.

#include <QAccessible>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <span>

#include "protocol/ControllerResponses.h"
#include "protocol/FieldCatalogue.h"
#include "protocol/ParameterModel.h"
#include "ui/fieldhelp/FieldReverts.h"

class QAction;
class QMainWindow;
class QMenu;

namespace ambrel {

class FieldHelpDock;
class FindFieldBar;

// Where the help finds the pages' widgets and how it brings a page to the front; the values are
// the model's.
struct FieldHelpWidgets {
    // The field's widget; nullptr when the program lacks its page.
    std::function<QWidget*(const ParameterField&)> widgetOf;
    // The page in front, and bringing a page to the front from code.
    std::function<Page()> currentPage;
    std::function<void(Page)> showPage;
    // The read-only displays, top to bottom: the torque monitor's readings (none without the
    // monitor) and the controller's identity labels.
    std::vector<QWidget*> torqueReadings;
    std::vector<QWidget*> identityLabels;
};

// What the entry checks say of a field's range.
struct FieldHelpLimits {
    // The controller's maximum current, 0 before it identified itself.
    std::function<int()> maxCurrent;
    // Why a write would refuse the field's value for its range ("Out of range: accepted 1 to
    // 100 %."); empty while it would not.
    std::function<QString(const ParameterField&)> rangeProblem;
};

class FieldHelpTools final : public QObject, private ParameterModel::Listener {
    Q_OBJECT

public:
    // The "Edit" menu goes into the window's menu bar right after the menu `after`. The help
    // follows the model's changes field by field.
    FieldHelpTools(QMainWindow& window, QMenu* after, ParameterModel& model,
                   FieldHelpWidgets widgets, FieldHelpLimits limits);
    ~FieldHelpTools() override;

    // The controller's maximum current changed: every text that shows it follows.
    void refresh();
    // The values, marks or range marks of these fields changed: their texts follow.
    void fieldsChanged(std::span<const ParameterField* const> fields) override;
    // A controller identified itself: the texts name the Low Battery Protect voltages offered for
    // it, and its maximum current once the dispatcher holds it.
    void controllerIdentified(const ControllerInfo& info);

    QMenu* editMenu() const { return m_editMenu; }
    QAction* revertFieldAction() const { return m_revertField; }
    QAction* revertPageAction() const { return m_revertPage; }
    QAction* revertAllAction() const { return m_revertAll; }
    QAction* fieldHelpAction() const { return m_fieldHelp; }
    FieldReverts& reverts() { return m_reverts; }

    // Built on first use; nullptr until then.
    FindFieldBar* findBar() const { return m_findBar; }
    FieldHelpDock* dock() const { return m_dock; }

    // "Find Field": shows the search bar with the focus in it.
    void openFind();
    // "Field Help": shows or hides the dock.
    void showFieldHelp(bool shown);
    // Brings the field's page to the front and puts the cursor in the field.
    void goToField(const ParameterField& field);

    // The tooltip of a read-only display (a torque reading, an identity label), and of a field as
    // shown: its catalogue entry, then why its value is out of range, then its mark lines.
    static QString toolTipText(const DisplayEntry& entry);
    QString toolTipText(const ParameterField& field) const;
    // The field's context menu: for a field the controller reported another value of, the revert
    // items first, then target's own items (an entry's edit items). The caller owns the menu;
    // nullptr where the field keeps its own menu unchanged.
    QMenu* contextMenu(const ParameterField& field, QWidget* target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildEditMenu(QMenu* after);
    void watchFields();
    void focusChanged(QWidget* now);
    void updateEditMenu();
    void revertField();
    void revertPage();
    void revertAll();
    void undoRevert();
    void showCurrentInDock();
    void updateDescription(const ParameterField& field);
    void fillDescriptions();
    const ParameterField* fieldOf(const QObject* object) const;
    const DisplayEntry* displayOf(const QObject* object) const;
    const QString& entryOf(const ParameterField& field) const;
    FindFieldBar* builtFindBar();
    FieldHelpDock* builtDock();

    QMainWindow& m_window;
    ParameterModel& m_model;
    FieldHelpWidgets m_widgets;
    FieldHelpLimits m_limits;
    FieldReverts m_reverts;
    QMenu* m_editMenu = nullptr;
    QAction* m_revertField = nullptr;
    QAction* m_revertPage = nullptr;
    QAction* m_revertAll = nullptr;
    QAction* m_undoRevert = nullptr;
    QAction* m_findField = nullptr;
    QAction* m_fieldHelp = nullptr;
    FindFieldBar* m_findBar = nullptr;
    FieldHelpDock* m_dock = nullptr;
    // The window's width before the dock widened it, and the width it widened to; zero while the
    // dock has not widened it.
    int m_widthBeforeDock = 0;
    int m_widthWithDock = 0;
    const ParameterField* m_current = nullptr;
    // The read-only display with the focus, shown in the dock in place of the field.
    const DisplayEntry* m_currentDisplay = nullptr;
    std::vector<std::pair<QWidget*, const DisplayEntry*>> m_displays;
    // The watched widgets (a list's text part too): their field or display.
    QHash<const QObject*, const ParameterField*> m_fieldOf;
    QHash<const QObject*, const DisplayEntry*> m_displayOf;
    // Where the focus was before the search, to go back to on Escape.
    QPointer<QWidget> m_beforeFind;
    bool m_descriptionsFilled = false;
    std::unique_ptr<QAccessible::ActivationObserver> m_accessibilityStart;
    // Each field's catalogue entry, made when first needed, for the maximum current it names.
    mutable std::array<QString, kParameterCount> m_entries;
    mutable int m_entriesMaxCurrent = 0;
    // The voltages the Low Battery Protect list offers for the last controller that identified
    // itself; empty before one did.
    std::vector<std::string> m_lowBatteryChoices;
};

}  // namespace ambrel
