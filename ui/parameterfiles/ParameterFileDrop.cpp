/*
 * Watches a widget's drag and drop events through an event filter. It accepts only drags that
 * carry a local, existing file whose suffix is "el" in any letter case, and turns the drop into
 * fileDropped with that file's path. Every other drag event goes on to the default handling.
 */
#include "ui/parameterfiles/ParameterFileDrop.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace ambrel {

ParameterFileDrop::ParameterFileDrop(QWidget* target) : QObject(target) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

QString ParameterFileDrop::parameterFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        const QString path = url.toLocalFile();
        const QFileInfo info(path);
        // suffix() is the part after the last dot, so "a.EL" passes and "a.el.bak" does not. A
        // folder named "x.el" fails the isFile() check.
        if (info.suffix().compare(QLatin1String("el"), Qt::CaseInsensitive) == 0 && info.isFile())
            return path;
    }
    return {};
}

bool ParameterFileDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both. Accepting on
            // every move as well as on entry keeps the drop allowed while the cursor moves over
            // the widget.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (parameterFile(drag->mimeData()).isEmpty()) break;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = parameterFile(drop->mimeData());
            if (path.isEmpty()) break;
            drop->acceptProposedAction();
            // When several files are dropped, only the first matching one is loaded.
            emit fileDropped(path);
            return true;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ambrel
