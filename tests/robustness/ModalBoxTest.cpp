// The real modal boxes keep the event loop running while they wait for OK, so a timer that keeps
// failing could open one box on top of another, deeper each time, until the stack runs out. A
// technician who takes a second and a half to read each box must never face more than one.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <map>

#include "link/Connection.h"
#include "protocol/SendOperations.h"
#include "tests/robustness/LineScenario.h"
#include "ui/window/MainWindow.h"
#include "ui/window/RightPanel.h"
#include "ui/window/WindowProbe.h"

namespace ambrel::test {
namespace {

using namespace std::chrono_literals;

// Plays the technician: reads each box for `readMs`, then presses OK; counts the boxes open at
// once.
class Technician : public QObject {
public:
    explicit Technician(int readMs) : m_readMs(readMs) {
        connect(&m_look, &QTimer::timeout, this, &Technician::look);
        m_look.start(20);
    }

    int mostOpenAtOnce() const { return m_mostOpen; }
    int boxesSeen() const { return static_cast<int>(m_texts.size()); }
    QStringList texts() const { return m_texts; }
    void closeAll() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                box->accept();
    }

private:
    void look() {
        // A box lives on the stack of the code that shows it: the next one may have its address.
        std::map<QMessageBox*, QElapsedTimer> open;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible()) continue;
            auto seen = m_openedAt.find(box);
            if (seen == m_openedAt.end()) {
                QElapsedTimer clock;
                clock.start();
                open.emplace(box, clock);
                m_texts << box->text();
                continue;
            }
            open.emplace(box, seen->second);
            if (seen->second.elapsed() >= m_readMs) box->accept();
        }
        m_mostOpen = std::max(m_mostOpen, static_cast<int>(open.size()));
        m_openedAt = std::move(open);
    }

    int m_readMs;
    QTimer m_look;
    std::map<QMessageBox*, QElapsedTimer> m_openedAt;
    QStringList m_texts;
    int m_mostOpen = 0;
};

TEST(ModalBoxes, aDeviceGoneWhilePollingShowsOneBoxAtATime) {
    SimOnPty sim([] {
        sim::SimOptions o;
        o.baud = kAmbrel.controllerBaud;
        return o;
    }());
    ASSERT_EQ(sim.start(), "");
    MainWindow window(ambrelProfile());  // the modal boxes a technician sees
    const WindowProbe probe(window);
    window.show();
    ASSERT_TRUE(waitFor([&] { return probe.portsListed(); }, 5s)) << "the port list stays empty";
    probe.rightPanel()->portList()->setEditText(sim.devicePath());
    QTest::mouseClick(probe.rightPanel()->connectButton(), Qt::LeftButton);
    auto* readFlash = probe.button(Command::ReadFlash);
    ASSERT_TRUE(waitFor([&] { return readFlash->isEnabled(); }, 10s)) << "no identity";

    // The device goes away before the second poll leaves.
    int polls = 0;
    probe.connection().setPauseFunction([&](int ms) {
        if (ms == kRequestPauseMs && polls++ == 1) sim->hangUp();
        QThread::msleep(static_cast<unsigned long>(ms));
    });
    ScenarioFigures figures;
    Technician technician(1500);
    QTest::mouseClick(probe.button(Command::ContinuousGet), Qt::LeftButton);

    // Three seconds after the device went; the technician then closes what is open (the polling
    // has stopped by itself).
    QTimer::singleShot(3500, &window, [&] {
        probe.monitorTimer().stop();
        technician.closeAll();
    });
    runEventLoopFor(4s);
    technician.closeAll();
    runEventLoopFor(100ms);

    EXPECT_EQ(technician.boxesSeen(), 1) << "the device gone ends the polling with one box";
    EXPECT_FALSE(probe.monitorTimer().isActive());
    EXPECT_EQ(technician.mostOpenAtOnce(), 1) << technician.texts().join(" | ").toStdString();
    for (const QString& text : technician.texts()) EXPECT_EQ(text, "Error sending!");
    EXPECT_GE(figures.zeroTimerDelay(kEventLoopLimit).count(), 0) << "the event loop did not turn";
}

}  // namespace
}  // namespace ambrel::test
