/*
 * Checks that the field catalogue agrees with the codec and the entry checks, and tests the
 * catalogue's wording and search helpers. sendableValues builds a set where all checks pass and
 * every page encodes. checkWith and encodingStopsAt change a single field and run the entry checks
 * or the page's encoding. The range test probes each field at and just past its catalogue bounds
 * under every list that guards its page. Further tests cover the accepted-range and unit texts,
 * file defaults per profile, search normalisation and matching, and the read-only display entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "protocol/BlockCodec.h"
#include "protocol/ControllerInfoLabels.h"
#include "protocol/EntryChecks.h"
#include "protocol/FieldCatalogue.h"
#include "protocol/PageTable.h"
#include "protocol/Profiles.h"
#include "protocol/TorqueSampleFields.h"

namespace ambrel::test {
namespace {

// The same maximum current throughout, so "highest" for fields bounded by it is 25.
constexpr int kMaxCurrent = 25;

// Every entry at 1 and every list on its first item: all checks pass and every page encodes.
ParameterSet sendableValues() {
    ParameterSet values;
    for (const ParameterField& field : parameterMap()) {
        // Entries and lists whose value is their text get "1" with position -1, the value used
        // elsewhere for nothing picked. Other lists take their first item at position 0, so no
        // list is left empty.
        if (field.kind == FieldKind::Entry || field.valueIsText)
            values[field] = FieldValue{"1", -1};
        else
            values[field] = FieldValue{std::string(field.items.front()), 0};
    }
    return values;
}

// Returns the first failure of the list, or nothing when every check passes.
std::optional<EntryCheckFailure> checkWith(const ParameterField& field, int value,
                                           EntryCheckList list) {
    // Starting from a sendable set means any failure comes from the changed field.
    ParameterSet values = sendableValues();
    values[field].text = std::to_string(value);
    return checkEntries(list, values, kMaxCurrent);
}

// The field that stops the page's encoding with this value, or nullptr.
const ParameterField* encodingStopsAt(const ParameterField& field, int value) {
    ParameterSet values = sendableValues();
    values[field].text = std::to_string(value);
    const EncodeResult result = encodeBlock(field.page, values);
    // Only the field is kept, so the caller can compare it with &field.
    return result.error ? result.error->field : nullptr;
}

// The lists whose checks guard a write of the field's page.
std::vector<EntryCheckList> listsGuarding(Page page) {
    std::vector<EntryCheckList> lists{entryCheckListFor(page)};
    // Write Flash guards every page except Torque, whose entries only its own write checks.
    if (page != Page::Torque) lists.push_back(EntryCheckList::WriteFlash);
    return lists;
}

// The catalogue's range is what a write really does: a value just inside goes out, a value just
// outside is refused, by the entry checks where the catalogue says checked, by the encoding
// (the wire field's width) where it says not.
TEST(FieldCatalogue, everyFieldIsDescribedAndItsRangeIsWhatAWriteAccepts) {
    // The catalogue must have exactly kParameterCount fields, so a field added or dropped shows up
    // here first.
    ASSERT_EQ(parameterMap().size(), kParameterCount);
    for (const ParameterField& field : parameterMap()) {
        SCOPED_TRACE(std::string(pageTitle(field.page)) + " " + std::string(field.key));
        EXPECT_FALSE(field.name.empty());
        EXPECT_FALSE(field.description.empty());
        // Each field is described either by unit words or by its items.
        EXPECT_TRUE(!field.unitWords.empty() || !field.items.empty());
        // Choice fields have no numeric range to probe, only a list that must exist.
        if (field.range.kind == RangeKind::Choices) {
            EXPECT_NE(field.kind, FieldKind::Entry);
            EXPECT_FALSE(field.items.empty());
            continue;
        }
        const int lowest = lowestAccepted(field);
        // Dereferenced without a test: with a maximum current given, every field that is not a
        // choice must yield a top.
        const int highest = *highestAccepted(field, kMaxCurrent);
        const bool checked = field.range.kind == RangeKind::Checked;
        for (const EntryCheckList list : listsGuarding(field.page)) {
            // An unchecked field is not in Write Flash's checks, so only its page's own list is
            // probed, and that list must pass it either way.
            if (!checked && list == EntryCheckList::WriteFlash) continue;
            EXPECT_FALSE(checkWith(field, lowest, list));
            EXPECT_FALSE(checkWith(field, highest, list));
            // For example, a byte range of 0 to 255 probes 256 above and -1 below.
            const auto above = checkWith(field, highest + 1, list);
            const auto below = checkWith(field, lowest - 1, list);
            if (checked) {
                ASSERT_TRUE(above);
                EXPECT_EQ(above->field, &field);
                EXPECT_EQ(above->highest, highest);
                // The failure reports the catalogue's optional lower bound unchanged, empty
                // included.
                EXPECT_EQ(above->lowest, field.range.lowest);
            } else {
                EXPECT_FALSE(above);
            }
            // Without a lower bound, no check refuses a value below 0; the encoding below is what
            // stops it.
            if (checked && field.range.lowest) {
                ASSERT_TRUE(below);
                EXPECT_EQ(below->field, &field);
            } else {
                EXPECT_FALSE(below);
            }
        }
        // Both bounds must also fit the wire, so the catalogue never promises more than the block
        // can carry.
        EXPECT_EQ(encodingStopsAt(field, lowest), nullptr);
        EXPECT_EQ(encodingStopsAt(field, highest), nullptr);
        // Here lowestAccepted is what the wire field allows, so one below it, such as -1, must
        // stop the encoding at this field.
        if (!field.range.lowest) {
            EXPECT_EQ(encodingStopsAt(field, lowest - 1), &field);
        }
        // An unchecked field's top is its wire width, so one past it, such as 256 for a byte,
        // stops the encoding.
        if (!checked) {
            EXPECT_EQ(encodingStopsAt(field, highest + 1), &field);
        }
    }
}

struct TextCase {
    Page page;
    const char* key;
    // Empty for the wording used before the maximum current is known.
    std::optional<int> maxCurrent;
    const char* accepted;
};

class AcceptedTexts : public testing::TestWithParam<TextCase> {};

TEST_P(AcceptedTexts, sayTheRangeWithItsUnitOrTheChoices) {
    const TextCase& c = GetParam();
    // The text is compared whole, punctuation and the "×" sign included.
    EXPECT_EQ(acceptedText(*findField(c.page, c.key), c.maxCurrent), c.accepted);
}

// Unchecked fields add the width of their wire field. Low Battery, a list that takes typed
// numbers, gets both its choices by nominal voltage and its byte range.
INSTANTIATE_TEST_SUITE_P(
    Fields, AcceptedTexts,
    testing::Values(
        TextCase{Page::Basic, "LC", 25, "Accepted: 0 to 25 A."},
        TextCase{Page::Basic, "LC", std::nullopt,
                 "Accepted: 0 to the controller's maximum current."},
        TextCase{Page::PedalAssist, "TS", 25, "Accepted: 0 to 255 × 10 ms."},
        TextCase{Page::ThrottleHandle, "SC", 25, "Accepted: 1 to 100 %."},
        TextCase{Page::PedalAssist, "CD", 25, "Accepted: 1 to 8."},
        TextCase{Page::Basic, "ALC3", 25,
                 "Accepted: 0 to 255 %, the range of its byte; no entry check."},
        TextCase{Page::Torque, "EV1", 25,
                 "Accepted: 0 to 65535 mV, the range of its word; no entry check."},
        TextCase{Page::Basic, "LBP", 25,
                 "Choices follow the controller's nominal voltage: 18 to 22 at 24 V, 28 to 32 at "
                 "36 V, 38 to 43 at 48 V, 48 to 55 at 60 V, 18 to 43 at 24-48 V, 18 to 55 at "
                 "24-60 V; or a number typed in. Accepted: 0 to 255 V, the range of its byte; no "
                 "entry check."},
        TextCase{Page::Basic, "WD", 25, "Choices: 16 to 27, 700C, 28 to 30."},
        TextCase{Page::PedalAssist, "SL", 25, "Choices: By Display's Command, 15Km/H to 40Km/H."},
        TextCase{Page::PedalAssist, "WM", 25, "Choices: Undeterminated, 10 to 80."},
        TextCase{Page::ThrottleHandle, "MODE", 25, "Choices: Speed, Current."},
        TextCase{Page::PedalAssist, "PT", 25,
                 "Choices: None, DH-Sensor-12, BB-Sensor-32, DoubleSignal-24."}));

// Once a controller identified itself, its own voltages are the choices; no other list changes.
TEST(FieldCatalogue, theLowBatteryChoicesAreThoseOfTheConnectedController) {
    // Six voltages stand for what a connected controller offers for this field.
    const std::vector<std::string> offered{"38", "39", "40", "41", "42", "43"};
    EXPECT_EQ(acceptedText(*findField(Page::Basic, "LBP"), 25, offered),
              "Choices: 38 to 43, from the connected controller's nominal voltage, or a number "
              "typed in. Accepted: 0 to 255 V, the range of its byte; no entry check.");
    // Wheel Diameter ignores the offered list, which applies to Low Battery only.
    EXPECT_EQ(acceptedText(*findField(Page::Basic, "WD"), 25, offered),
              "Choices: 16 to 27, 700C, 28 to 30.");
    // choicesText is not given the offered list, so it always spells out every voltage group.
    EXPECT_EQ(choicesText(*findField(Page::Basic, "LBP")),
              "18 to 22 at 24 V, 28 to 32 at 36 V, 38 to 43 at 48 V, 48 to 55 at 60 V, 18 to 43 "
              "at 24-48 V, 18 to 55 at 24-60 V (by the controller's nominal voltage)");
}

TEST(FieldCatalogue, valueWithUnitAddsTheSymbolToNumbersOnly) {
    // A number gets its unit symbol after a space, "21" becoming "21 A". Empty text, text that is
    // not a number, a field without a symbol and an item that already carries its unit come back
    // unchanged.
    EXPECT_EQ(valueWithUnit(*findField(Page::Basic, "LC"), "21"), "21 A");
    EXPECT_EQ(valueWithUnit(*findField(Page::PedalAssist, "SD"), "30"), "30 × 10 ms");
    EXPECT_EQ(valueWithUnit(*findField(Page::Basic, "LC"), ""), "");
    EXPECT_EQ(valueWithUnit(*findField(Page::Basic, "LC"), "2x"), "2x");
    EXPECT_EQ(valueWithUnit(*findField(Page::PedalAssist, "CD"), "3"), "3");
    EXPECT_EQ(valueWithUnit(*findField(Page::PedalAssist, "SL"), "25Km/H"), "25Km/H");
}

TEST(FieldCatalogue, fileDefaultsFollowTheProgram) {
    const ParameterField& wheel = *findField(Page::Basic, "WD");
    const ParameterField& model = *findField(Page::Basic, "SMM");
    const ParameterField& lowBattery = *findField(Page::Basic, "LBP");
    // The same field has a different file default under each profile, and storedValueText turns
    // that stored number into the text shown.
    EXPECT_EQ(storedValueText(wheel, fileDefault(wheel, legacyProfile())), "26");
    EXPECT_EQ(storedValueText(wheel, fileDefault(wheel, ambrelProfile())), "16");
    EXPECT_EQ(storedValueText(model, fileDefault(model, legacyProfile())), "External,Wheel Meter");
    EXPECT_EQ(storedValueText(lowBattery, fileDefault(lowBattery, legacyProfile())), "10");
    // A stored 16 gives an empty text for Wheel Diameter.
    EXPECT_EQ(storedValueText(wheel, 16), "");
    // Under the Ambrel profile every default is 0.
    for (const ParameterField& field : parameterMap())
        EXPECT_EQ(fileDefault(field, ambrelProfile()), 0) << field.key;
}

std::vector<std::string> keysOf(const std::vector<const ParameterField*>& fields) {
    std::vector<std::string> keys;
    for (const ParameterField* field : fields) keys.emplace_back(field->key);
    return keys;
}

// Every page, for searches that should not be limited by a profile.
const std::vector<Page> kAllPages{Page::Basic, Page::PedalAssist, Page::ThrottleHandle,
                                  Page::Torque};

TEST(FieldCatalogue, searchIgnoresCaseBlanksAndPunctuation) {
    // Lowercase, with blanks and punctuation dropped, while "×" is kept and "mS" becomes "ms".
    EXPECT_EQ(normalizedForSearch("CurDecy: Spd 80!"), "curdecyspd80");
    EXPECT_EQ(normalizedForSearch("×10mS"), "×10ms");
    const ParameterField& cell = *findField(Page::Torque, "CS80");
    // Queries match whatever their spacing, case or punctuation, and the key matches as well.
    for (const char* query : {"spd 80", "Spd80", "curdecy spd80", "cs80", "CurDecy:"})
        EXPECT_TRUE(fieldMatches(cell, query)) << query;
    // An empty or punctuation-only query matches nothing, and a near miss such as spd81 or another
    // field's key does not match.
    for (const char* query : {"", " - ", "spd81", "LC"})
        EXPECT_FALSE(fieldMatches(cell, query)) << query;
    // Names match in part, so "decay" finds Current Decay.
    EXPECT_TRUE(fieldMatches(*findField(Page::Basic, "LC"), "limited current(a)"));
    EXPECT_TRUE(fieldMatches(*findField(Page::PedalAssist, "CD"), "decay"));
}

// The labels' odd spellings stay as shown; a person may type the plain ones beside them.
TEST(FieldCatalogue, plainSpellingOfALabelFindsAndNamesItsField) {
    struct Case {
        const char* typed;
        Page page;
        const char* key;
    };
    // Both the label's own misspelling and its plain spelling name the field.
    for (const Case& c : {
             Case{"Wheel Diameter", Page::Basic, "WD"},
             Case{"wheel diameter(inch)", Page::Basic, "WD"},
             Case{"Wheel Diameler", Page::Basic, "WD"},
             Case{"Assist3 Limit Current", Page::Basic, "ALC3"},
             Case{"Assist3: Limit Current(%)", Page::Basic, "ALC3"},
             Case{"Designated Assist", Page::PedalAssist, "DA"},
             Case{"Startup Degree", Page::PedalAssist, "SDN"},
             Case{"StartDegree Spd80", Page::Torque, "SDS80"},
             Case{"CurDecay Spd80", Page::Torque, "CS80"},
         }) {
        const ParameterField& field = *findField(c.page, c.key);
        EXPECT_TRUE(fieldIsNamed(field, c.typed)) << c.typed;
        EXPECT_TRUE(fieldMatches(field, c.typed)) << c.typed;
    }
    // The plain word finds only WD, with no other match.
    EXPECT_EQ(keysOf(matchingFields("diameter", kAllPages)), (std::vector<std::string>{"WD"}));
    // Whole names only, and never a neighbour's.
    for (const char* typed : {"Wheel", "Assist3", "Assist4 Limit Current", "", " ; "})
        EXPECT_FALSE(fieldIsNamed(*findField(Page::Basic, "ALC3"), typed)) << typed;
    // Extra words after the name stop it from naming the field.
    EXPECT_FALSE(fieldIsNamed(*findField(Page::Basic, "WD"), "Wheel Diameter Inches"));
    // plainlyNormalized also swaps the labels' odd spellings for plain ones, e.g. "Diameler" to
    // "diameter" and "Assit" to "assist".
    EXPECT_EQ(plainlyNormalized("Wheel Diameler(Inch): "), "wheeldiameterinch");
    EXPECT_EQ(plainlyNormalized("Assit0: Assit1"), "assist0assist1");
    // Display entries are searched by their plain names too.
    EXPECT_TRUE(displayMatches(torqueReadingEntries()[4], "TqVoltage"));
    EXPECT_TRUE(displayMatches(controllerInfoEntries()[2], "Hardware Ver"));
}

TEST(FieldCatalogue, matchingFieldsPutsTheExactKeyFirstAndKeepsToThePages) {
    // A lowercase query still puts the key that equals it first.
    const std::vector<std::string> lc = keysOf(matchingFields("lc", kAllPages));
    ASSERT_FALSE(lc.empty());
    EXPECT_EQ(lc.front(), "LC");

    const std::vector<std::string> da = keysOf(matchingFields("DA", kAllPages));
    // Two fields share the key DA, and both come before partial matches.
    ASSERT_GE(da.size(), 2u);
    EXPECT_EQ(da[0], "DA");
    EXPECT_EQ(da[1], "DA");

    // The order is the catalogue's order of the Torque page's speed-80 fields.
    const std::vector<std::string> spd80 = keysOf(matchingFields("spd 80", kAllPages));
    EXPECT_EQ(spd80, (std::vector<std::string>{"SS80", "FS80", "RS80", "MIS80", "MAS80", "KS80",
                                               "CS80", "SDS80"}));
    const std::vector<Page> legacyPages = legacyProfile().pages;
    // The legacy pages have none of these fields, so the page list filters the results.
    EXPECT_TRUE(matchingFields("spd 80", legacyPages).empty());
    // A query that is blank after normalisation matches nothing.
    EXPECT_TRUE(matchingFields("  ", kAllPages).empty());
}

TEST(FieldCatalogue, displayEntriesNameTheWindowsReadOnlyLabels) {
    const auto readings = torqueReadingEntries();
    // One reading entry per torque sample field, each with the same label and in the same order.
    ASSERT_EQ(readings.size(), std::size(kTorqueSampleFields));
    for (std::size_t i = 0; i < readings.size(); ++i)
        EXPECT_EQ(readings[i].label, kTorqueSampleFields[i].label);

    // A default ControllerInfo still produces labelled texts. Each identity entry's label must
    // begin its text, in the order of the six members listed.
    const ControllerInfoLabels shown = controllerInfoLabels(ControllerInfo{});
    const std::vector<std::string> texts{shown.manufacturer,    shown.model,
                                         shown.hardwareVersion, shown.firmwareVersion,
                                         shown.nominalVoltage,  shown.maxCurrent};
    const auto identity = controllerInfoEntries();
    ASSERT_EQ(identity.size(), texts.size());
    for (std::size_t i = 0; i < identity.size(); ++i)
        EXPECT_TRUE(texts[i].starts_with(identity[i].label)) << texts[i];

    std::vector<DisplayEntry> all(readings.begin(), readings.end());
    all.insert(all.end(), identity.begin(), identity.end());
    // Readings and identity entries alike need a name, unit words and a description for search and
    // help.
    for (const DisplayEntry& entry : all) {
        EXPECT_FALSE(entry.name.empty()) << entry.label;
        EXPECT_FALSE(entry.unitWords.empty()) << entry.label;
        EXPECT_FALSE(entry.description.empty()) << entry.label;
    }
    // Index 5 is the maximum current entry, following the order of texts above.
    EXPECT_TRUE(displayMatches(identity[5], "max current"));
    EXPECT_FALSE(displayMatches(identity[5], ""));
}

}  // namespace
}  // namespace ambrel::test
