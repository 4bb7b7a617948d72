#pragma once

// Torque samples written to a CSV file as they come.

#include <QFile>

#include "files/TorqueHistory.h"

namespace ambrel {

// One recording at a time: a header line, then one line per sample. Every line is flushed to the
// file as soon as it is written, so that what was recorded is in the file whatever becomes of the
// program. A line that cannot be written ends the recording; nothing is retried.
//
//   time,SpeedSignalACC:,SpeedSigLevel:,LevelHTime(ms):,LevelLTime(ms):,TqVoltate(mV):
//   2026-12-15T10:24:00.123+01:00,300,1,20,25,1500
//
// The time is the local time in ISO 8601 with milliseconds and its offset from UTC ("Z" where
// local time is UTC), as ambrel-cli's monitor writes it; lines end with "\n".
class TorqueCsvRecorder {
public:
    // Creates or empties the file and writes the header; a recording still running is stopped
    // first. Empty on success, else why the file cannot be written (nothing is recording then).
    QString start(const QString& path);
    // Appends the sample's line while recording (else does nothing). Empty on success, else why
    // it failed; the recording has then stopped.
    QString record(const TimedTorqueSample& entry);
    void stop();

    bool isRecording() const { return m_file.isOpen(); }
    // The file of the running or the last recording; empty before the first.
    QString path() const { return m_path; }
    // Sample lines in that file.
    qint64 samplesWritten() const { return m_samplesWritten; }

    // The header and a sample's line, without the line end: the one formatter of the format,
    // for ambrel-cli's monitor too.
    static QString header();
    static QString line(const TimedTorqueSample& entry);
    // A sample's time as the lines carry it: local time, its offset taken from the same moment.
    static QString timeText(const QDateTime& time);

private:
    // Writes and flushes one line; empty on success, else why not, and the file is closed.
    QString writeLine(const QString& text);

    QFile m_file;
    QString m_path;
    qint64 m_samplesWritten = 0;
};

}  // namespace ambrel
