#pragma once

#include <QString>

namespace ambrel {

// The three kinds of box the main window shows. Each is modal and keeps the event loop running
// (received chunks and timer ticks go on while one is open). Tests put a recorder in its place.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Caption "prompt message", information icon, OK: entry checks and protocol results.
    virtual void prompt(const QString& text) = 0;
    // No icon, the program's title as caption, OK: "Error sending!".
    virtual void plain(const QString& text) = 0;
    // Error icon, the program's title as caption, OK: errors that end a handler. The caller passes
    // the raw text; the box adds the full stop (errorBoxText).
    virtual void error(const QString& text) = 0;
    // Warning icon, the program's title as caption, Yes and No with No the default (Enter and
    // Escape answer No): a write the technician must confirm. True for Yes; a box that cannot ask
    // answers No.
    virtual bool question(const QString& text) {
        (void)text;
        return false;
    }
};

// The text the error box shows: a full stop is appended unless the text already ends in a blank.
QString errorBoxText(const QString& text);

}  // namespace ambrel
