// The whole run on the running system against the virtual controller on a real pseudo-terminal:
// the lines come in the report's order, and the run ends by itself.

#include <gtest/gtest.h>

#include "diagnostics/ConnectionCheck.h"
#include "protocol/Profiles.h"
#include "tests/support/SimOnPty.h"

namespace ambrel::test {
namespace {

using namespace std::chrono_literals;

TEST(ConnectionCheckRun, portHeldByThisProgramIsNeitherOpenedNorScanned) {
    SimOnPty sim;
    ASSERT_EQ(sim.start(), "");
    ConnectionCheck check(ambrelProfile());
    QStringList seen;
    QObject::connect(&check, &ConnectionCheck::lineReady,
                     [&](const CheckLine& line) { seen.append(line.check); });
    check.run(sim.devicePath(), true);
    ASSERT_TRUE(check.isFinished());
    EXPECT_EQ(seen.join(u','),
              "device,driver,permission,brltty,modemmanager,in-use,open,controller");
    EXPECT_EQ(check.lines()[6].status, CheckStatus::Warning);
    EXPECT_TRUE(check.lines()[6].fix.contains("Press \"Close\""));
    EXPECT_EQ(sim.bytesHeard(), 0u);
}

TEST(ConnectionCheckRun, cancelledScanSendsNoMoreRequests) {
    sim::SimOptions silent;
    silent.baud = 4800;
    SimOnPty sim(silent);
    ASSERT_EQ(sim.start(), "");
    ConnectionCheck check(ambrelProfile());
    check.run(sim.devicePath());
    ASSERT_TRUE(waitFor([&] { return sim.bytesHeard() >= 10; }, 5s));
    check.cancel();
    const std::size_t heard = sim.bytesHeard();
    EXPECT_FALSE(waitFor([&] { return sim.bytesHeard() > heard; }, 1s));
    EXPECT_EQ(outcomeOf(check.lines()), CheckOutcome::NoAnswer);
}

}  // namespace
}  // namespace ambrel::test
