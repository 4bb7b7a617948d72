/*
 * Stamps each sample with the clock, keeps it in the history and writes it to the recorder while a
 * recording runs, with a signal for each change.
 */
#include "ui/torque/TorqueLog.h"

namespace ambrel {

TorqueLog::TorqueLog(QObject* parent)
    : QObject(parent), m_clock([] { return QDateTime::currentDateTime(); }) {}

void TorqueLog::add(const TorqueSample& sample) {
    const TimedTorqueSample entry{now(), sample};
    m_history.append(entry);
    if (m_recorder.isRecording()) {
        // Each write replaces the stored error with that write's result.
        m_recordingError = m_recorder.record(entry);
        emit recordingChanged();
    }
    emit sampleAdded(entry);
}

bool TorqueLog::startRecording(const QString& path) {
    m_recordingError = m_recorder.start(path);
    emit recordingChanged();
    return m_recordingError.isEmpty();
}

void TorqueLog::stopRecording() {
    // Returns early when nothing is recording, so no recordingChanged is emitted.
    if (!m_recorder.isRecording()) return;
    m_recorder.stop();
    emit recordingChanged();
}

}  // namespace ambrel
