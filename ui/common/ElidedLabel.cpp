/*
 * Draws a one-line label that cuts its text at the right with an ellipsis once the text is wider
 * than its room, and keeps the tooltip equal to the whole text while it is cut and empty
 * otherwise. textRoom, the contents rectangle less the margin on each side, is the one measure
 * that isElided and the painting share. The tooltip is brought in line on every resize and every
 * paint, so it follows changes of both width and text.
 */
#include "ui/common/ElidedLabel.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace ambrel {

namespace {

// The narrowest a label gets: this many average characters and the ellipsis.
constexpr int kMinimumCharacters = 3;

}  // namespace

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // Plain text only, so the width fontMetrics measures is the width drawn; markup would be
    // counted as characters.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setReservedText(const QString& text) {
    m_reserved = text;
    updateGeometry();
}

QRect ElidedLabel::textRoom() const {
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

bool ElidedLabel::isElided() const {
    return fontMetrics().horizontalAdvance(text()) > textRoom().width();
}

QSize ElidedLabel::sizeHint() const {
    QSize hint = QLabel::sizeHint();
    const QMargins frame = contentsMargins();
    const int reserved =
        fontMetrics().horizontalAdvance(m_reserved) + frame.left() + frame.right() + 2 * margin();
    hint.setWidth(std::max(hint.width(), reserved));
    return hint;
}

QSize ElidedLabel::minimumSizeHint() const {
    QSize hint = QLabel::minimumSizeHint();
    const QMargins frame = contentsMargins();
    // With an average character width of 7 and an ellipsis 10 wide, this is 31 pixels plus frame
    // and margins.
    hint.setWidth(kMinimumCharacters * fontMetrics().averageCharWidth() +
                  fontMetrics().horizontalAdvance(QChar(0x2026)) + frame.left() + frame.right() +
                  2 * margin());
    return hint;
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
    syncToolTip();
    if (!isElided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = textRoom();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(
        &painter, room,
        QStyle::visualAlignment(layoutDirection(), alignment()) | Qt::TextSingleLine, palette(),
        isEnabled(), shown, foregroundRole());
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    syncToolTip();
}

void ElidedLabel::syncToolTip() {
    const QString tip = isElided() ? text() : QString();
    if (toolTip() != tip) setToolTip(tip);
}

}  // namespace ambrel
