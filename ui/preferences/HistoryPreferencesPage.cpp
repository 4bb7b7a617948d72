/*
 * Edits one program's service history settings: load fills the widgets from the kept settings,
 * save checks them and writes them back, and testConnection opens a store from what the page shows
 * without keeping anything. The server group is enabled only while Shop server is checked;
 * storeChosen keeps that in step on each toggle and after each load. When the AMBREL_HISTORY
 * environment variable is set, a note shows its value and says it is used instead.
 */
#include "ui/preferences/HistoryPreferencesPage.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "history/HistoryStore.h"
#include "history/StoreLocation.h"
#include "ui/common/ObjectNames.h"

namespace ambrel {

namespace {

// The buddy lets the label's mnemonic move focus to its field; the parent owns the label.
QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

// Each widget is created with a parent, so the page deletes them; host, port, database and user
// are children of the server group, so disabling the group disables all four at once.
HistoryPreferencesPage::HistoryPreferencesPage(QString program, QWidget* parent)
    : PreferencesPage(parent),
      m_program(std::move(program)),
      m_technician(new QLineEdit(this)),
      m_thisComputer(new QRadioButton(tr("This &computer"), this)),
      m_shopServer(new QRadioButton(tr("Shop &server"), this)),
      m_server(new QGroupBox(tr("Shop server"), this)),
      m_host(new QLineEdit(m_server)),
      m_port(new QSpinBox(m_server)),
      m_database(new QLineEdit(m_server)),
      m_user(new QLineEdit(m_server)),
      m_test(new QPushButton(tr("Test Co&nnection"), this)),
      m_result(new QLabel(this)),
      m_override(new QLabel(this)) {
    setObjectName(ambrel::objectName(NamedWidget::HistoryPreferencesPage));
    auto* layout = new QVBoxLayout(this);

    auto* form = new QFormLayout;
    m_technician->setObjectName(ambrel::objectName(NamedWidget::TechnicianEntry));
    form->addRow(buddyLabel(tr("&Technician:"), m_technician, this), m_technician);
    layout->addLayout(form);

    auto* where = new QLabel(tr("Keep the service history on:"), this);
    layout->addWidget(where);
    m_thisComputer->setObjectName(ambrel::objectName(NamedWidget::ThisComputerButton));
    m_thisComputer->setToolTip(
        tr("An SQLite file in your data folder: %1").arg(history::defaultHistoryFile()));
    m_shopServer->setObjectName(ambrel::objectName(NamedWidget::ShopServerButton));
    m_shopServer->setToolTip(tr("A PostgreSQL database that every workstation of the shop shares"));
    layout->addWidget(m_thisComputer);
    layout->addWidget(m_shopServer);

    m_server->setObjectName(ambrel::objectName(NamedWidget::ShopServerGroup));
    auto* serverForm = new QFormLayout(m_server);
    m_host->setObjectName(ambrel::objectName(NamedWidget::ServerHostEntry));
    // Only a hint for an empty host: save reads text(), so the hint itself is never kept.
    m_host->setPlaceholderText(tr("the local socket"));
    m_port->setObjectName(ambrel::objectName(NamedWidget::ServerPortBox));
    // At 0, the range's lowest value, the box shows the special value text instead of the number.
    m_port->setRange(0, 65535);
    m_port->setSpecialValueText(tr("default (5432)"));
    m_database->setObjectName(ambrel::objectName(NamedWidget::ServerDatabaseEntry));
    m_user->setObjectName(ambrel::objectName(NamedWidget::ServerUserEntry));
    m_user->setPlaceholderText(tr("your login name"));
    serverForm->addRow(buddyLabel(tr("&Host:"), m_host, m_server), m_host);
    serverForm->addRow(buddyLabel(tr("&Port:"), m_port, m_server), m_port);
    serverForm->addRow(buddyLabel(tr("&Database:"), m_database, m_server), m_database);
    serverForm->addRow(buddyLabel(tr("&User:"), m_user, m_server), m_user);
    auto* password = new QLabel(
        tr("The password is not kept here: PostgreSQL's password file (~/.pgpass) or its "
           "service file supplies it."),
        m_server);
    password->setWordWrap(true);
    serverForm->addRow(password);
    layout->addWidget(m_server);

    m_test->setObjectName(ambrel::objectName(NamedWidget::TestConnectionButton));
    layout->addWidget(m_test, 0, Qt::AlignLeft);
    m_result->setObjectName(ambrel::objectName(NamedWidget::TestConnectionResult));
    m_result->setWordWrap(true);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(m_result);
    m_override->setObjectName(ambrel::objectName(NamedWidget::HistoryOverrideNote));
    m_override->setWordWrap(true);
    layout->addWidget(m_override);
    layout->addStretch();

    // Only the server button is connected: both radio buttons are siblings and so auto-exclusive,
    // so checking either one toggles this one too.
    connect(m_shopServer, &QRadioButton::toggled, this, &HistoryPreferencesPage::storeChosen);
    connect(m_test, &QPushButton::clicked, this, &HistoryPreferencesPage::testConnection);
}

QString HistoryPreferencesPage::title() const { return tr("Service Histor&y"); }

void HistoryPreferencesPage::load() {
    const history::HistorySettings settings = history::loadHistorySettings(m_program);
    m_technician->setText(settings.technician);
    (settings.shopServer ? m_shopServer : m_thisComputer)->setChecked(true);
    m_host->setText(settings.host);
    m_port->setValue(settings.port);
    m_database->setText(settings.database);
    m_user->setText(settings.user);
    m_result->clear();
    // The note depends only on whether the variable is set; an empty value still shows it.
    const bool overridden = qEnvironmentVariableIsSet("AMBREL_HISTORY");
    m_override->setVisible(overridden);
    if (overridden)
        m_override->setText(tr("AMBREL_HISTORY is set (%1): it is used instead of this setting.")
                                .arg(qEnvironmentVariable("AMBREL_HISTORY")));
    // Called directly because setChecked emits toggled only on a change: with shopServer false,
    // This computer gets checked, Shop server stays unchecked and emits nothing, and without this
    // call the group would keep its previous enabled state.
    storeChosen();
}

QString HistoryPreferencesPage::save() {
    // A shop server without a database name is refused: focus goes to that field and the returned
    // text keeps the dialog open on this page. With This computer chosen an empty database field
    // is fine.
    if (m_shopServer->isChecked() && m_database->text().trimmed().isEmpty()) {
        m_database->setFocus();
        return tr("The shop server needs the name of its database.");
    }
    history::HistorySettings settings;
    settings.technician = m_technician->text().trimmed();
    settings.shopServer = m_shopServer->isChecked();
    settings.host = m_host->text().trimmed();
    settings.port = m_port->value();
    settings.database = m_database->text().trimmed();
    settings.user = m_user->text().trimmed();
    // The server fields are kept even when This computer is chosen, so switching back later shows
    // them again.
    history::saveHistorySettings(m_program, settings);
    return {};
}

void HistoryPreferencesPage::storeChosen() { m_server->setEnabled(m_shopServer->isChecked()); }

// Builds settings from the widgets as they stand, unsaved, and applies the same database check as
// save before trying.
void HistoryPreferencesPage::testConnection() {
    history::HistorySettings settings;
    settings.shopServer = m_shopServer->isChecked();
    settings.host = m_host->text().trimmed();
    settings.port = m_port->value();
    settings.database = m_database->text().trimmed();
    settings.user = m_user->text().trimmed();
    if (settings.shopServer && settings.database.isEmpty()) {
        m_result->setText(tr("The shop server needs the name of its database."));
        return;
    }
    const history::StoreLocation location = history::locationOf(settings);
    m_result->setText(tr("Connecting to %1…").arg(location.describe()));
    // open blocks the GUI thread, so the button is disabled and a wait cursor shown; processEvents
    // first paints the Connecting text and cursor but excludes user input, so no click can start a
    // second test or edit the fields meanwhile.
    m_test->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const history::HistoryStore::Opened opened = history::HistoryStore::open(location);
    QApplication::restoreOverrideCursor();
    m_test->setEnabled(true);
    // Three outcomes: no store, with its error; a store that opened read only, with its reason; or
    // a writable store, with its schema version.
    if (!opened.store)
        m_result->setText(tr("Failed: %1").arg(opened.error));
    else if (opened.store->readOnly())
        m_result->setText(opened.store->readOnlyReason());
    else
        m_result->setText(tr("Connected: %1 is ready (schema version %2).")
                              .arg(location.describe())
                              .arg(opened.store->schemaVersion()));
    // Focus goes to the result, which is selectable by keyboard, so it can be read out and copied.
    m_result->setFocus();
}

}  // namespace ambrel
