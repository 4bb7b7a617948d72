/*
 * Exercises ParameterModel over ambrelProfile, with a RecordingListener that stores each
 * notification as the list of keys it named. The tests cover entries kept as typed, list writes
 * resolved against the items, and pages the legacy profile lacks being left alone. They also cover
 * marks against controller reports and file comparisons, both judged by meaning, a listener
 * removed during a notification, and setItems reselecting the shown text. Equal values must cause
 * no notification, and one write must cause exactly one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "protocol/ParameterModel.h"
#include "protocol/Profiles.h"

namespace ambrel::test {
namespace {

// A key missing from the map throws instead of yielding null, so a typo fails fixture construction
// at once.
const ParameterField& field(Page page, std::string_view key) {
    const ParameterField* f = findField(page, key);
    if (!f) throw std::out_of_range(std::string(key));
    return *f;
}

// Every notification, one list of fields each.
class RecordingListener final : public ParameterModel::Listener {
public:
    // Keys are kept in the order the model passes them, so tests also check notification order
    // within one call.
    void fieldsChanged(std::span<const ParameterField* const> fields) override {
        std::vector<std::string> keys;
        for (const ParameterField* f : fields) keys.emplace_back(f->key);
        calls.push_back(std::move(keys));
    }
    std::vector<std::vector<std::string>> calls;
};

class ParameterModelTest : public testing::Test {
protected:
    // Members are built in declaration order, so model and listener both exist before the body
    // runs. Removing the listener in the destructor body happens before either member is
    // destroyed.
    ParameterModelTest() { model.addListener(listener); }
    ~ParameterModelTest() override { model.removeListener(listener); }

    const ParameterField& limit = field(Page::Basic, "LC");
    const ParameterField& speedLimit = field(Page::PedalAssist, "SL");
    ParameterModel model{ambrelProfile()};
    RecordingListener listener;
};

TEST_F(ParameterModelTest, keepsAnEntryExactlyAsTypedAndTellsOnlyThatField) {
    // Entry text is not normalised: "", "0020" and "abc" come back unchanged, and each new value
    // notifies LC alone.
    for (const char* text : {"", "0020", "21", "abc"}) {
        model.setShown(limit, FieldValue{text, -1});
        EXPECT_EQ(model.shown(limit).text, text);
    }
    EXPECT_EQ(listener.calls,
              (std::vector<std::vector<std::string>>{{"LC"}, {"LC"}, {"LC"}, {"LC"}}));
    model.setShown(limit, FieldValue{"abc", -1});
    EXPECT_EQ(listener.calls.size(), 4u) << "the same value again is no change";
}

TEST_F(ParameterModelTest, writesListsAsTheirWidgetsKeepThem) {
    const ParameterField& wheel = field(Page::Basic, "WD");
    const ParameterField& lowBattery = field(Page::Basic, "LBP");
    // New items count as a change of the field and notify it even though the shown value is
    // untouched.
    model.setItems(lowBattery, {"30", "31.5"});
    ASSERT_EQ(listener.calls, (std::vector<std::vector<std::string>>{{"LBP"}}))
        << "new items are news of the list";
    listener.calls.clear();
    // The wheel takes position 2's text "18", SL's position 99 lies outside its list and clears
    // it, LBP's text "31.5" finds item 1 despite position 0, and the entry keeps its text and
    // drops the position.
    model.write({{&wheel, FieldValue{"ignored", 2}},
                 {&speedLimit, FieldValue{"", 99}},
                 {&lowBattery, FieldValue{"31.5", 0}},
                 {&limit, FieldValue{"0020", 5}}});
    EXPECT_EQ(model.shown(wheel), (FieldValue{"18", 2}));
    EXPECT_EQ(model.shown(speedLimit), (FieldValue{"", -1})) << "outside the list: nothing";
    EXPECT_EQ(model.shown(lowBattery), (FieldValue{"31.5", 1})) << "the text finds its item";
    EXPECT_EQ(model.shown(limit), (FieldValue{"0020", -1}));
    ASSERT_EQ(listener.calls.size(), 1u) << "one write, one notification";
    EXPECT_EQ(listener.calls[0], (std::vector<std::string>{"WD", "SL", "LBP", "LC"}));

    // show() keeps a typed list text that a write by position would drop.
    model.show({{&wheel, FieldValue{"26.5", -1}}});
    EXPECT_EQ(model.shown(wheel), (FieldValue{"26.5", -1}));
}

TEST_F(ParameterModelTest, fieldsOfPagesTheProgramLacksKeepTheirStartUpValue) {
    // The legacy profile has no Torque page, so write, setShown and markFileDifferences all leave
    // its fields at the start value.
    ParameterModel legacy(legacyProfile());
    const ParameterField& torqueField = pageFields(Page::Torque).front();
    legacy.write({{&torqueField, FieldValue{"77", -1}}});
    legacy.setShown(torqueField, FieldValue{"78", -1});
    legacy.markFileDifferences({{&torqueField, FieldValue{"79", -1}}});
    EXPECT_EQ(legacy.shown(), ParameterSet());
    EXPECT_FALSE(legacy.fileValue(torqueField));
}

TEST_F(ParameterModelTest, marksWhatDiffersFromTheControllerByMeaning) {
    model.write({{&limit, FieldValue{"20", -1}}});
    EXPECT_FALSE(model.isMarked(limit)) << "nothing reported yet";
    EXPECT_FALSE(model.controllerValue(limit));

    // After a report, marks compare meaning: "0020" and "20" match, yet the text change still
    // notifies LC once, and "21" marks only the Basic page.
    model.controllerReported({{&limit, FieldValue{"20", -1}}});
    listener.calls.clear();
    model.setShown(limit, FieldValue{"0020", -1});
    EXPECT_FALSE(model.isMarked(limit)) << "\"0020\" means 20";
    model.setShown(limit, FieldValue{"21", -1});
    EXPECT_TRUE(model.differsFromController(limit));
    EXPECT_TRUE(model.pageMarked(Page::Basic));
    EXPECT_FALSE(model.pageMarked(Page::PedalAssist));
    EXPECT_FALSE(model.pageMarked(Page::Torque));
    EXPECT_EQ(model.controllerValue(limit), (FieldValue{"20", -1}));
    EXPECT_EQ(model.controllerValues()[limit], (FieldValue{"20", -1}));
    EXPECT_EQ(model.controllerValues()[speedLimit], model.shown(speedLimit))
        << "a field never reported: the shown value";
    EXPECT_EQ(listener.calls, (std::vector<std::vector<std::string>>{{"LC"}, {"LC"}}));
}

TEST_F(ParameterModelTest, aComparisonKeepsTheDifferingFileValuesUntilTheFieldChanges) {
    model.write({{&limit, FieldValue{"20", -1}}, {&speedLimit, FieldValue{"", 3}}});
    const FieldValue speedShown = model.shown(speedLimit);
    listener.calls.clear();
    // The file's "0020" means the same as the shown "20", so only SL at position 4 keeps a file
    // value, and only SL is notified.
    model.markFileDifferences({{&limit, FieldValue{"0020", -1}}, {&speedLimit, FieldValue{"", 4}}});
    EXPECT_FALSE(model.fileValue(limit)) << "same meaning";
    EXPECT_EQ(model.fileValue(speedLimit), (FieldValue{"", 4}));
    EXPECT_TRUE(model.isMarked(speedLimit));
    EXPECT_EQ(listener.calls, (std::vector<std::vector<std::string>>{{"SL"}}));

    // Writing the value the field already shows changes nothing, so the mark stays.
    model.write({{&speedLimit, speedShown}});
    EXPECT_TRUE(model.fileValue(speedLimit));
    model.setShown(speedLimit, FieldValue{"x", 5});
    EXPECT_FALSE(model.fileValue(speedLimit)) << "the field shows something else now";

    // A controller report for a field clears its pending file difference.
    model.markFileDifferences({{&limit, FieldValue{"30", -1}}});
    model.controllerReported({{&limit, FieldValue{"20", -1}}});
    EXPECT_FALSE(model.fileValue(limit)) << "a report covers the comparison";

    model.markFileDifferences({{&limit, FieldValue{"30", -1}}});
    listener.calls.clear();
    // An empty comparison drops every earlier file mark and notifies the fields that lose one.
    model.markFileDifferences({});
    EXPECT_FALSE(model.isMarked(limit)) << "a new comparison drops the earlier one";
    EXPECT_EQ(listener.calls, (std::vector<std::vector<std::string>>{{"LC"}}));
}

TEST_F(ParameterModelTest, aListenerRemovedWhileBeingToldIsToldNoMore) {
    // Leaving removes later during its own notification; later must then get no call, while the
    // fixture's listener still gets its one.
    struct Leaving final : ParameterModel::Listener {
        ParameterModel* model = nullptr;
        ParameterModel::Listener* other = nullptr;
        void fieldsChanged(std::span<const ParameterField* const>) override {
            model->removeListener(*other);
        }
    } leaving;
    RecordingListener later;
    leaving.model = &model;
    leaving.other = &later;
    model.addListener(leaving);
    model.addListener(later);
    model.setShown(limit, FieldValue{"5", -1});
    EXPECT_TRUE(later.calls.empty());
    EXPECT_EQ(listener.calls.size(), 1u);
    // leaving is a local, so it is removed before it goes out of scope.
    model.removeListener(leaving);
}

TEST_F(ParameterModelTest, newItemsKeepTheListTextAndSelectTheItemEqualToIt) {
    const ParameterField& lowBattery = field(Page::Basic, "LBP");
    model.setItems(lowBattery, {"40", "41", "42"});
    // Typed text "25" with position 2 is kept as shown even though item 2 is "42".
    model.show({{&lowBattery, FieldValue{"25", 2}}});  // typed over a selection
    listener.calls.clear();

    // The same items reset the position to -1 because "25" is not among them, and that change
    // notifies LBP.
    model.setItems(lowBattery, {"40", "41", "42"});
    EXPECT_EQ(model.shown(lowBattery), (FieldValue{"25", -1})) << "the same items, placed again";
    // Items that contain "25" select it, giving position 1 and a second notification; repeating
    // them changes nothing.
    model.setItems(lowBattery, {"20", "25"});
    EXPECT_EQ(model.shown(lowBattery), (FieldValue{"25", 1}));
    EXPECT_EQ(listener.calls, (std::vector<std::vector<std::string>>{{"LBP"}, {"LBP"}}));
    model.setItems(lowBattery, {"20", "25"});
    EXPECT_EQ(listener.calls.size(), 2u) << "nothing changed, nothing told";
}

}  // namespace
}  // namespace ambrel::test
