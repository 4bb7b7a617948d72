/*
 * Ties the pages' field and display widgets to their help. It builds the Edit menu, filters each
 * watched widget's tooltip, context menu and Ctrl+Z events, and follows the focus to keep the
 * current field or display for the menu and the dock. Field entries are cached in m_entries and
 * cleared when the maximum current or the controller changes. Accessible descriptions stay empty
 * until a screen reader starts or a watched widget first takes the focus; after that they follow
 * every change the model reports.
 */
#include "ui/fieldhelp/FieldHelpTools.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolTip>
#include <algorithm>

#include "protocol/ControllerInfoLabels.h"
#include "ui/common/ObjectNames.h"
#include "ui/common/QtText.h"
#include "ui/common/WindowPlacement.h"
#include "ui/fieldhelp/FieldHelpDock.h"
#include "ui/fieldhelp/FieldHelpTexts.h"
#include "ui/fieldhelp/FindFieldBar.h"

namespace ambrel {

namespace {

// For a combo box this is the embedded line edit, which Qt gives as nullptr when the box is not
// editable; any other widget gives nullptr.
QLineEdit* textPartOf(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit;
    if (auto* list = qobject_cast<QComboBox*>(widget)) return list->lineEdit();
    return nullptr;
}

// A screen reader that starts after the window fills the descriptions it reads.
class AccessibilityStart final : public QAccessible::ActivationObserver {
public:
    explicit AccessibilityStart(std::function<void()> started) : m_started(std::move(started)) {
        QAccessible::installActivationObserver(this);
    }
    ~AccessibilityStart() override { QAccessible::removeActivationObserver(this); }
    void accessibilityActiveChanged(bool active) override {
        if (active) m_started();
    }

private:
    std::function<void()> m_started;
};

}  // namespace

// `after` must not be null, because its menu action is read. The model listener is added last and
// removed in the destructor.
FieldHelpTools::FieldHelpTools(QMainWindow& window, QMenu* after, ParameterModel& model,
                               FieldHelpWidgets widgets, FieldHelpLimits limits)
    : QObject(&window),
      m_window(window),
      m_model(model),
      m_widgets(std::move(widgets)),
      m_limits(std::move(limits)),
      m_reverts(model) {
    buildEditMenu(after);
    watchFields();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusChanged(now); });
    // A screen reader that is already active never reports a change to the observer, so the fill
    // is queued instead; it runs from the event loop after the constructor and its caller return.
    m_accessibilityStart = std::make_unique<AccessibilityStart>([this] { fillDescriptions(); });
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(this, &FieldHelpTools::fillDescriptions, Qt::QueuedConnection);
    m_model.addListener(*this);
}

FieldHelpTools::~FieldHelpTools() { m_model.removeListener(*this); }

void FieldHelpTools::buildEditMenu(QMenu* after) {
    QMenuBar* bar = m_window.menuBar();
    m_editMenu = new QMenu(QCoreApplication::translate("FieldHelpTools", "&Edit"), bar);
    m_editMenu->setObjectName(ambrel::objectName(NamedWidget::EditMenu));
    // Edit goes before the item that follows `after`; when `after` is the last menu or is not in
    // the bar, nullptr appends it. Example: with File, View, Help and `after` View, at is 1 and
    // Edit lands before Help.
    const QList<QAction*> items = bar->actions();
    const qsizetype at = items.indexOf(after->menuAction());
    bar->insertMenu(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr, m_editMenu);

    m_revertField =
        m_editMenu->addAction(QCoreApplication::translate("FieldHelpTools", "Revert &Field"), this,
                              &FieldHelpTools::revertField);
    m_revertField->setObjectName(ambrel::objectName(NamedWidget::RevertFieldAction));
    m_revertPage =
        m_editMenu->addAction(QCoreApplication::translate("FieldHelpTools", "Revert &Page"), this,
                              &FieldHelpTools::revertPage);
    m_revertPage->setObjectName(ambrel::objectName(NamedWidget::RevertPageAction));
    m_revertAll =
        m_editMenu->addAction(QCoreApplication::translate("FieldHelpTools", "Revert &All"), this,
                              &FieldHelpTools::revertAll);
    m_revertAll->setObjectName(ambrel::objectName(NamedWidget::RevertAllAction));
    m_undoRevert =
        m_editMenu->addAction(QCoreApplication::translate("FieldHelpTools", "&Undo Revert"), this,
                              &FieldHelpTools::undoRevert);
    m_undoRevert->setObjectName(ambrel::objectName(NamedWidget::UndoRevertAction));
    // The ShortcutOverride case in eventFilter hands Ctrl+Z to this action rather than to the
    // focused entry. The action, and with it the shortcut, stays disabled until updateEditMenu
    // sees an undo step.
    m_undoRevert->setShortcut(QKeySequence::Undo);
    m_undoRevert->setEnabled(false);
    m_editMenu->addSeparator();
    m_findField =
        m_editMenu->addAction(QCoreApplication::translate("FieldHelpTools", "F&ind Field…"), this,
                              &FieldHelpTools::openFind);
    m_findField->setObjectName(ambrel::objectName(NamedWidget::FindFieldAction));
    m_findField->setShortcut(QKeySequence::Find);
    m_fieldHelp =
        m_editMenu->addAction(QCoreApplication::translate("FieldHelpTools", "Field &Help"));
    m_fieldHelp->setObjectName(ambrel::objectName(NamedWidget::FieldHelpAction));
    m_fieldHelp->setCheckable(true);
    m_fieldHelp->setShortcut(QKeySequence::HelpContents);
    connect(m_fieldHelp, &QAction::toggled, this, &FieldHelpTools::showFieldHelp);
    // The items say what they would revert when the menu opens.
    connect(m_editMenu, &QMenu::aboutToShow, this, &FieldHelpTools::updateEditMenu);
}

// Displays pair with their entries by position, only as far as the shorter list goes, and null
// widgets are skipped. A combo box's line edit maps to the same field, since focus and key events
// arrive at the edit.
void FieldHelpTools::watchFields() {
    const auto watchDisplays = [this](const std::vector<QWidget*>& widgets,
                                      std::span<const DisplayEntry> entries) {
        for (std::size_t i = 0; i < widgets.size() && i < entries.size(); ++i) {
            if (!widgets[i]) continue;
            m_displayOf.insert(widgets[i], &entries[i]);
            widgets[i]->installEventFilter(this);
            m_displays.emplace_back(widgets[i], &entries[i]);
        }
    };
    watchDisplays(m_widgets.torqueReadings, torqueReadingEntries());
    watchDisplays(m_widgets.identityLabels, controllerInfoEntries());
    for (const ParameterField& field : parameterMap()) {
        QWidget* widget = m_widgets.widgetOf(field);
        if (!widget) continue;
        m_fieldOf.insert(widget, &field);
        widget->installEventFilter(this);
        if (auto* list = qobject_cast<QComboBox*>(widget); list && list->lineEdit()) {
            m_fieldOf.insert(list->lineEdit(), &field);
            list->lineEdit()->installEventFilter(this);
        }
    }
}

const DisplayEntry* FieldHelpTools::displayOf(const QObject* object) const {
    return m_displayOf.value(object, nullptr);
}

const ParameterField* FieldHelpTools::fieldOf(const QObject* object) const {
    return m_fieldOf.value(object, nullptr);
}

// Descriptions not yet filled stay empty. entryOf notices a new maximum current by itself and
// rebuilds its cache when asked.
void FieldHelpTools::refresh() {
    if (m_descriptionsFilled) fillDescriptions();
    if (m_dock && m_dock->isVisible()) showCurrentInDock();
}

void FieldHelpTools::fieldsChanged(std::span<const ParameterField* const> fields) {
    if (m_descriptionsFilled)
        for (const ParameterField* field : fields) updateDescription(*field);
    if (m_dock && m_dock->isVisible() && m_current &&
        std::find(fields.begin(), fields.end(), m_current) != fields.end())
        showCurrentInDock();
}

void FieldHelpTools::controllerIdentified(const ControllerInfo& info) {
    // The cached entries name these choices, so all of them are cleared to be rebuilt with the new
    // ones.
    m_lowBatteryChoices = controllerInfoLabels(info).lowBatteryItems;
    for (QString& entry : m_entries) entry.clear();
    // The dispatcher takes the maximum current from the identity after it is shown.
    QMetaObject::invokeMethod(this, &FieldHelpTools::refresh, Qt::QueuedConnection);
}

// When the focus moves to an unwatched widget, such as the find bar, the last field and display
// are kept, so Revert Field and the dock still refer to them.
void FieldHelpTools::focusChanged(QWidget* now) {
    const ParameterField* field = fieldOf(now);
    const DisplayEntry* display = displayOf(now);
    if (!field && !display) return;
    // When a display takes the focus, m_current is kept for Revert Field while the dock shows the
    // display, which showCurrentInDock checks first. When a field takes the focus, the display is
    // cleared.
    if (field) m_current = field;
    m_currentDisplay = display;
    // A screen reader reads the description as the field takes the focus; the first field that
    // takes it fills them all.
    if (!m_descriptionsFilled) fillDescriptions();
    if (m_dock && m_dock->isVisible()) showCurrentInDock();
}

// Entries are cached for one maximum current. When maxCurrent() differs from the value they were
// made for, all are cleared and rebuilt one by one as asked. Example: entries made at 0 before
// identification are all dropped on the first call after the limit reports 40.
const QString& FieldHelpTools::entryOf(const ParameterField& field) const {
    if (const int maxCurrent = m_limits.maxCurrent(); maxCurrent != m_entriesMaxCurrent) {
        for (QString& entry : m_entries) entry.clear();
        m_entriesMaxCurrent = maxCurrent;
    }
    QString& entry = m_entries[fieldIndex(field)];
    if (entry.isEmpty()) entry = fieldEntry(field, m_entriesMaxCurrent, m_lowBatteryChoices);
    return entry;
}

QString FieldHelpTools::toolTipText(const DisplayEntry& entry) { return displayEntryText(entry); }

QString FieldHelpTools::toolTipText(const ParameterField& field) const {
    QString text = entryOf(field);
    if (m_limits.rangeProblem)
        if (const QString problem = m_limits.rangeProblem(field); !problem.isEmpty())
            text += QLatin1Char('\n') + problem;
    for (const QString& line : markLines(m_model, field)) text += QLatin1Char('\n') + line;
    return text;
}

void FieldHelpTools::updateDescription(const ParameterField& field) {
    if (QWidget* widget = m_widgets.widgetOf(field)) {
        const QString text = toolTipText(field);
        if (widget->accessibleDescription() != text) widget->setAccessibleDescription(text);
    }
}

// The flag is set first so that later refreshes and field changes keep the descriptions current. A
// display's text does not depend on the model, so it is set only while empty.
void FieldHelpTools::fillDescriptions() {
    m_descriptionsFilled = true;
    for (const ParameterField& field : parameterMap()) updateDescription(field);
    for (const auto& [widget, entry] : m_displays)
        if (widget->accessibleDescription().isEmpty())
            widget->setAccessibleDescription(toolTipText(*entry));
}

bool FieldHelpTools::eventFilter(QObject* watched, QEvent* event) {
    // Every event of every field passes here: the others go on before the field is looked up.
    const QEvent::Type type = event->type();
    if (type != QEvent::ToolTip && type != QEvent::ContextMenu && type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    // A display only answers tooltips; its other events fall through to the field lookup and reach
    // the widget unchanged.
    if (const DisplayEntry* display = displayOf(watched);
        display && event->type() == QEvent::ToolTip) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), toolTipText(*display),
                           static_cast<QWidget*>(watched));
        return true;
    }
    const ParameterField* field = fieldOf(watched);
    if (!field) return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::ToolTip:
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), toolTipText(*field),
                               widget);
            return true;
        case QEvent::ContextMenu: {
            // nullptr leaves the widget's own menu in place. The menu built here is deleted when
            // exec returns.
            std::unique_ptr<QMenu> menu(contextMenu(*field, widget));
            if (!menu) return false;
            menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        case QEvent::ShortcutOverride: {
            // Ctrl+Z takes back the last revert. The entries' key filter drops Ctrl key
            // combinations, so an entry never undoes typing of its own; a list that takes
            // typing undoes its own first.
            auto* key = static_cast<QKeyEvent*>(event);
            // Returning true swallows the override, so the widget cannot claim Ctrl+Z and the key
            // reaches the Undo Revert shortcut. Breaking lets the widget claim it as usual.
            if (!m_reverts.canUndo() || !key->matches(QKeySequence::Undo)) break;
            QLineEdit* edit = textPartOf(widget);
            if (field->kind != FieldKind::Entry && edit && edit->isUndoAvailable()) break;
            return true;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

QMenu* FieldHelpTools::contextMenu(const ParameterField& field, QWidget* target) {
    if (!m_reverts.canRevert(field)) return nullptr;
    // Only fields that canRevert accepts get this far. Example: a controller value of 80 gives the
    // item Revert to Controller Value (80).
    const FieldValue controller = *m_model.controllerValue(field);
    auto* menu = new QMenu(target);
    const ParameterField* f = &field;
    menu->addAction(
        QCoreApplication::translate("FieldHelpTools", "Revert to Controller &Value (%1)")
            .arg(toQString(controller.text)),
        this, [this, f] {
            m_reverts.revert(std::span(&f, 1));
            updateEditMenu();
        });
    menu->addAction(QCoreApplication::translate("FieldHelpTools", "Revert Pa&ge"), this, [this, f] {
        m_reverts.revert(FieldReverts::fieldsOf(f->page));
        updateEditMenu();
    });
    menu->addAction(QCoreApplication::translate("FieldHelpTools", "Revert A&ll"), this,
                    &FieldHelpTools::revertAll);
    // Each standard edit item is taken out of its menu and reparented. Deleting `own` at the end
    // of this block then leaves the item alive, to be deleted with the returned menu.
    if (QLineEdit* edit = qobject_cast<QLineEdit*>(target)) {
        std::unique_ptr<QMenu> own(edit->createStandardContextMenu());
        menu->addSeparator();
        for (QAction* action : own->actions()) {
            own->removeAction(action);
            action->setParent(menu);
            menu->addAction(action);
        }
    }
    return menu;
}

// Revert Field looks at the last focused field and Revert Page at the page in front, which can
// differ from that field's page.
void FieldHelpTools::updateEditMenu() {
    m_revertField->setEnabled(m_current && m_reverts.canRevert(*m_current));
    m_revertPage->setEnabled(
        !m_reverts.changed(FieldReverts::fieldsOf(m_widgets.currentPage())).empty());
    m_revertAll->setEnabled(!m_reverts.changed(m_reverts.allFields()).empty());
    m_undoRevert->setEnabled(m_reverts.canUndo());
}

void FieldHelpTools::revertField() {
    if (m_current) m_reverts.revert(std::span(&m_current, 1));
    updateEditMenu();
}

void FieldHelpTools::revertPage() {
    m_reverts.revert(FieldReverts::fieldsOf(m_widgets.currentPage()));
    updateEditMenu();
}

void FieldHelpTools::revertAll() {
    m_reverts.revert(m_reverts.allFields());
    updateEditMenu();
}

void FieldHelpTools::undoRevert() {
    m_reverts.undo();
    updateEditMenu();
}

// The matcher is asked again on each change of the search text. Escape returns the focus to where
// it was before the search, but only if that widget still exists, which the QPointer tells.
FindFieldBar* FieldHelpTools::builtFindBar() {
    if (!m_findBar) {
        m_findBar = new FindFieldBar(
            [this](const QString& text) {
                return matchingFields(toStdString(text), m_model.profile().pages);
            },
            &m_window);
        connect(m_findBar, &FindFieldBar::fieldChosen, this, [this](const ParameterField* field) {
            m_findBar->leave();
            goToField(*field);
        });
        connect(m_findBar, &FindFieldBar::escaped, this, [this] {
            m_findBar->leave();
            if (m_beforeFind) m_beforeFind->setFocus(Qt::OtherFocusReason);
        });
    }
    return m_findBar;
}

// The widget to return to is recorded only when the focus is outside the bar. Pressing Find again
// from the search field or the list therefore keeps the original widget.
void FieldHelpTools::openFind() {
    QWidget* focus = QApplication::focusWidget();
    if (!m_findBar || (focus != m_findBar->searchField() && focus != m_findBar->matchList()))
        m_beforeFind = focus;
    builtFindBar()->start();
}

// The page comes to the front first, because a widget on a hidden page cannot take the focus. The
// focus change then makes the field current through focusChanged.
void FieldHelpTools::goToField(const ParameterField& field) {
    QWidget* widget = m_widgets.widgetOf(field);
    if (!widget) return;
    m_widgets.showPage(field.page);
    widget->setFocus(Qt::OtherFocusReason);
    if (QLineEdit* edit = textPartOf(widget)) edit->selectAll();
}

FieldHelpDock* FieldHelpTools::builtDock() {
    if (!m_dock) {
        m_dock = new FieldHelpDock(&m_window);
        m_window.addDockWidget(Qt::RightDockWidgetArea, m_dock);
        m_dock->hide();
        // Closing the dock by its own button unticks the menu item.
        connect(m_dock->toggleViewAction(), &QAction::toggled, m_fieldHelp, &QAction::setChecked);
    }
    return m_dock;
}

// Hiding a dock that was never built does nothing. setChecked keeps the menu item in step when
// this is called from code. The width work runs only on an actual change, so repeated calls do not
// widen the window twice.
void FieldHelpTools::showFieldHelp(bool shown) {
    if (!shown && !m_dock) return;
    if (shown) showCurrentInDock();
    const bool wasShown = !builtDock()->isHidden();
    builtDock()->setVisible(shown);
    m_fieldHelp->setChecked(shown);
    if (shown == wasShown) return;
    // The dock stands beside the pages rather than squeezing them behind a scroll bar; the
    // window takes back its width when the dock goes, unless the technician has sized it since.
    if (shown) {
        // The window returns to its earlier width only if it still has the width the dock left it
        // with. Example: a window widened from 900 to 1200 goes back to 900 on hiding, but one
        // sized to 1100 since then keeps 1100.
        m_widthBeforeDock = makeRoomForDock(m_window, *m_dock);
        m_widthWithDock = m_window.width();
    } else if (m_widthBeforeDock > 0 && m_window.width() == m_widthWithDock) {
        m_window.resize(m_widthBeforeDock, m_window.height());
        m_widthBeforeDock = 0;
    }
}

void FieldHelpTools::showCurrentInDock() {
    if (m_currentDisplay) {
        builtDock()->showEntry(
            catalogueText(m_currentDisplay->name),
            {QStringLiteral("\"%1\"").arg(catalogueText(m_currentDisplay->label)),
             toolTipText(*m_currentDisplay)});
        return;
    }
    if (!m_current) return;
    // Field lines are made afresh with the current maximum current rather than taken from
    // m_entries. The controller and file lines appear only when the model holds those values.
    QStringList lines = fieldEntryLines(*m_current, m_limits.maxCurrent(), m_lowBatteryChoices);
    if (const auto controller = m_model.controllerValue(*m_current))
        lines << controllerLine(*controller);
    if (const auto file = m_model.fileValue(*m_current)) lines << fileLine(*file);
    builtDock()->showEntry(fieldHeading(*m_current), lines);
}

}  // namespace ambrel
