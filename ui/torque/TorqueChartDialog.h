#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;

namespace ambrel {

class TorqueChart;
class TorqueFigures;
class TorqueLog;

// "Torque Chart": a top-level window with the chart of the last 60 s of the torque log, the
// figures beside it, the recording controls and "Save Image…". It shows what the log holds
// whenever it is opened, and follows new samples while it is open. Closing it (or Escape) only
// hides it; a recording goes on.
class TorqueChartDialog final : public QDialog {
    Q_OBJECT

public:
    enum class FileKind { Recording, Image };
    // Asks for the file to write; an empty name cancels. A name without an extension gets the
    // kind's (".csv", ".png").
    using FileChooser = std::function<QString(FileKind)>;

    explicit TorqueChartDialog(TorqueLog& log, QWidget* parent = nullptr);

    // Opens the dialog, or brings it to the front when it is open already.
    void showInFront();
    // A file dialog by default; tests choose without one.
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

    void record();  // "Record…"
    void stopRecording();
    void saveImage();  // "Save Image…"

    TorqueChart* chart() const { return m_chart; }
    TorqueFigures* figures() const { return m_figures; }
    QPushButton* recordButton() const { return m_record; }
    QPushButton* stopButton() const { return m_stop; }
    QPushButton* saveImageButton() const { return m_saveImage; }
    // The recording's file, its sample count, or why it stopped.
    QLabel* recordingStatus() const { return m_recordingStatus; }
    // What became of the last "Save Image…".
    QLabel* imageStatus() const { return m_imageStatus; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The side panel as wide as the figures need in the dialog's font, as far as the screen has
    // room for it beside the chart.
    void fitSidePanel();
    QString askForFile(FileKind kind);
    // The chart and the figures from the log's last 60 s.
    void showLog();
    void showRecording();

    TorqueLog& m_log;
    FileChooser m_chooseFile;
    TorqueChart* m_chart;
    TorqueFigures* m_figures;
    QPushButton* m_record;
    QPushButton* m_stop;
    QPushButton* m_saveImage;
    QLabel* m_recordingStatus;
    QLabel* m_imageStatus;
    QScrollArea* m_sideScroll;
};

}  // namespace ambrel
