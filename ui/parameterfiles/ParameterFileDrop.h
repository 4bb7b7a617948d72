#pragma once

// Lets a parameter file (*.el) be dropped on a window: the window then loads it as Load does.
// Drags that carry no such file are left to the window as before.

#include <QObject>
#include <QString>

class QMimeData;
class QWidget;

namespace ambrel {

class ParameterFileDrop final : public QObject {
    Q_OBJECT

public:
    // Makes target accept drops and watches its drag and drop events.
    explicit ParameterFileDrop(QWidget* target);

    // The first local *.el file the drag carries; empty when there is none.
    static QString parameterFile(const QMimeData* data);

signals:
    void fileDropped(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ambrel
