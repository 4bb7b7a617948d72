#include "files/TorqueCsvRecorder.h"

namespace ambrel {

QString TorqueCsvRecorder::start(const QString& path) {
    stop();
    m_path = path;
    m_samplesWritten = 0;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return m_file.errorString();
    return writeLine(header());
}

QString TorqueCsvRecorder::record(const TimedTorqueSample& entry) {
    if (!isRecording()) return {};
    QString error = writeLine(line(entry));
    if (error.isEmpty()) ++m_samplesWritten;
    return error;
}

void TorqueCsvRecorder::stop() {
    if (m_file.isOpen()) m_file.close();
}

QString TorqueCsvRecorder::header() {
    QString text = QStringLiteral("time");
    for (int value = 0; value < kTorqueValueCount; ++value) {
        text += QLatin1Char(',');
        text += torqueValueLabel(value);
    }
    return text;
}

QString TorqueCsvRecorder::timeText(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

QString TorqueCsvRecorder::line(const TimedTorqueSample& entry) {
    QString text = timeText(entry.time);
    for (int value : torqueValues(entry.sample)) {
        text += QLatin1Char(',');
        text += QString::number(value);
    }
    return text;
}

QString TorqueCsvRecorder::writeLine(const QString& text) {
    // Unbuffered: each write goes straight to the file. A short write is followed by another
    // for the rest, which either goes on or fails with the system's reason (a short write alone
    // carries none).
    const QByteArray bytes = (text + QLatin1Char('\n')).toUtf8();
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = m_file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            QString error = m_file.errorString();
            m_file.close();
            return error;
        }
        done += written;
    }
    return {};
}

}  // namespace ambrel
