// Every committed fuzz input (corpus/<target>/ and regressions/<target>/) replayed through the
// same entry as the libFuzzer program, one test per file, in every build.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzEntries.h"

namespace ambrel::fuzz {
namespace {

namespace fs = std::filesystem;

struct Target {
    std::string_view name;
    Faults (*entry)(std::span<const std::uint8_t>);
};

constexpr Target kTargets[] = {
    {"fuzz_dispatcher", fuzzDispatcher},          {"fuzz_response_reader", fuzzResponseReader},
    {"fuzz_ini_roundtrip", fuzzIniRoundTrip},     {"fuzz_parameter_file", fuzzParameterFile},
    {"fuzz_system_snapshot", fuzzSystemSnapshot}, {"fuzz_report_html", fuzzReportHtml},
    {"fuzz_field_match", fuzzFieldMatch},
};

// Regression inputs of faults that are known and not mended yet, with the reason; they are
// skipped, not dropped, so that the fault stays in view. Empty while every fault is mended.
struct OpenFault {
    std::string_view file;  // path below fuzz/, e.g. "regressions/fuzz_dispatcher/name"
    std::string_view reason;
};
constexpr std::array<OpenFault, 0> kOpenFaults{};

struct ReplayCase {
    const Target* target;
    fs::path file;
    std::string relative;  // below fuzz/
};

// Names the case in test listings by its file, not by its bytes.
void PrintTo(const ReplayCase& replay, std::ostream* out) { *out << replay.relative; }

std::vector<ReplayCase> replayCases() {
    std::vector<ReplayCase> cases;
    const fs::path root = AMBREL_FUZZ_DIR;
    for (const Target& target : kTargets) {
        for (const char* folder : {"corpus", "regressions"}) {
            const fs::path dir = root / folder / target.name;
            std::error_code error;
            std::vector<fs::path> files;
            for (const auto& entry : fs::directory_iterator(dir, error)) {
                if (entry.is_regular_file()) files.push_back(entry.path());
            }
            std::sort(files.begin(), files.end());
            for (const fs::path& file : files)
                cases.push_back(
                    ReplayCase{&target, file, fs::relative(file, root).generic_string()});
        }
    }
    return cases;
}

std::string testName(const testing::TestParamInfo<ReplayCase>& info) {
    std::string name = info.param.relative;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

class ReplayTest : public testing::TestWithParam<ReplayCase> {};

TEST_P(ReplayTest, committedInputKeepsEveryInvariant) {
    const ReplayCase& replay = GetParam();
    for (const OpenFault& open : kOpenFaults) {
        if (open.file == replay.relative) GTEST_SKIP() << open.reason;
    }
    std::ifstream in(replay.file, std::ios::binary);
    ASSERT_TRUE(in) << replay.file;
    const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
    const Faults faults = replay.target->entry(data);
    for (const std::string& fault : faults) ADD_FAILURE() << replay.relative << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(Inputs, ReplayTest, testing::ValuesIn(replayCases()), testName);

// A corpus that went missing would make the replay pass with nothing in it.
TEST(ReplayCorpus, everyTargetHasSeeds) {
    const std::vector<ReplayCase> cases = replayCases();
    for (const Target& target : kTargets) {
        const auto seeds = std::count_if(cases.begin(), cases.end(), [&](const ReplayCase& c) {
            return c.target == &target && c.relative.starts_with("corpus/");
        });
        EXPECT_GE(seeds, 5) << target.name;
    }
}

}  // namespace
}  // namespace ambrel::fuzz
