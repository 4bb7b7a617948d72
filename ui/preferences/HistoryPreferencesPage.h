#pragma once

#include <QString>

#include "ui/preferences/PreferencesPage.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QGroupBox;

namespace ambrel {

// The service history's settings: the technician's name, and where the history is kept: "This
// computer" (an SQLite file in the data folder) or "Shop server" (PostgreSQL: host, port,
// database, user). No password is asked for or kept: libpq's password file or service file
// supplies it. "Test Connection" opens the store as set on the page and says how it went.
class HistoryPreferencesPage final : public PreferencesPage {
    Q_OBJECT

public:
    // program: whose settings ("Ambrel", "Ambrel-legacy"); ambrel-cli reads the same ones.
    HistoryPreferencesPage(QString program, QWidget* parent);

    QString title() const override;
    void load() override;
    QString save() override;

    QLineEdit* technician() const { return m_technician; }
    QRadioButton* thisComputer() const { return m_thisComputer; }
    QRadioButton* shopServer() const { return m_shopServer; }
    QLineEdit* host() const { return m_host; }
    QSpinBox* port() const { return m_port; }
    QLineEdit* database() const { return m_database; }
    QLineEdit* user() const { return m_user; }
    QPushButton* testButton() const { return m_test; }
    QLabel* testResult() const { return m_result; }

    // Opens the store as the page sets it and shows what came of it.
    void testConnection();

private:
    void storeChosen();

    QString m_program;
    QLineEdit* m_technician;
    QRadioButton* m_thisComputer;
    QRadioButton* m_shopServer;
    QGroupBox* m_server;
    QLineEdit* m_host;
    QSpinBox* m_port;
    QLineEdit* m_database;
    QLineEdit* m_user;
    QPushButton* m_test;
    QLabel* m_result;
    QLabel* m_override;
};

}  // namespace ambrel
