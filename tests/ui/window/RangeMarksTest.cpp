// A value that a write would refuse for its range is marked as it shows in its field, typed or
// filled in: a frame in an error colour that stands out from the field, a line in its accessible
// description and a note in the status line. The field's own look stays, and so does the box at
// Write.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "protocol/ResponseDispatcher.h"
#include "tests/support/WindowHarness.h"
#include "ui/common/Contrast.h"
#include "ui/window/LinkStatusBar.h"

namespace ambrel::test {
namespace {

using namespace std::chrono_literals;

const ParameterField& fieldOf(Page page, std::string_view key) { return *findField(page, key); }

// The part of a field that shows its text.
QWidget* textPart(QWidget* widget) {
    if (auto* list = qobject_cast<QComboBox*>(widget); list && list->lineEdit())
        return list->lineEdit();
    return widget;
}

// The colour on the field's left edge, half way down, as it is drawn.
QColor edgeColour(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    return image.pixelColor(1 * image.width() / widget->width(), image.height() / 2);
}

// What a person and a screen reader can tell of a field besides a mark.
struct Look {
    QPalette palette;
    QFont font;
    QString toolTip;
    QSize size;
    bool operator==(const Look&) const = default;
};

Look lookOf(QWidget* widget) {
    QWidget* text = textPart(widget);
    return Look{text->palette(), text->font(), widget->toolTip(), widget->size()};
}

class RangeMarks : public ::testing::Test {
protected:
    // Replaces what the field shows as a user would: select all, type.
    void type(Page page, std::string_view key, const QString& text) {
        h.probe().showPage(page);
        QWidget* widget = textPart(h.control(page, key));
        widget->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
        QTest::keyClicks(widget, text);
    }
    // Framed in the error colour on the field's own background, focused or not.
    static bool marked(QWidget* widget) {
        QWidget* text = textPart(widget);
        return edgeColour(text) == errorColourOn(text->palette().color(QPalette::Base));
    }
    QString statusNote() { return h.probe().linkStatus()->currentMessage(); }

    WindowHarness h;
};

TEST_F(RangeMarks, aValueOutsideItsRangeIsMarkedAsItIsTypedAndUnmarkedWhenPutRight) {
    QLineEdit* start = h.edit(Page::PedalAssist, "SC");
    type(Page::PedalAssist, "SC", "15");
    const QColor plainEdge = edgeColour(start);
    const Look plain = lookOf(start);
    const QString description = start->accessibleDescription();
    ASSERT_TRUE(description.contains("Accepted: 1 to 100 %.")) << description.toStdString();

    QTest::keyClick(start, Qt::Key_0);
    const QColor base = start->palette().color(QPalette::Base);
    const QColor edge = edgeColour(start);
    EXPECT_TRUE(marked(start));
    EXPECT_GT(edge.red(), edge.green() + edge.blue()) << "a red";
    EXPECT_GE(contrastRatio(edge, base), kLeastContrast);
    EXPECT_EQ(lookOf(start), plain) << "the field's own look stays";
    EXPECT_EQ(start->accessibleDescription(), description + "\nOut of range: accepted 1 to 100 %.");
    EXPECT_EQ(statusNote(),
              "Start Current (Pedal Assist) is out of range: accepted 1 to 100 %; Write refuses "
              "it.");

    QTest::keyClick(start, Qt::Key_Backspace);
    EXPECT_EQ(edgeColour(start), plainEdge);
    EXPECT_EQ(start->accessibleDescription(), description);
    EXPECT_EQ(statusNote(), "");
    EXPECT_TRUE(h.boxes().texts().isEmpty());
}

// Each kind of field, on each page, by its own range; filled in as Load or a read does.
TEST_F(RangeMarks, fieldsAreJudgedByTheirOwnRangeHoweverTheValueCameIn) {
    struct Row {
        Page page;
        const char* key;
        const char* text;
        bool refused;
    };
    const Row rows[] = {
        {Page::ThrottleHandle, "SV", "51", true}, {Page::ThrottleHandle, "SV", "50", false},
        {Page::Torque, "BV", "5001", true},       {Page::Torque, "EV1", "9999", false},
        {Page::Basic, "ALC0", "256", true},       {Page::Basic, "LBP", "300", true},
        {Page::Basic, "LBP", "40", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + " " + row.text);
        QWidget* widget = textPart(h.control(row.page, row.key));
        h.probe().showPage(row.page);
        type(row.page, row.key, row.text);
        EXPECT_EQ(marked(widget), row.refused) << "typed";
        h.probe().fields().apply(FieldUpdates{{&fieldOf(row.page, row.key), FieldValue{"1"}}});
        EXPECT_FALSE(marked(widget));
        h.probe().fields().apply(FieldUpdates{{&fieldOf(row.page, row.key), FieldValue{row.text}}});
        EXPECT_EQ(marked(widget), row.refused) << "filled in";
    }
}

// The identity of ABCD M001 with a maximum current of 25 A.
void identify(WindowHarness& h) {
    const QByteArray identity(
        "\x51\x10"
        "ABCDM001"
        "\x31\x32\x31\x30\x30\x33\x02\x19\x8B",
        19);
    h.probe().dispatcher().handleChunk(
        {reinterpret_cast<const std::uint8_t*>(identity.constData()), 19});
}

TEST_F(RangeMarks, theLimitedCurrentIsJudgedOnceTheControllerGaveItsMaximumAndWriteKeepsItsBox) {
    QLineEdit* limit = h.edit(Page::Basic, "LC");
    type(Page::Basic, "LC", "26");
    EXPECT_FALSE(marked(limit)) << "no maximum yet";

    identify(h);
    ASSERT_EQ(h.probe().dispatcher().maxCurrent(), 25);
    ASSERT_TRUE(QTest::qWaitFor([&] { return marked(limit); }, 2000));
    EXPECT_TRUE(limit->accessibleDescription().endsWith("Out of range: accepted 0 to 25 A."))
        << limit->accessibleDescription().toStdString();

    QTest::mouseClick(h.button(Command::WriteBasic), Qt::LeftButton);
    ASSERT_FALSE(h.boxes().texts().isEmpty());
    EXPECT_EQ(h.boxes().texts().back(), "The Limited Current is out of range,Please input again.");
    QTest::keyClick(limit, Qt::Key_Backspace);
    EXPECT_FALSE(marked(limit)) << "2 A";
}

}  // namespace
}  // namespace ambrel::test
