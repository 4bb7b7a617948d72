#pragma once

// What a screen reader reads of a read-only rich-text view: its text as plain text. Qt's own
// interface hands out the document's raw characters, frame and line separators (U+FDD0, U+FDD1,
// U+2028, U+2029) included; here each of them reads as a line break, and every offset stays that
// of the document, so the cursor, the selection and the character boxes keep their places.

class QTextEdit;

namespace ambrel {

// The view (a QTextEdit or QTextBrowser) speaks as above from now on. Call it right after building
// the view: before anything names it, shows it or asks what it says.
void readAsPlainText(QTextEdit* view);

}  // namespace ambrel
