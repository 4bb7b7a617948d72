#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <string_view>

#include "MainWindow.h"
#include "ObjectNames.h"
#include "PageFields.h"
#include "Profiles.h"
#include "QtText.h"
#include "RecordingBoxes.h"
#include "RightPanel.h"

namespace ambrel::test {

// A shown main window whose message boxes are recorded instead of shown.
class WindowHarness {
public:
    explicit WindowHarness(const BuildProfile& profile = ambrelProfile()) {
        auto boxes = std::make_unique<RecordingBoxes>();
        m_boxes = boxes.get();
        m_window = std::make_unique<MainWindow>(profile, std::move(boxes));
        m_window->show();
    }

    MainWindow& window() { return *m_window; }
    RecordingBoxes& boxes() { return *m_boxes; }

    // A parameter field; nullptr when the program lacks its page.
    QWidget* control(Page page, std::string_view key) {
        return m_window->fields().widget(page, key);
    }
    QLineEdit* edit(Page page, std::string_view key) {
        return qobject_cast<QLineEdit*>(control(page, key));
    }
    QComboBox* list(Page page, std::string_view key) {
        return qobject_cast<QComboBox*>(control(page, key));
    }
    QPushButton* button(Command command) { return m_window->button(command); }
    QLineEdit* reading(TorqueReading reading) { return m_window->fields().reading(reading); }
    QComboBox* portList() { return m_window->rightPanel()->portList(); }
    QComboBox* speedList() { return m_window->rightPanel()->speedList(); }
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
