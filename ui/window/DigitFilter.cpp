#include "ui/window/DigitFilter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace ambrel {

namespace {

bool isDigits(const QString& text) {
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    }
    return true;
}

}  // namespace

bool DigitFilter::passes(const QKeyEvent& event) {
    const auto ctrl = event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    switch (event.key()) {
        case Qt::Key_Backspace:
            // Ctrl+Backspace types the DEL character, not a backspace.
            return !ctrl;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            // Focus moves and forward delete are editing keys, not typed characters.
            return true;
        default:
            break;
    }
    const QString text = event.text();
    if (text.isEmpty()) return true;
    if (ctrl) return false;
    return text.size() == 1 && isDigits(text);
}

bool DigitFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            return !passes(*static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod: {
            // A composed character is typed as much as a key press is.
            const auto* im = static_cast<QInputMethodEvent*>(event);
            return !isDigits(im->commitString());
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace ambrel
