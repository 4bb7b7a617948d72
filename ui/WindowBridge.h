/*
 * Declares the adapter through which code written against ControllerWindow reaches the Qt window:
 * each override converts text to QString or looks controls up by name and forwards to the fields,
 * the right panel, the boxes, the monitor timer or the connection.
 */
#pragma once

#include <functional>

#include "ControllerWindow.h"

class QTimer;

namespace ambrel {

class Connection;
class MessageBoxes;
class PageFields;
class RightPanel;

// The protocol layer's view of the main window: its fields, labels, buttons and boxes, the
// monitor timer and the serial link. Holds references only; the window owns everything.
class WindowBridge final : public ControllerWindow {
public:
    using PageSwitcher = std::function<void(Page)>;

    // Every reference must outlive the bridge; showPage is its only route to changing pages.
    WindowBridge(PageFields& fields, RightPanel& panel, MessageBoxes& boxes, Connection& connection,
                 QTimer& monitorTimer, PageSwitcher showPage);

    void prompt(const std::string& text) override;
    void plainBox(const std::string& text) override;
    void errorBox(const std::string& text) override;

    ParameterSet parameters() const override;
    void fillFields(const FieldUpdates& updates) override;
    void showPageAndFocus(Page page, std::string_view control) override;
    void setButtonsEnabled(std::span<const std::string_view> controls, bool enabled) override;

    void showControllerInfo(const ControllerInfo& info) override;
    void showTqSample(const TqSample& sample) override;
    void selectSpeedPosition(int position) override;
    void setButtonCaption(std::string_view control, const std::string& caption) override;

    void setMonitorTimer(bool on) override;
    bool monitorTimerActive() const override;

    bool send(std::span<const std::uint8_t> bytes) override;
    void pause(int milliseconds) override;
    std::string reopenPort() override;
    void stopScanTimer() override;

private:
    // The name lookup behind every focus, enable, caption, low-battery list and monitor-field
    // call.
    PageFields& m_fields;
    RightPanel& m_panel;
    MessageBoxes& m_boxes;
    Connection& m_connection;
    QTimer& m_monitorTimer;
    PageSwitcher m_showPage;
};

}  // namespace ambrel
