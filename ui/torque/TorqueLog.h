#pragma once

#include <QObject>
#include <chrono>
#include <functional>

#include "files/TorqueCsvRecorder.h"
#include "files/TorqueHistory.h"

namespace ambrel {

// What the window keeps of the torque monitor for the whole run: the last ten minutes of samples
// and the CSV file being recorded, whether or not the chart is open. Each sample gets its time
// from the clock when it arrives.
class TorqueLog final : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    explicit TorqueLog(QObject* parent = nullptr);

    // The local time by default; tests set a clock of their own.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    QDateTime now() const { return m_clock(); }

    // How often the monitor asks for a sample while it polls; zero (the default) when unknown.
    void setSampleInterval(std::chrono::milliseconds interval) { m_sampleInterval = interval; }
    std::chrono::milliseconds sampleInterval() const { return m_sampleInterval; }

    // A sample the window has just shown: kept, and recorded while a recording runs.
    void add(const TorqueSample& sample);
    const TorqueHistory& history() const { return m_history; }

    // Starts a recording into the file (see TorqueCsvRecorder). False when the file cannot be
    // written; recordingError() says why.
    bool startRecording(const QString& path);
    void stopRecording();
    bool isRecording() const { return m_recorder.isRecording(); }
    // The file of the running or the last recording, and its sample lines.
    QString recordingPath() const { return m_recorder.path(); }
    qint64 recordedSamples() const { return m_recorder.samplesWritten(); }
    // Why the last recording stopped on its own (the file could not be written); empty otherwise.
    QString recordingError() const { return m_recordingError; }

signals:
    void sampleAdded(const TimedTorqueSample& entry);
    // A recording started, stopped or failed, or its file got a line.
    void recordingChanged();

private:
    Clock m_clock;
    std::chrono::milliseconds m_sampleInterval{0};
    TorqueHistory m_history;
    TorqueCsvRecorder m_recorder;
    QString m_recordingError;
};

}  // namespace ambrel
