/*
 * Hosts the pages built by the factories as tabs: loadPages refreshes each from what is kept, and
 * accept saves them in tab order, stopping at the first page that reports a problem, showing that
 * page's tab with the problem below and keeping the dialog open.
 */
#include "ui/preferences/PreferencesDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/common/ObjectNames.h"

namespace ambrel {

PreferencesDialog::PreferencesDialog(const QList<PreferencesPageFactory>& pages, QWidget* parent)
    : QDialog(parent), m_tabs(new QTabWidget(this)), m_problem(new QLabel(this)) {
    setObjectName(ambrel::objectName(NamedWidget::PreferencesDialog));
    setWindowTitle(tr("Preferences"));
    auto* layout = new QVBoxLayout(this);
    for (const PreferencesPageFactory& make : pages) {
        // A factory may return null to leave its page out; addTab reparents the page into the tab
        // widget.
        PreferencesPage* page = make(m_tabs);
        if (!page) continue;
        m_pages << page;
        m_tabs->addTab(page, page->title());
    }
    layout->addWidget(m_tabs);
    m_problem->setObjectName(ambrel::objectName(NamedWidget::PreferencesProblem));
    m_problem->setWordWrap(true);
    m_problem->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Hidden until a page refuses to save.
    m_problem->hide();
    layout->addWidget(m_problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PreferencesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PreferencesDialog::reject);
    layout->addWidget(buttons);
}

void PreferencesDialog::loadPages() {
    m_problem->hide();
    for (PreferencesPage* page : m_pages) page->load();
}

void PreferencesDialog::accept() {
    for (PreferencesPage* page : m_pages) {
        const QString problem = page->save();
        // Pages before the failing one have already kept their settings; only it and the later
        // pages are left unsaved.
        if (problem.isEmpty()) continue;
        m_tabs->setCurrentWidget(page);
        m_problem->setText(problem);
        m_problem->show();
        m_problem->setFocus();
        return;
    }
    m_problem->hide();
    // saved is emitted only after every page saved, before the dialog closes.
    emit saved();
    QDialog::accept();
}

}  // namespace ambrel
