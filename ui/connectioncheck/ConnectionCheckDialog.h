#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

#include "diagnostics/CheckLine.h"
#include "protocol/BuildProfile.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QThread;

namespace ambrel {

class ConnectionCheck;

// "Check Connection": the connection check's report for one port, each line shown as it comes.
// The check runs on a thread of its own, so that the scan's pauses never hold the window up;
// closing the dialog or checking again stops a check under way and closes its port.
class ConnectionCheckDialog final : public QDialog {
    Q_OBJECT

public:
    explicit ConnectionCheckDialog(const BuildProfile& profile, QWidget* parent = nullptr);
    ~ConnectionCheckDialog() override;

    // Checks the port named as in the Port field; heldByWindow: the window has it open, so it is
    // neither opened nor scanned, and answeredAt is the speed of the window's link once the
    // controller answered it (0: none has).
    void check(const QString& portText, bool heldByWindow, qint32 answeredAt = 0);
    bool isRunning() const { return m_thread != nullptr; }

    // The report so far as plain text, as "Copy Report" puts it on the clipboard.
    QString reportText() const;
    const QList<CheckLine>& lines() const { return m_lines; }

    QPushButton* copyButton() const { return m_copy; }
    QPushButton* againButton() const { return m_again; }

signals:
    void checkFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void addLine(const CheckLine& line);
    void describeReport();
    void onFinished();
    QString outcomeText() const;
    void stop();

    const BuildProfile& m_profile;
    QLabel* m_port;
    QPlainTextEdit* m_report;
    QLabel* m_state;
    QPushButton* m_copy;
    QPushButton* m_again;
    QString m_portText;
    bool m_heldByWindow = false;
    qint32 m_answeredAt = 0;
    QList<CheckLine> m_lines;
    QThread* m_thread = nullptr;
    QPointer<ConnectionCheck> m_check;
};

}  // namespace ambrel
