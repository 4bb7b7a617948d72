#include "ui/torque/TorqueChartDialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/common/ListAccessibility.h"
#include "ui/common/ObjectNames.h"
#include "ui/common/ShowInFront.h"
#include "ui/common/WindowPlacement.h"
#include "ui/torque/TorqueChart.h"
#include "ui/torque/TorqueFigures.h"
#include "ui/torque/TorqueLog.h"

namespace ambrel {

namespace {

QString fileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

// The extension of each kind of file, without its dot.
QString extensionOf(TorqueChartDialog::FileKind kind) {
    return kind == TorqueChartDialog::FileKind::Recording ? QStringLiteral("csv")
                                                          : QStringLiteral("png");
}

// "torque1" becomes "torque1.csv"; a name with an extension of its own, or of a file that is
// there already (chosen, and its replacing confirmed, in the file dialog), stays as it is.
QString withExtension(const QString& path, TorqueChartDialog::FileKind kind) {
    const QFileInfo file(path);
    if (path.isEmpty() || !file.suffix().isEmpty() || file.exists()) return path;
    return path + (path.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) +
           extensionOf(kind);
}

// The side panel's width on a screen too small for it and the chart side by side.
constexpr int kLeastSidePanelWidth = 120;

QString samplesText(qint64 count) {
    return count == 1 ? QCoreApplication::translate("TorqueChartDialog", "1 sample")
                      : QCoreApplication::translate("TorqueChartDialog", "%1 samples").arg(count);
}

}  // namespace

TorqueChartDialog::TorqueChartDialog(TorqueLog& log, QWidget* parent)
    : QDialog(parent, Qt::Window), m_log(log) {
    setObjectName(ambrel::objectName(NamedWidget::TorqueChartDialog));
    setWindowTitle(QCoreApplication::translate("TorqueChartDialog", "Torque Chart"));
    setModal(false);
    setSizeGripEnabled(true);
    // Closing the main window ends the program, whether or not the chart is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_chart = new TorqueChart(this);
    m_figures = new TorqueFigures(this);

    auto* shown = new QGroupBox(QCoreApplication::translate("TorqueChartDialog", "Shown"), this);
    auto* shownLayout = new QVBoxLayout(shown);
    shownLayout->addWidget(m_figures);

    auto* recording =
        new QGroupBox(QCoreApplication::translate("TorqueChartDialog", "Recording"), this);
    auto* recordingLayout = new QVBoxLayout(recording);
    m_recordingStatus = new QLabel(recording);
    m_recordingStatus->setObjectName(ambrel::objectName(NamedWidget::RecordingStatus));
    m_recordingStatus->setWordWrap(true);
    m_record =
        new QPushButton(QCoreApplication::translate("TorqueChartDialog", "Record…"), recording);
    m_stop = new QPushButton(QCoreApplication::translate("TorqueChartDialog", "Stop Recording"),
                             recording);
    auto* recordButtons = new QHBoxLayout();
    recordButtons->addWidget(m_record);
    recordButtons->addWidget(m_stop);
    recordingLayout->addWidget(m_recordingStatus);
    recordingLayout->addLayout(recordButtons);

    m_saveImage =
        new QPushButton(QCoreApplication::translate("TorqueChartDialog", "Save Image…"), this);
    m_imageStatus = new QLabel(this);
    m_imageStatus->setObjectName(ambrel::objectName(NamedWidget::ImageStatus));
    m_imageStatus->setWordWrap(true);

    // The side panel is as wide as the figures need; the chart takes the rest. On a screen too
    // small for both, as with a large font, the panel scrolls rather than the window outgrowing
    // the screen.
    auto* sidePanel = new QWidget;
    auto* side = new QVBoxLayout(sidePanel);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(shown);
    side->addWidget(recording);
    side->addWidget(m_saveImage);
    side->addWidget(m_imageStatus);
    side->addStretch(1);
    m_sideScroll = new QScrollArea(this);
    m_sideScroll->setWidget(sidePanel);
    m_sideScroll->setWidgetResizable(true);
    m_sideScroll->setFrameShape(QFrame::NoFrame);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_chart, 1);
    layout->addWidget(m_sideScroll);

    fitSidePanel();
    fitFirstSize(*this, QSize(1100, 560).expandedTo(sizeHint()));

    m_chooseFile = [this](FileKind kind) { return askForFile(kind); };
    connect(m_record, &QPushButton::clicked, this, &TorqueChartDialog::record);
    connect(m_stop, &QPushButton::clicked, this, &TorqueChartDialog::stopRecording);
    connect(m_saveImage, &QPushButton::clicked, this, &TorqueChartDialog::saveImage);
    // A hidden dialog is brought up to date when it is shown again.
    connect(&m_log, &TorqueLog::sampleAdded, this, [this] {
        if (isVisible()) showLog();
    });
    connect(&m_log, &TorqueLog::recordingChanged, this, &TorqueChartDialog::showRecording);
    showRecording();
}

void TorqueChartDialog::fitSidePanel() {
    // The panel keeps its whole width unless the window would then be wider than its screen.
    QWidget* panel = m_sideScroll->widget();
    if (panel->layout()) panel->layout()->invalidate();
    panel->setMinimumWidth(m_figures->parentWidget()->sizeHint().width());
    const int whole = std::max(panel->minimumWidth(), panel->minimumSizeHint().width());
    const QMargins margins = contentsMargins() + layout()->contentsMargins();
    const int spare =
        largestClientSize(*this).width() - layout()->spacing() - margins.left() - margins.right();
    // On a narrow screen the chart gives way first, down to the width its legend needs, so that
    // the panel and its buttons keep their whole width where they can.
    m_chart->setMinimumWidth(
        std::max(m_chart->leastWidth(), std::min(m_chart->minimumWidth(), spare - whole)));
    const int room = spare - m_chart->minimumWidth();
    m_sideScroll->setMinimumWidth(std::clamp(room, std::min(whole, kLeastSidePanelWidth), whole));
}

void TorqueChartDialog::showInFront() { ambrel::showInFront(*this); }

void TorqueChartDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The figures take the new font first, then the panel their new width.
    if (event->type() == QEvent::FontChange)
        QMetaObject::invokeMethod(this, &TorqueChartDialog::fitSidePanel, Qt::QueuedConnection);
}

void TorqueChartDialog::showEvent(QShowEvent* event) {
    fitSidePanel();
    showLog();
    QDialog::showEvent(event);
}

void TorqueChartDialog::showLog() {
    const TorqueHistory& history = m_log.history();
    const QDateTime end = history.empty() ? m_log.now() : history.samples().back().time;
    const TorqueSampleRange shown(history.firstFrom(end.addSecs(-TorqueChart::kShownSpan.count())),
                                  history.samples().end());
    m_chart->setSampleInterval(m_log.sampleInterval());
    m_chart->showSamples(shown, end);
    m_figures->showSamples(shown);
}

void TorqueChartDialog::showRecording() {
    const bool recording = m_log.isRecording();
    m_record->setEnabled(!recording);
    m_stop->setEnabled(recording);
    const QString path = m_log.recordingPath();
    const QString name = fileNameOf(path);
    m_recordingStatus->setToolTip(path);
    if (path.isEmpty())
        m_recordingStatus->setText(
            QCoreApplication::translate("TorqueChartDialog", "Not recording."));
    else if (!m_log.recordingError().isEmpty())
        m_recordingStatus->setText(
            QCoreApplication::translate("TorqueChartDialog",
                                        "Could not write %1: %2. Recording stopped; "
                                        "the file holds %3.")
                .arg(name, m_log.recordingError(), samplesText(m_log.recordedSamples())));
    else if (recording)
        m_recordingStatus->setText(
            QCoreApplication::translate("TorqueChartDialog", "Recording to %1: %2.")
                .arg(name, samplesText(m_log.recordedSamples())));
    else
        m_recordingStatus->setText(
            QCoreApplication::translate("TorqueChartDialog", "Recorded %1 to %2.")
                .arg(samplesText(m_log.recordedSamples()), name));
}

void TorqueChartDialog::record() {
    const QString path = withExtension(m_chooseFile(FileKind::Recording), FileKind::Recording);
    if (!path.isEmpty()) m_log.startRecording(path);
}

void TorqueChartDialog::stopRecording() { m_log.stopRecording(); }

void TorqueChartDialog::saveImage() {
    const QString path = withExtension(m_chooseFile(FileKind::Image), FileKind::Image);
    if (path.isEmpty()) return;
    QImageWriter writer(path, "png");
    if (writer.write(m_chart->grab().toImage()))
        m_imageStatus->setText(
            QCoreApplication::translate("TorqueChartDialog", "Saved %1.").arg(fileNameOf(path)));
    else
        m_imageStatus->setText(
            QCoreApplication::translate("TorqueChartDialog", "Could not save %1: %2.")
                .arg(fileNameOf(path), writer.errorString()));
}

QString TorqueChartDialog::askForFile(FileKind kind) {
    const bool recording = kind == FileKind::Recording;
    QFileDialog dialog(
        this,
        recording ? QCoreApplication::translate("TorqueChartDialog", "Record Torque Samples")
                  : QCoreApplication::translate("TorqueChartDialog", "Save Chart Image"),
        QString(),
        recording ? QCoreApplication::translate("TorqueChartDialog", "CSV files (*.csv)")
                  : QCoreApplication::translate("TorqueChartDialog", "PNG images (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds it before it asks whether to replace a file of that name.
    dialog.setDefaultSuffix(extensionOf(kind));
    QTimer::singleShot(0, &dialog, [&dialog] { nameFileDialogLists(&dialog); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().front();
}

}  // namespace ambrel
