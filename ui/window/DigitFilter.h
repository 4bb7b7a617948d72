#pragma once

#include <QObject>

class QKeyEvent;

namespace ambrel {

// Key filter of the entry fields: a typed backspace and the digits "0" to "9" reach the field,
// every other typed character is dropped before it does, control characters of Ctrl key
// combinations included (so Ctrl+V pastes nothing by keyboard). Keys that type no character
// (arrows, Home, End, Delete, Tab) are not characters and pass. One instance serves all fields.
class DigitFilter final : public QObject {
public:
    using QObject::QObject;

    // True when the key press may reach the field.
    static bool passes(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ambrel
