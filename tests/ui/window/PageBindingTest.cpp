// The pages' widgets bound to the parameter model: what a widget shows reaches the model field by
// field, what the model holds reaches the widget, and neither comes back as a second change.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "protocol/ParameterModel.h"
#include "tests/support/WindowHarness.h"
#include "ui/window/PageFields.h"
#include "ui/window/WindowProbe.h"

namespace ambrel::test {
namespace {

const ParameterField& fieldOf(Page page, std::string_view key) { return *findField(page, key); }

class PageBinding : public ::testing::Test {
protected:
    PageBinding()
        : told(h.probe().model(), [this](std::span<const ParameterField* const> fields) {
              std::vector<std::string> keys;
              for (const ParameterField* field : fields) keys.emplace_back(field->key);
              notifications.push_back(keys);
          }) {}

    WindowHarness h;
    ParameterModel& model() { return h.probe().model(); }
    std::vector<std::vector<std::string>> notifications;
    ParameterModel::Subscription told;
};

TEST_F(PageBinding, aKeystrokeReadsItsOneWidgetAndTellsThatFieldOnce) {
    QLineEdit* limit = h.edit(Page::Basic, "LC");
    h.probe().showPage(Page::Basic);
    limit->setFocus();
    limit->end(false);
    const long readsBefore = h.probe().fields().widgetReads();
    QTest::keyClicks(limit, "07");
    EXPECT_EQ(h.probe().fields().widgetReads() - readsBefore, 2);
    EXPECT_EQ(notifications, (std::vector<std::vector<std::string>>{{"LC"}, {"LC"}}));
    EXPECT_EQ(model().shown(fieldOf(Page::Basic, "LC")).text, limit->text().toStdString())
        << "the text exactly as typed";
}

// A list that takes typing selects the item its text equals as the text is typed; the model holds
// the position that goes with the text, not the one picked before, from one read per keystroke.
TEST_F(PageBinding, aTypedListTextReachesTheModelWithItsPosition) {
    QComboBox* wheel = h.list(Page::Basic, "WD");
    const ParameterField& field = fieldOf(Page::Basic, "WD");
    h.probe().showPage(Page::Basic);
    wheel->setFocus();
    wheel->setCurrentIndex(12);  // "700C"
    EXPECT_EQ(model().shown(field), (FieldValue{"700C", 12}));
    wheel->lineEdit()->selectAll();
    QTest::keyClicks(wheel->lineEdit(), "26");
    EXPECT_EQ(model().shown(field).text, "26");
    EXPECT_EQ(model().shown(field).position, wheel->findText("26"));
    const long readsBefore = h.probe().fields().widgetReads();
    QTest::keyClicks(wheel->lineEdit(), "9");
    EXPECT_EQ(model().shown(field), (FieldValue{"269", -1})) << "no item: no position";
    EXPECT_EQ(h.probe().fields().widgetReads() - readsBefore, 1);
}

TEST_F(PageBinding, theModelsValuesReachTheWidgetsWithoutComingBack) {
    const ParameterField& limit = fieldOf(Page::Basic, "LC");
    const ParameterField& wheel = fieldOf(Page::Basic, "WD");
    const ParameterField& lowBattery = fieldOf(Page::Basic, "LBP");
    const long readsBefore = h.probe().fields().widgetReads();
    model().write({{&limit, FieldValue{"0021", -1}}, {&wheel, FieldValue{"", 3}}});
    EXPECT_EQ(h.edit(Page::Basic, "LC")->text(), "0021");
    EXPECT_EQ(h.list(Page::Basic, "WD")->currentIndex(), 3);
    EXPECT_EQ(h.list(Page::Basic, "WD")->currentText().toStdString(), model().shown(wheel).text);
    // A typed list text that is none of the items stays as it is shown.
    model().show({{&wheel, FieldValue{"26.5", -1}}});
    EXPECT_EQ(h.list(Page::Basic, "WD")->currentText(), "26.5");
    EXPECT_EQ(h.list(Page::Basic, "WD")->currentIndex(), -1);
    // New items keep the text, selected where they offer it.
    model().show({{&lowBattery, FieldValue{"41", -1}}});
    model().setItems(lowBattery, {"40", "41", "42"});
    QComboBox* lowBatteryList = h.list(Page::Basic, "LBP");
    EXPECT_EQ(lowBatteryList->count(), 3);
    EXPECT_EQ(lowBatteryList->currentText(), "41");
    EXPECT_EQ(lowBatteryList->currentIndex(), 1);

    EXPECT_EQ(h.probe().fields().widgetReads(), readsBefore) << "nothing read back";
    EXPECT_EQ(notifications,
              (std::vector<std::vector<std::string>>{{"LC", "WD"}, {"WD"}, {"LBP"}, {"LBP"}}))
        << "each change told once, none echoed by the widgets";
}

}  // namespace
}  // namespace ambrel::test
