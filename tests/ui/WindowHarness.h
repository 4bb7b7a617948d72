#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <string_view>

#include "PageFields.h"
#include "Profiles.h"
#include "QtText.h"
#include "RecordingBoxes.h"
#include "TForm1.h"

namespace ambrel::test {

// A shown main window whose message boxes are recorded instead of shown.
class WindowHarness {
public:
    explicit WindowHarness(const BuildProfile& profile = ambrelProfile()) {
        auto boxes = std::make_unique<RecordingBoxes>();
        m_boxes = boxes.get();
        m_window = std::make_unique<TForm1>(profile, std::move(boxes));
        m_window->show();
    }

    TForm1& window() { return *m_window; }
    RecordingBoxes& boxes() { return *m_boxes; }

    QWidget* control(std::string_view name) { return m_window->fields().control(name); }
    QPushButton* button(std::string_view name) { return qobject_cast<QPushButton*>(control(name)); }
    QLineEdit* edit(std::string_view name) { return qobject_cast<QLineEdit*>(control(name)); }
    QComboBox* list(std::string_view name) { return qobject_cast<QComboBox*>(control(name)); }

private:
    std::unique_ptr<TForm1> m_window;
    RecordingBoxes* m_boxes = nullptr;
};

}  // namespace ambrel::test
