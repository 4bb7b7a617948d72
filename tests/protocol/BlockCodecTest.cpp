/*
 * Checks the block codec, which turns a page's shown values into the bytes sent to the controller
 * and turns read payloads back into shown values. encodeBlock takes a ParameterSet holding a text
 * and a list position per field. It returns either a payload or a FieldError naming the first
 * field, in wire order, that cannot encode. decodeBlock returns FieldUpdates in wire order, and
 * show writes them over a ParameterSet, standing for the page after a read. Cases start from
 * sendableParameters, which encodes on every page, and change single fields: integer parsing, the
 * packed wheel and speed-meter bytes, list offsets, a read-then-write round trip, refusals, and
 * the fixed controller info and torque sample layouts.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "protocol/BlockCodec.h"
#include "protocol/ControllerResponses.h"
#include "tests/protocol/CodecFixtures.h"

namespace ambrel::test {
namespace {

using test::sendableParameters;

// The four pages, in the order the round trip walks them.
constexpr Page kPages[] = {Page::Basic, Page::PedalAssist, Page::ThrottleHandle, Page::Torque};

// Throws out_of_range for a key the page lacks, so a mistyped key fails the case instead of
// dereferencing null.
const ParameterField& field(Page page, std::string_view key) {
    const ParameterField* f = findField(page, key);
    if (!f) throw std::out_of_range(std::string(key));
    return *f;
}

// Decodes the whole payload and returns only the named field's value; throws if the page yields no
// update for that key.
FieldValue decodedValue(Page page, std::string_view key, const Bytes& payload) {
    for (const auto& [f, value] : decodeBlock(page, payload))
        if (f->key == key) return value;
    throw std::out_of_range(std::string(key));
}

// A zero payload of the page's full block length with one byte set, so every other field decodes
// from 0; offset must lie inside the block.
Bytes payloadWith(Page page, int offset, std::uint8_t byte) {
    Bytes payload(static_cast<std::size_t>(blockLength(page)), 0);
    payload[static_cast<std::size_t>(offset)] = byte;
    return payload;
}

// Writes each decoded update over values, replacing both text and position, as the page would show
// after a read.
void show(const FieldUpdates& updates, ParameterSet& values) {
    for (const auto& [f, value] : updates) values[*f] = value;
}

// Records a failure together with the field's message, then returns the payload so the caller's
// byte checks still run.
Bytes encodeOk(Page page, const ParameterSet& values) {
    EncodeResult result = encodeBlock(page, values);
    EXPECT_TRUE(result.ok()) << (result.error ? result.error->message : "");
    return result.payload;
}

// --- Conversion ------------------------------------------------------------------------------

struct IntCase {
    const char* text;
    // nullopt where toInt32 must refuse the text.
    std::optional<int> value;
};

class ToInt32 : public testing::TestWithParam<IntCase> {};

// Accepts an optional sign and leading zeros over the full 32-bit range. Refuses empty text, a
// lone sign, trailing letters, blanks on either side, a decimal point, and anything one past
// either limit.
TEST_P(ToInt32, convertsLikeThePlatform) {
    EXPECT_EQ(toInt32(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ToInt32,
    testing::Values(IntCase{"0", 0}, IntCase{"0012", 12}, IntCase{"+7", 7}, IntCase{"-1", -1},
                    IntCase{"2147483647", std::numeric_limits<int>::max()},
                    IntCase{"-2147483648", std::numeric_limits<int>::min()},
                    IntCase{"2147483648", std::nullopt}, IntCase{"-2147483649", std::nullopt},
                    IntCase{"99999999999999999999", std::nullopt}, IntCase{"", std::nullopt},
                    IntCase{"-", std::nullopt}, IntCase{"12a", std::nullopt},
                    IntCase{" 1", std::nullopt}, IntCase{"1 ", std::nullopt},
                    IntCase{"1.5", std::nullopt}));

// --- Worked examples ----------------------------------------------------------------------------

TEST(BlockCodec, throttleHandleExample) {
    // With only SV, EV and SC typed, the bytes are 10 = 0x0A, 40 = 0x28 and 50 = 0x32 at offsets
    // 0, 1 and 5. The untouched MODE, DA and SL of a default ParameterSet must send 0x00, 0xFF and
    // 0xFF.
    ParameterSet values;
    values.at(Page::ThrottleHandle, "SV").text = "10";
    values.at(Page::ThrottleHandle, "EV").text = "40";
    values.at(Page::ThrottleHandle, "SC").text = "50";
    EXPECT_EQ(encodeOk(Page::ThrottleHandle, values), (Bytes{0x0A, 0x28, 0x00, 0xFF, 0xFF, 0x32}));
}

// Each list's byte equals the number its text shows. SL at position 11 with its first entry at
// byte 14 gives 25, and WM at 71 starting from 9 gives 80. SSM at 0 gives 1. DA at position 1
// gives 0, since DA's position 0 is the display-command entry.
TEST(BlockCodec, pedalAssistListsSendTheShownValue) {
    ParameterSet values = sendableParameters();
    values.at(Page::PedalAssist, "DA") = {"0", 1};
    values.at(Page::PedalAssist, "SL") = {"25Km/H", 11};
    values.at(Page::PedalAssist, "SSM") = {"1", 0};
    values.at(Page::PedalAssist, "WM") = {"80", 71};
    values.at(Page::PedalAssist, "PT") = {"DoubleSignal-24", 3};
    const Bytes payload = encodeOk(Page::PedalAssist, values);
    EXPECT_EQ(payload[0], 3);
    EXPECT_EQ(payload[1], 0);
    EXPECT_EQ(payload[2], 25);
    EXPECT_EQ(payload[4], 1);
    EXPECT_EQ(payload[6], 80);
}

// Words go high byte first: 3300 = 0x0CE4 fills offsets 0 and 1, and 4660 = 0x1234 fills DV4's
// offsets 8 and 9. The byte cells SBT, MAS40 and SDS100 land at 22, 43 and 70, and decoding gives
// the typed texts back.
TEST(BlockCodec, torqueWordsAndGridCells) {
    ParameterSet values;
    values.at(Page::Torque, "BV").text = "3300";
    values.at(Page::Torque, "DV4").text = "4660";
    values.at(Page::Torque, "MAS40").text = "77";
    values.at(Page::Torque, "SDS100").text = "88";
    values.at(Page::Torque, "SBT").text = "255";
    const Bytes payload = encodeOk(Page::Torque, values);
    EXPECT_EQ(payload[0], 0x0C);
    EXPECT_EQ(payload[1], 0xE4);
    EXPECT_EQ(payload[8], 0x12);  // the second delta word
    EXPECT_EQ(payload[9], 0x34);
    EXPECT_EQ(payload[22], 255);
    EXPECT_EQ(payload[43], 77);
    EXPECT_EQ(payload[70], 88);
    EXPECT_EQ(decodedValue(Page::Torque, "DV4", payload).text, "4660");
    EXPECT_EQ(decodedValue(Page::Torque, "MAS40", payload).text, "77");
}

TEST(BlockCodec, decodeWritesFieldsInWireOrder) {
    // Updates follow wire order, not key order, so DV4 at offset 8 precedes DV1. The 71-byte
    // Torque block yields 60 updates because its words each take two bytes, and the speed grid
    // runs column by column, so SS0 is followed by FS0.
    const FieldUpdates torque = decodeBlock(Page::Torque, Bytes(71, 0));
    std::vector<std::string_view> keys;
    for (std::size_t i = 0; i < 6; ++i) keys.push_back(torque[i].first->key);
    EXPECT_EQ(keys, (std::vector<std::string_view>{"BV", "EV0", "EV1", "DV0", "DV4", "DV1"}));
    EXPECT_EQ(torque.size(), 60u);
    EXPECT_EQ(torque[12].first->key, "SS0");
    EXPECT_EQ(torque[13].first->key, "FS0");

    const FieldUpdates pedal = decodeBlock(Page::PedalAssist, Bytes(11, 0));
    EXPECT_EQ(pedal[3].first->key, "SC");
    EXPECT_EQ(pedal[4].first->key, "SSM");
}

TEST(BlockCodec, lowBatteryValueIsItsText) {
    ParameterSet values = sendableParameters();
    // Position -1 does not stop LBP, which sends its text's number; a read shows 38 as text with
    // no list position.
    values.at(Page::Basic, "LBP") = {"43", -1};  // a typed voltage counts even without a selection
    EXPECT_EQ(encodeOk(Page::Basic, values)[0], 43);
    EXPECT_EQ(decodedValue(Page::Basic, "LBP", payloadWith(Page::Basic, 0, 38)),
              (FieldValue{"38", -1}));
}

// --- Wheel code -------------------------------------------------------------------------------

struct WheelDecode {
    int byte;
    int position;
    const char* text;
};

class WheelCodeDecode : public testing::TestWithParam<WheelDecode> {};

// A read byte counts half-inches rounded up: 31 and 32 both show 16, and 57 and 58 both show 29.
// Byte 55 is the 700C entry at position 12, so the inch entries after it sit one position later
// (28 at 13). Results outside 16 to 30 inches, such as byte 30 (15) or 61 (31), clear the list to
// empty text and -1.
TEST_P(WheelCodeDecode, selectsTheHalfRoundedUp) {
    const WheelDecode& c = GetParam();
    EXPECT_EQ(decodedValue(Page::Basic, "WD",
                           payloadWith(Page::Basic, 22, static_cast<std::uint8_t>(c.byte))),
              (FieldValue{c.text, c.position}))
        << c.byte;
}

INSTANTIATE_TEST_SUITE_P(Bytes, WheelCodeDecode,
                         testing::Values(WheelDecode{31, 0, "16"}, WheelDecode{32, 0, "16"},
                                         WheelDecode{53, 11, "27"}, WheelDecode{54, 11, "27"},
                                         WheelDecode{55, 12, "700C"}, WheelDecode{56, 13, "28"},
                                         WheelDecode{57, 14, "29"}, WheelDecode{58, 14, "29"},
                                         WheelDecode{60, 15, "30"}, WheelDecode{0, -1, ""},
                                         WheelDecode{30, -1, ""}, WheelDecode{61, -1, ""},
                                         WheelDecode{62, -1, ""}, WheelDecode{255, -1, ""}),
                         [](const auto& info) { return "byte" + std::to_string(info.param.byte); });

struct WheelEncode {
    FieldValue value;
    int byte;
};

class WheelCodeEncode : public testing::TestWithParam<WheelEncode> {};

// Listed wheels send twice their inches, and 700C sends 55; a typed size that is not listed still
// goes out doubled, 20 as 40, and the largest accepted value, 127, as 254.
TEST_P(WheelCodeEncode, sendsHalfInches) {
    ParameterSet values = sendableParameters();
    values.at(Page::Basic, "WD") = GetParam().value;
    EXPECT_EQ(encodeOk(Page::Basic, values)[22], GetParam().byte);
}

INSTANTIATE_TEST_SUITE_P(Values, WheelCodeEncode,
                         testing::Values(WheelEncode{{"700C", 12}, 55}, WheelEncode{{"16", 0}, 32},
                                         WheelEncode{{"27", 11}, 54}, WheelEncode{{"28", 13}, 56},
                                         WheelEncode{{"30", 15}, 60}, WheelEncode{{"20", -1}, 40},
                                         WheelEncode{{"127", -1}, 254}),
                         [](const auto& info) { return "byte" + std::to_string(info.param.byte); });

// --- Speed meter --------------------------------------------------------------------------------

TEST(BlockCodec, speedMeterModelTwoComesBackAsMotorPhase) {
    // Byte 23 packs the model in its top two bits and the signal count in the low six. 0x86 is 10
    // 000110, which shows model 2, By Motor Phase, with 6 signals.
    const Bytes read = payloadWith(Page::Basic, 23, 0x86);
    EXPECT_EQ(decodedValue(Page::Basic, "SMM", read), (FieldValue{"By Motor Phase", 2}));
    EXPECT_EQ(decodedValue(Page::Basic, "SMS", read), (FieldValue{"6", -1}));

    ParameterSet values = sendableParameters();
    show(decodeBlock(Page::Basic, read), values);
    // WD decoded from byte 0 is an empty entry that encoding refuses, so WD and LBP get sendable
    // values and only byte 23 is under test.
    values.at(Page::Basic, "LBP").text = "20";
    values.at(Page::Basic, "WD") = {"16", 0};
    // Model 2 goes back with model bits 11, so 0x86 returns as 0xC6; below, model position 1 with
    // 63 signals packs to 01 111111 = 0x7F.
    EXPECT_EQ(encodeOk(Page::Basic, values)[23], 0xC6);

    values.at(Page::Basic, "SMM") = {"Internal,Motor Meter", 1};
    values.at(Page::Basic, "SMS").text = "63";
    EXPECT_EQ(encodeOk(Page::Basic, values)[23], 0x7F);
}

// --- List bytes without an entry -----------------------------------------------------------------

struct EmptyRange {
    Page page;
    const char* key;
    // from and to are both inclusive.
    int from;
    int to;
};

class ListByteWithoutEntry : public testing::TestWithParam<EmptyRange> {};

// Every byte in the range must decode to empty text and position -1. The ranges are the bytes
// outside each list's entries: SL has entries for 14 to 40, DA for 0 to 9 plus 255, and MODE only
// for 0 and 1.
TEST_P(ListByteWithoutEntry, leavesTheListEmpty) {
    const EmptyRange& r = GetParam();
    const ParameterField& f = field(r.page, r.key);
    for (int byte = r.from; byte <= r.to; ++byte) {
        EXPECT_EQ(decodedValue(r.page, r.key,
                               payloadWith(r.page, f.wireOffset, static_cast<std::uint8_t>(byte))),
                  (FieldValue{"", -1}))
            << r.key << " byte " << byte;
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, ListByteWithoutEntry,
                         testing::Values(EmptyRange{Page::PedalAssist, "PT", 4, 255},
                                         EmptyRange{Page::PedalAssist, "DA", 10, 254},
                                         EmptyRange{Page::PedalAssist, "SL", 0, 13},
                                         EmptyRange{Page::PedalAssist, "SL", 41, 254},
                                         EmptyRange{Page::PedalAssist, "SSM", 0, 0},
                                         EmptyRange{Page::PedalAssist, "SSM", 9, 255},
                                         EmptyRange{Page::PedalAssist, "WM", 0, 8},
                                         EmptyRange{Page::PedalAssist, "WM", 81, 254},
                                         EmptyRange{Page::ThrottleHandle, "MODE", 2, 255},
                                         EmptyRange{Page::ThrottleHandle, "DA", 10, 254},
                                         EmptyRange{Page::ThrottleHandle, "SL", 0, 13},
                                         EmptyRange{Page::ThrottleHandle, "SL", 41, 254}));

TEST(BlockCodec, listBytesWithAnEntrySelectIt) {
    auto decoded = [](std::string_view key, int byte) {
        return decodedValue(Page::PedalAssist, key,
                            payloadWith(Page::PedalAssist, field(Page::PedalAssist, key).wireOffset,
                                        static_cast<std::uint8_t>(byte)));
    };
    // DA's 0xFF is the display-command entry at position 0, and bytes 0 to 9 sit one position
    // later. The first entries of SL, WM, SSM and PT are at bytes 14, 9, 1 and 0.
    EXPECT_EQ(decoded("DA", 0xFF), (FieldValue{"By Display's Command", 0}));
    EXPECT_EQ(decoded("DA", 0), (FieldValue{"0", 1}));
    EXPECT_EQ(decoded("DA", 9), (FieldValue{"9", 10}));
    EXPECT_EQ(decoded("SL", 14), (FieldValue{"By Display's Command", 0}));
    EXPECT_EQ(decoded("SL", 25), (FieldValue{"25Km/H", 11}));
    EXPECT_EQ(decoded("WM", 9), (FieldValue{"Undeterminated", 0}));
    EXPECT_EQ(decoded("WM", 10), (FieldValue{"10", 1}));
    EXPECT_EQ(decoded("SSM", 8), (FieldValue{"8", 7}));
    EXPECT_EQ(decoded("PT", 3), (FieldValue{"DoubleSignal-24", 3}));
}

// --- Round trip over the whole map
// -----------------------------------------------------------------

// What a byte read from the controller goes back as after it has passed through the page:
// the same byte, except for the one-way cases of the wire rules. nullopt: the list shows
// nothing, so the write stops at that field.
std::optional<int> writtenBack(const ParameterField& f, int byte) {
    // A wheel byte goes back as twice its rounded-up half, so 31 returns as 32, while 55 keeps 55
    // as the 700C entry.
    if (f.rule == WireRule::WheelCode) {
        const int halfUp = (byte + 1) / 2;
        if (byte == 55) return 55;
        if (halfUp < 16 || halfUp > 30) return std::nullopt;
        return halfUp * 2;
    }
    // Model 2 in the top bits goes back as model 3 with the signal bits kept: 0x86 becomes 0xC6.
    if (f.rule == WireRule::SpeedMeterModel) return (byte >> 6) == 2 ? (byte | 0xC0) : byte;
    if (f.rule == WireRule::ListOffset || f.rule == WireRule::ListByDisplay) {
        // 0xFF is checked first because the byte minus the list offset would fall outside the
        // items.
        if (f.rule == WireRule::ListByDisplay && byte == 0xFF) return 0xFF;
        const int position = byte - f.listOffset;
        if (position < 0 || position >= static_cast<int>(f.items.size())) return std::nullopt;
        // A display-command list's first entry goes back as 0xFF, so SL read as 14 is written as
        // 0xFF; every other entry keeps its byte.
        return f.rule == WireRule::ListByDisplay && position == 0 ? 0xFF : byte;
    }
    return byte;
}

// Encodes the baseline once per page. For each field, it overwrites only that field's wire bytes
// with every byte value, or with sample words for Number16. It then decodes the result over the
// baseline and encodes again. The written payload must match the read one except for the field's
// own byte, as writtenBack gives it. Where writtenBack returns nullopt, encoding must fail at that
// very field.
TEST(BlockCodec, everyReadableByteIsWrittenBackUnchangedButForTheOneWayCases) {
    const ParameterSet baseline = sendableParameters();
    for (Page page : kPages) {
        const Bytes base = encodeOk(page, baseline);
        for (const ParameterField& f : pageFields(page)) {
            if (f.rule == WireRule::SpeedMeterSignals)
                continue;  // its byte is walked with the model's
            const std::vector<int> values =
                f.rule == WireRule::Number16 ? std::vector<int>{0, 1, 255, 256, 3300, 65534, 65535}
                                             : [] {
                                                   std::vector<int> all;
                                                   for (int b = 0; b < 256; ++b) all.push_back(b);
                                                   return all;
                                               }();
            for (int v : values) {
                Bytes read = base;
                const auto at = static_cast<std::size_t>(f.wireOffset);
                if (f.rule == WireRule::Number16) {
                    read[at] = static_cast<std::uint8_t>(v >> 8);
                    read[at + 1] = static_cast<std::uint8_t>(v & 0xFF);
                } else {
                    read[at] = static_cast<std::uint8_t>(v);
                }
                // Decoding overwrites every field from read, so all fields other than the walked
                // one hold the baseline's own encoded bytes.
                ParameterSet shown = baseline;
                show(decodeBlock(page, read), shown);
                const EncodeResult written = encodeBlock(page, shown);

                const std::optional<int> expected =
                    f.rule == WireRule::Number16 ? v : writtenBack(f, v);
                if (!expected) {
                    ASSERT_FALSE(written.ok()) << f.key << " byte " << v;
                    EXPECT_EQ(written.error->field, &f) << f.key << " byte " << v;
                    continue;
                }
                ASSERT_TRUE(written.ok())
                    << f.key << " byte " << v << ": " << written.error->message;
                Bytes expectedPayload = read;
                // Number16 values go back unchanged in both bytes, so read already is the expected
                // payload.
                if (f.rule != WireRule::Number16)
                    expectedPayload[at] = static_cast<std::uint8_t>(*expected);
                EXPECT_EQ(written.payload, expectedPayload) << f.key << " byte " << v;
            }
        }
    }
}

// --- Refusals
// -------------------------------------------------------------------------------------

struct Refusal {
    const char* name;
    Page page;
    const char* key;
    FieldValue value;
    FieldError::Kind kind;
    const char* message;
};

class EncodingStops : public testing::TestWithParam<Refusal> {};

// On failure, the payload is empty and the error carries its kind, the failing field, and a
// message. The field is compared by address against the page's field table.
TEST_P(EncodingStops, atTheFieldWithItsMessage) {
    const Refusal& r = GetParam();
    ParameterSet values = sendableParameters();
    values.at(r.page, r.key) = r.value;
    const EncodeResult result = encodeBlock(r.page, values);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.payload.empty());
    EXPECT_EQ(result.error->kind, r.kind);
    EXPECT_EQ(result.error->field, &field(r.page, r.key));
    EXPECT_EQ(result.error->message, r.message);
}

using K = FieldError::Kind;
// OutOfRange messages give the field label and its rule's range: 0 to 255 for a byte, 0 to 65535
// for a word, 0 to 63 for the signal count and 0 to 127 for the wheel. Position -1 on a list is
// NoSelection even when the text matches an item. Text that toInt32 refuses is NotAnInteger,
// including 700C typed as a wheel and an entry cleared by a read.
INSTANTIATE_TEST_SUITE_P(
    Fields, EncodingStops,
    testing::Values(Refusal{"byteTooLarge",
                            Page::Basic,
                            "LC",
                            {"300", -1},
                            K::OutOfRange,
                            "Limited Current(A): 300 is out of range; accepted 0 to 255."},
                    Refusal{"negativeByte",
                            Page::Basic,
                            "ALC0",
                            {"-1", -1},
                            K::OutOfRange,
                            "Assit0: Limit Current(%): -1 is out of range; accepted 0 to 255."},
                    Refusal{"lowBatteryTooLarge",
                            Page::Basic,
                            "LBP",
                            {"256", -1},
                            K::OutOfRange,
                            "Low Battery Protect(V): 256 is out of range; accepted 0 to 255."},
                    Refusal{"wordTooLarge",
                            Page::Torque,
                            "BV",
                            {"70000", -1},
                            K::OutOfRange,
                            "Base Voltage: 70000 is out of range; accepted 0 to 65535."},
                    Refusal{"gridCell",
                            Page::Torque,
                            "MAS40",
                            {"256", -1},
                            K::OutOfRange,
                            "MaxCur(%): Spd40: 256 is out of range; accepted 0 to 255."},
                    Refusal{"tooManySignals",
                            Page::Basic,
                            "SMS",
                            {"64", -1},
                            K::OutOfRange,
                            "SpdMeter Signal: 64 is out of range; accepted 0 to 63."},
                    Refusal{"wheelTooLarge",
                            Page::Basic,
                            "WD",
                            {"128", -1},
                            K::OutOfRange,
                            "Wheel Diameler(Inch): 128 is out of range; accepted 0 to 127."},
                    Refusal{"keepCurrentWithoutColon",
                            Page::PedalAssist,
                            "KC",
                            {"1000", -1},
                            K::OutOfRange,
                            "Keep Current(%): 1000 is out of range; accepted 0 to 255."},
                    Refusal{"pedalTypeNotSelected",
                            Page::PedalAssist,
                            "PT",
                            {"None", -1},
                            K::NoSelection,
                            "Pedal Type: nothing is selected; choose one of its items."},
                    Refusal{"assistShowsTextOnly",
                            Page::PedalAssist,
                            "DA",
                            {"By Display's Command", -1},
                            K::NoSelection,
                            "Disignated Assist: nothing is selected; choose one of its items."},
                    Refusal{"speedMeterNotSelected",
                            Page::Basic,
                            "SMM",
                            {"", -1},
                            K::NoSelection,
                            "Speed Meter Model: nothing is selected; choose one of its items."},
                    Refusal{"modeNotSelected",
                            Page::ThrottleHandle,
                            "MODE",
                            {"", -1},
                            K::NoSelection,
                            "Mode: nothing is selected; choose one of its items."},
                    Refusal{"emptyEntry",
                            Page::Basic,
                            "LC",
                            {"", -1},
                            K::NotAnInteger,
                            "'' is not a valid integer value"},
                    Refusal{"pastedText",
                            Page::Torque,
                            "SBT",
                            {"12ab", -1},
                            K::NotAnInteger,
                            "'12ab' is not a valid integer value"},
                    Refusal{"beyondInt32",
                            Page::PedalAssist,
                            "SC",
                            {"2147483648", -1},
                            K::NotAnInteger,
                            "'2147483648' is not a valid integer value"},
                    Refusal{"emptyLowBattery",
                            Page::Basic,
                            "LBP",
                            {"", -1},
                            K::NotAnInteger,
                            "'' is not a valid integer value"},
                    Refusal{"wheelTypedText",
                            Page::Basic,
                            "WD",
                            {"700C", -1},
                            K::NotAnInteger,
                            "'700C' is not a valid integer value"},
                    Refusal{"wheelClearedByARead",
                            Page::Basic,
                            "WD",
                            {"", -1},
                            K::NotAnInteger,
                            "'' is not a valid integer value"}),
    [](const auto& info) { return std::string(info.param.name); });

// With several fields broken, the error must name the first one the encoder reaches in wire order.
// LC at offset 1 stops before ALC0, ALBP9 before WD at 22, and SMM is checked before SMS in their
// shared byte.
TEST(BlockCodec, encodingStopsAtTheFirstFailingFieldInWireOrder) {
    struct Case {
        Page page;
        std::vector<std::pair<const char*, FieldValue>> bad;
        const char* stopsAt;
    };
    const Case cases[] = {
        {Page::Basic, {{"ALC0", {"x", -1}}, {"LC", {"300", -1}}}, "LC"},
        {Page::Basic, {{"WD", {"", -1}}, {"ALBP9", {"", -1}}}, "ALBP9"},
        {Page::Basic, {{"SMS", {"64", -1}}, {"SMM", {"", -1}}}, "SMM"},
        // file order would name DV1 first; the wire sends DV4 before it
        {Page::Torque, {{"DV1", {"70000", -1}}, {"DV4", {"", -1}}}, "DV4"},
        // grid cells go column by column: FS0 (byte 24) before SS20 (byte 31)
        {Page::Torque, {{"SS20", {"", -1}}, {"FS0", {"", -1}}}, "FS0"},
        {Page::PedalAssist, {{"WM", {"", -1}}, {"SDN", {"", -1}}}, "SDN"},
    };
    for (const Case& c : cases) {
        ParameterSet values = sendableParameters();
        for (const auto& [key, value] : c.bad) values.at(c.page, key) = value;
        const EncodeResult result = encodeBlock(c.page, values);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error->field->key, c.stopsAt);
    }
}

// The top of each range still encodes: 255 in LC's byte at offset 1, 63 signals, and 65535 as 0xFF
// 0xFF at EV1's offsets 4 and 5.
TEST(BlockCodec, largestValuesStillFit) {
    ParameterSet values = sendableParameters();
    values.at(Page::Basic, "LC").text = "255";
    values.at(Page::Basic, "SMS").text = "63";
    values.at(Page::Torque, "EV1").text = "65535";
    EXPECT_EQ(encodeOk(Page::Basic, values)[1], 255);
    const Bytes torque = encodeOk(Page::Torque, values);
    EXPECT_EQ(torque[4], 0xFF);
    EXPECT_EQ(torque[5], 0xFF);
}

// --- Reported payloads
// -------------------------------------------------------------------------------

TEST(BlockCodec, controllerInfo) {
    const Bytes payload{'A',  'B',  'C',  'D',  'M',  '0',  '0',  '1',
                        0x31, 0x32, 0x31, 0x30, 0x30, 0x33, 0x02, 0x19};
    const ControllerInfo info = decodeControllerInfo(payload);
    EXPECT_EQ(info.manufacturer, "ABCD");
    EXPECT_EQ(info.model, "M001");
    EXPECT_EQ(info.hardwareVersion, "1.2");
    EXPECT_EQ(info.firmwareVersion, "1.0.0.3");
    EXPECT_EQ(info.nominalVoltageCode, 2);
    EXPECT_EQ(info.maxCurrent, 25);
}

// A zero byte ends each text but keeps the dots placed before it: hardware 0x31 0x00 reads 1. and
// firmware 0x31 0x30 0x00 reads 1.0., while a zero first byte gives an empty model. 0xFF in the
// last two bytes reads as 255.
TEST(BlockCodec, controllerInfoTextsEndAtAZeroByte) {
    const Bytes payload{'A',  'B',  0,    'D',  0,    'X',  'Y',  'Z',
                        0x31, 0x00, 0x31, 0x30, 0x00, 0x33, 0xFF, 0xFF};
    const ControllerInfo info = decodeControllerInfo(payload);
    EXPECT_EQ(info.manufacturer, "AB");
    EXPECT_EQ(info.model, "");
    EXPECT_EQ(info.hardwareVersion, "1.");
    EXPECT_EQ(info.firmwareVersion, "1.0.");
    EXPECT_EQ(info.nominalVoltageCode, 255);
    EXPECT_EQ(info.maxCurrent, 255);
    // a cut-short payload reads 0 past its end
    EXPECT_EQ(decodeControllerInfo(Bytes{'K', 'M'}).manufacturer, "KM");
    EXPECT_EQ(decodeControllerInfo(Bytes{'K', 'M'}).maxCurrent, 0);
}

// Nine bytes, words high byte first: the speed signal count as a word (0x012C = 300), the level as
// one byte, the high and low times as words (20 and 25), and the torque voltage as a word (0x05DC
// = 1500). All-0xFF gives 65535, so the words are unsigned.
TEST(BlockCodec, torqueSample) {
    const TorqueSample s =
        decodeTorqueSample(Bytes{0x01, 0x2C, 0x01, 0x00, 0x14, 0x00, 0x19, 0x05, 0xDC});
    EXPECT_EQ(s.speedSignalAcc, 300);
    EXPECT_EQ(s.speedSignalLevel, 1);
    EXPECT_EQ(s.levelHighTime, 20);
    EXPECT_EQ(s.levelLowTime, 25);
    EXPECT_EQ(s.torqueVoltage, 1500);
    EXPECT_EQ(decodeTorqueSample(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})
                  .torqueVoltage,
              65535);
}

TEST(BlockCodec, shortPayloadReadsZeroPastItsEnd) {
    // A one-byte payload still yields all six Throttle Handle updates; bytes past its end read 0,
    // so SC shows 0 and MODE shows its position-0 entry, Speed.
    const FieldUpdates updates = decodeBlock(Page::ThrottleHandle, Bytes{0x0A});
    ASSERT_EQ(updates.size(), 6u);
    EXPECT_EQ(updates[0].second.text, "10");
    EXPECT_EQ(updates[5].second.text, "0");
    EXPECT_EQ(updates[2].second, (FieldValue{"Speed", 0}));
}

}  // namespace
}  // namespace ambrel::test
