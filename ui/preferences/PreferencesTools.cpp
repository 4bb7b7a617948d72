/*
 * Adds Preferences to the edit menu and opens the dialog on demand: it is built once from the page
 * factories collected so far, then reused, and its saved signal is passed on.
 */
#include "ui/preferences/PreferencesTools.h"

#include <QAction>
#include <QMenu>

#include "ui/common/ObjectNames.h"
#include "ui/common/ShowInFront.h"
#include "ui/preferences/PreferencesDialog.h"

namespace ambrel {

PreferencesTools::PreferencesTools(QWidget& window, QMenu* editMenu,
                                   QList<PreferencesPageFactory> pages)
    : QObject(&window), m_window(window), m_pages(std::move(pages)) {
    editMenu->addSeparator();
    m_action = editMenu->addAction(tr("Pr&eferences…"), this, &PreferencesTools::openPreferences);
    m_action->setObjectName(ambrel::objectName(NamedWidget::PreferencesAction));
    m_action->setShortcut(QKeySequence::Preferences);
    m_action->setMenuRole(QAction::PreferencesRole);
}

void PreferencesTools::openPreferences() {
    if (!m_dialog) {
        // Built on first open, so a page added with addPage afterwards never appears in it.
        m_dialog = keptSecondary(new PreferencesDialog(m_pages, &m_window));
        m_dialog->setWindowFlag(Qt::Window);
        connect(m_dialog, &PreferencesDialog::saved, this, &PreferencesTools::saved);
    }
    // Reloaded only when hidden, so bringing an open dialog to the front keeps edits not yet
    // saved.
    if (!m_dialog->isVisible()) m_dialog->loadPages();
    showInFront(*m_dialog);
}

}  // namespace ambrel
