// The whole run on the running system against the virtual controller on a real pseudo-terminal:
// the lines come in the report's order, and the run ends by itself.

#include <gtest/gtest.h>

#include "diagnostics/ConnectionCheck.h"
#include "protocol/Profiles.h"
#include "tests/support/SimOnPty.h"

namespace ambrel::test {
namespace {

using namespace std::chrono_literals;

// The window holds the port: the check says what the window's own link found, before and after
// the controller answered it, and its advice names the window's button, not the dialog's.
TEST(ConnectionCheckRun, portHeldByTheWindowIsNeitherOpenedNorScanned) {
    SimOnPty sim;
    ASSERT_EQ(sim.start(), "");
    for (const qint32 answeredAt : {0, 9600}) {
        SCOPED_TRACE(answeredAt);
        ConnectionCheck check(ambrelProfile());
        QStringList seen;
        QObject::connect(&check, &ConnectionCheck::lineReady,
                         [&](const CheckLine& line) { seen.append(line.check); });
        check.run(sim.devicePath(), true, answeredAt);
        ASSERT_TRUE(check.isFinished());
        EXPECT_EQ(seen.join(u','),
                  "device,driver,permission,brltty,modemmanager,in-use,open,controller");
        const CheckLine& open = check.lines()[6];
        const CheckLine& controller = check.lines()[7];
        EXPECT_TRUE(open.message.contains("main window")) << open.message.toStdString();
        if (answeredAt == 0) {
            EXPECT_EQ(open.status, CheckStatus::Warning);
            EXPECT_EQ(open.fix,
                      "In the main window, press its \"Close\" button beside \"Connect\", then "
                      "press \"Check Again\" here.");
            EXPECT_EQ(controller.status, CheckStatus::Warning);
            EXPECT_EQ(outcomeOf(check.lines()), CheckOutcome::NoAnswer);
        } else {
            EXPECT_EQ(open.status, CheckStatus::Ok);
            EXPECT_EQ(controller.status, CheckStatus::Ok);
            EXPECT_TRUE(controller.message.contains("runs at 9600 bit/s"))
                << controller.message.toStdString();
            EXPECT_EQ(outcomeOf(check.lines()), CheckOutcome::ControllerAnswered);
        }
    }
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
