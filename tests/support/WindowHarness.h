#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string_view>

#include "protocol/Profiles.h"
#include "tests/support/RecordingBoxes.h"
#include "ui/common/ObjectNames.h"
#include "ui/common/QtText.h"
#include "ui/window/MainWindow.h"
#include "ui/window/PageFields.h"
#include "ui/window/RightPanel.h"
#include "ui/window/WindowProbe.h"

namespace ambrel::test {

// A shown main window, its start-up finished, whose message boxes are recorded instead of shown.
class WindowHarness {
public:
    explicit WindowHarness(const BuildProfile& profile = ambrelProfile()) {
        auto boxes = std::make_unique<RecordingBoxes>();
        m_boxes = boxes.get();
        m_window = std::make_unique<MainWindow>(profile, std::move(boxes));
        m_window->show();
        // The port list is filled right after the first paint: a technician never sees the
        // window before that.
        if (!QTest::qWaitFor([this] { return probe().portsListed(); }, 5000))
            qWarning("WindowHarness: the port list was not filled within 5 s of showing");
    }

    MainWindow& window() { return *m_window; }
    WindowProbe probe() { return WindowProbe(*m_window); }
    RecordingBoxes& boxes() { return *m_boxes; }

    // A parameter field; nullptr when the program lacks its page.
    QWidget* control(Page page, std::string_view key) { return probe().fields().widget(page, key); }
    QLineEdit* edit(Page page, std::string_view key) {
        return qobject_cast<QLineEdit*>(control(page, key));
    }
    QComboBox* list(Page page, std::string_view key) {
        return qobject_cast<QComboBox*>(control(page, key));
    }
    QPushButton* button(Command command) { return probe().button(command); }
    QLineEdit* reading(TorqueReading reading) { return probe().fields().reading(reading); }
    QComboBox* portList() { return probe().rightPanel()->portList(); }
    QComboBox* speedList() { return probe().rightPanel()->speedList(); }
    // Any other named widget of the window; nullptr when absent.
    template <typename T = QWidget>
    T* named(NamedWidget widget) {
        return m_window->findChild<T*>(objectName(widget));
    }

private:
    std::unique_ptr<MainWindow> m_window;
    RecordingBoxes* m_boxes = nullptr;
};

}  // namespace ambrel::test
