/*
 * Gives a QTextEdit or QTextBrowser that readAsPlainText has marked an accessibility interface
 * whose text is the document's toPlainText, so a screen reader gets line breaks where the document
 * holds separators. readAsPlainText installs the factory plainTextInterface once per process and
 * sets a dynamic property on the view. The factory hands out a PlainTextInterface only for those
 * two class names when that property is true, and returns null for every other object so Qt's own
 * interfaces apply. Qt consults factories when it first builds an interface for an object, so the
 * property must be set before that. PlainTextInterface reads the plain text afresh on every call,
 * splits it into units with unitAt, and maps selection, cursor, boxes and scrolling onto the
 * view's QTextCursor.
 */
#include "ui/report/PreviewAccessibility.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace ambrel {

namespace {

// Dynamic property name: readAsPlainText sets it to true and the factory reads it back, so both
// must use this same constant.
constexpr char kPlainTextProperty[] = "ambrelReadAsPlainText";

// The part of text around offset that one unit of the boundary type covers: [start, end).
void unitAt(const QString& text, int offset, QAccessible::TextBoundaryType type, int* start,
            int* end) {
    const int length = static_cast<int>(text.size());
    // An out-of-range offset is pulled to the nearest end, so callers never need to check it
    // first; an offset equal to length yields the empty unit [length, length).
    offset = std::clamp(offset, 0, length);
    const auto byFinder = [&](QTextBoundaryFinder::BoundaryType kind) {
        QTextBoundaryFinder finder(kind, text);
        finder.setPosition(offset);
        *start = finder.isAtBoundary() ? offset : static_cast<int>(finder.toPreviousBoundary());
        finder.setPosition(offset);
        const qsizetype next = finder.toNextBoundary();
        *end = next < 0 ? length : static_cast<int>(next);
        // toPreviousBoundary can also give -1.
        if (*start < 0) *start = 0;
    };
    switch (type) {
        case QAccessible::CharBoundary:
            byFinder(QTextBoundaryFinder::Grapheme);
            return;
        case QAccessible::WordBoundary:
            byFinder(QTextBoundaryFinder::Word);
            return;
        case QAccessible::SentenceBoundary:
            byFinder(QTextBoundaryFinder::Sentence);
            return;
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary: {
            *start = offset == 0 ? 0 : static_cast<int>(text.lastIndexOf(u'\n', offset - 1)) + 1;
            const qsizetype lineEnd = text.indexOf(u'\n', offset);
            *end = lineEnd < 0 ? length : static_cast<int>(lineEnd) + 1;
            return;
        }
        // NoBoundary, and any boundary type the switch does not list, fall through to the whole
        // text.
        case QAccessible::NoBoundary:
            break;
    }
    *start = 0;
    *end = length;
}

// Plain-text accessible view of a QTextEdit. It holds no state of its own: every answer is read
// from the view's document and its text cursor.
class PlainTextInterface final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PlainTextInterface(QTextEdit* view)
        : QAccessibleWidget(view, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Screen readers reach the text methods below only through this cast.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Read-only follows the view, so the same class also serves editable views.
        state.readOnly = view()->isReadOnly();
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return plainText();
        return QAccessibleWidget::text(kind);
    }

    // Only one selection exists, at index 0. Any other index, or no selection, reports the empty
    // range [0, 0).
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = view()->textCursor();
        if (selectionIndex != 0 || !cursor.hasSelection()) return;
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
    int selectionCount() const override { return view()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        // Since only one selection is kept, adding one replaces the current selection.
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex != 0) return;
        QTextCursor cursor = view()->textCursor();
        cursor.clearSelection();
        view()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0) return;
        QTextCursor cursor = view()->textCursor();
        cursor.setPosition(clamped(startOffset));
        // The anchor goes at startOffset and the position at endOffset, so reversed offsets make a
        // backward selection. selectionStart and selectionEnd still report it in order.
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        view()->setTextCursor(cursor);
    }

    int cursorPosition() const override { return view()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = view()->textCursor();
        cursor.setPosition(clamped(position));
        view()->setTextCursor(cursor);
    }

    QString text(int startOffset, int endOffset) const override {
        const QString all = plainText();
        const int start = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        // end is clamped to at least start, so reversed offsets return an empty string rather than
        // a negative length.
        const int end = std::clamp(endOffset, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    // Finds the unit at offset, then the unit that holds the character just before it. For
    // example, in "ab cd" with Word, offset 4 lies in [3, 5), and unitAt(2) gives [2, 3) " ".
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        const QString all = plainText();
        int start = 0;
        int end = 0;
        unitAt(all, offset, type, &start, &end);
        // A unit starting at 0 has nothing before it, so the result is empty at 0.
        if (start == 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        unitAt(all, start - 1, type, startOffset, endOffset);
        return all.mid(*startOffset, *endOffset - *startOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        const QString all = plainText();
        int start = 0;
        int end = 0;
        unitAt(all, offset, type, &start, &end);
        // A unit that reaches the end has nothing after it, so the result is the empty range at
        // the text's length.
        if (end >= all.size()) {
            *startOffset = *endOffset = static_cast<int>(all.size());
            return {};
        }
        // The unit after is the one starting at this unit's end. For example, in "ab cd", offset 0
        // gives [0, 2), then [2, 3) " ".
        unitAt(all, end, type, startOffset, endOffset);
        return all.mid(*startOffset, *endOffset - *startOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        const QString all = plainText();
        unitAt(all, offset, type, startOffset, endOffset);
        return all.mid(*startOffset, *endOffset - *startOffset);
    }
    int characterCount() const override { return static_cast<int>(plainText().size()); }

    QRect characterRect(int offset) const override {
        QTextCursor cursor(view()->document());
        cursor.setPosition(clamped(offset));
        // cursorRect is a thin caret box in viewport coordinates. For a real character, its width
        // is widened to that character's advance in the font taken from the cursor's format.
        // Offsets outside the text keep the caret width.
        QRect box = view()->cursorRect(cursor);
        const QString all = plainText();
        if (offset >= 0 && offset < all.size())
            box.setWidth(QFontMetrics(cursor.charFormat().font()).horizontalAdvance(all[offset]));
        // Screen readers expect screen coordinates, hence the mapping through the viewport.
        return QRect(view()->viewport()->mapToGlobal(box.topLeft()), box.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        // The point comes in screen coordinates and goes through the viewport to the nearest
        // cursor position.
        return view()->cursorForPosition(view()->viewport()->mapFromGlobal(point)).position();
    }
    // Shows the end first, then the start, with ensureCursorVisible after each, so the start wins
    // when both do not fit. The user's own cursor is then put back.
    void scrollToSubstring(int startIndex, int endIndex) override {
        const QTextCursor kept = view()->textCursor();
        QTextCursor cursor(view()->document());
        cursor.setPosition(clamped(endIndex));
        view()->setTextCursor(cursor);
        view()->ensureCursorVisible();
        cursor.setPosition(clamped(startIndex));
        view()->setTextCursor(cursor);
        view()->ensureCursorVisible();
        view()->setTextCursor(kept);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = clamped(offset);
        return {};
    }

private:
    // The widget is always the QTextEdit passed to the constructor.
    QTextEdit* view() const { return static_cast<QTextEdit*>(widget()); }
    // The document's text with each separator as a line break: one character for one, so the
    // offsets are the document's positions.
    QString plainText() const { return view()->document()->toPlainText(); }
    // Recomputes the plain text on every call, so offsets are clamped against the current
    // document.
    int clamped(int offset) const {
        return std::clamp(offset, 0, static_cast<int>(plainText().size()));
    }
};

QAccessibleInterface* plainTextInterface(const QString& className, QObject* object) {
    // Qt has an interface of its own for each of the two classes.
    if ((className != QLatin1String("QTextBrowser") && className != QLatin1String("QTextEdit")) ||
        !object->property(kPlainTextProperty).toBool())
        return nullptr;
    // qobject_cast guards against an object that carries the class name and the property but is
    // not a QTextEdit.
    auto* view = qobject_cast<QTextEdit*>(object);
    return view ? new PlainTextInterface(view) : nullptr;
}

}  // namespace

void readAsPlainText(QTextEdit* view) {
    // A function-local static runs the lambda only on the first call, so the factory is installed
    // once however many views are marked.
    static const bool installed = [] {
        QAccessible::installFactory(&plainTextInterface);
        return true;
    }();
    (void)installed;
    view->setProperty(kPlainTextProperty, true);
}

}  // namespace ambrel
