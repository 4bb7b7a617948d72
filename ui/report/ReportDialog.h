#pragma once

// "File" > "Service Report…": the header the technician types (the shop's name and address kept
// in the program's settings), a preview that follows every change, and "Save PDF…",
// "Save HTML…" and "Print…".

#include <QDialog>
#include <QTimer>
#include <functional>

#include "report/ServiceReport.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;

namespace ambrel {

class MessageBoxes;

class ReportDialog final : public QDialog {
    Q_OBJECT

public:
    // The report of what the window holds now, without its header.
    using ReportOfWindow = std::function<ServiceReport()>;
    // Asks for the file to save to: caption, suggested name, filter; empty when cancelled.
    using SaveFileChooser = std::function<QString(const QString&, const QString&, const QString&)>;

    ReportDialog(QString program, ReportOfWindow reportOfWindow, MessageBoxes& boxes,
                 QWidget* parent = nullptr);

    // The window's report with the header as typed.
    ServiceReport report() const;
    // Refreshes the preview from the window at once, or after a short pause that gathers a run
    // of changes.
    void refreshPreview();
    void schedulePreview() { m_previewDue.start(); }
    QTextBrowser* preview() const { return m_preview; }
    QLineEdit* shopName() const { return m_shopName; }
    QPlainTextEdit* shopAddress() const { return m_shopAddress; }
    QLineEdit* technician() const { return m_technician; }
    QLineEdit* reference() const { return m_reference; }
    QPlainTextEdit* notes() const { return m_notes; }
    // The report's language: the program's (the first item), English or another.
    QComboBox* language() const { return m_language; }

    // A new controller is connected: the job's fields (technician, job, notes) empty; the shop's
    // stay.
    void startNewJob();

    // Writes the report; a failure shows the error box. True when the file was written.
    bool savePdf(const QString& path);
    bool saveHtml(const QString& path);
    // Tests choose the files without a dialog.
    void setSaveFileChooser(SaveFileChooser chooser) { m_chooseFile = std::move(chooser); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void askAndSavePdf();
    void askAndSaveHtml();
    void print();
    void headerChanged();
    QString suggestedName(const QString& suffix) const;
    // The report's language as chosen: "" for the program's.
    QString reportLanguage() const;

    QString m_program;
    ReportOfWindow m_reportOfWindow;
    MessageBoxes& m_boxes;
    SaveFileChooser m_chooseFile;
    QLineEdit* m_shopName;
    QPlainTextEdit* m_shopAddress;
    QLineEdit* m_technician;
    QLineEdit* m_reference;
    QPlainTextEdit* m_notes;
    QComboBox* m_language;
    QTextBrowser* m_preview;
    QTimer m_previewDue;
};

}  // namespace ambrel
