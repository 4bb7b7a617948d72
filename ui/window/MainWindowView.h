#pragma once

#include <QString>
#include <functional>

#include "protocol/ControllerView.h"

class QTimer;

namespace ambrel {

class MessageBoxes;
class PageFields;
class ParameterModel;
class RightPanel;

// The protocol layer's view of the main window: the page values (the ParameterModel, which the
// pages show), labels, buttons and boxes and the monitor timer. Holds references only; the window
// owns everything.
class MainWindowView final : public ControllerView {
public:
    using PageSwitcher = std::function<void(Page)>;
    using SampleShown = std::function<void(const TorqueSample&)>;

    // sampleShown runs after every torque sample has been written into its fields.
    MainWindowView(ParameterModel& model, PageFields& fields, RightPanel& panel,
                   MessageBoxes& boxes, QTimer& monitorTimer, PageSwitcher showPage,
                   SampleShown sampleShown);

    void prompt(const std::string& text) override;
    void plainBox(const std::string& text) override;
    void errorBox(const std::string& text) override;

    ParameterSet parameters() const override;
    void fillFields(const FieldUpdates& updates) override;
    void showPageAndFocus(Page page, std::string_view key) override;
    void setCommandsEnabled(std::span<const Command> commands, bool enabled) override;

    void showControllerInfo(const ControllerInfo& info) override;
    void showTorqueSample(const TorqueSample& sample) override;
    void selectSpeedPosition(int position) override;
    void setCommandCaption(Command command, const std::string& caption) override;

    void setMonitorTimer(bool on) override;
    bool monitorTimerActive() const override;

    void controllerReported(const FieldUpdates& values) override;
    void readFlashCompleted() override;
    void entryRefused(const std::string& note) override;

    // What the window follows beyond the widgets: each runs after the view has done its part.
    struct Observers {
        std::function<void(const FieldUpdates&)> controllerReported;
        std::function<void()> readFlashCompleted;
        std::function<void(const ControllerInfo&)> identityShown;
        std::function<void(bool on)> monitorTimerSet;
        std::function<void(const QString& note)> entryRefused;
        // A page and one of its fields brought to the front (a refused write, a failed check).
        std::function<void(Page, std::string_view key)> fieldShown;
    };
    void setObservers(Observers observers);

private:
    ParameterModel& m_model;
    PageFields& m_fields;
    RightPanel& m_panel;
    MessageBoxes& m_boxes;
    QTimer& m_monitorTimer;
    PageSwitcher m_showPage;
    SampleShown m_sampleShown;
    Observers m_observers;
};

}  // namespace ambrel
