#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <bitset>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "protocol/BlockCodec.h"
#include "protocol/BuildProfile.h"
#include "protocol/Command.h"
#include "protocol/ControllerLink.h"
#include "protocol/ParameterModel.h"
#include "protocol/ResponseDispatcher.h"
#include "protocol/SelectedWrite.h"

class QAction;
class QMainWindow;
class QMenu;

namespace ambrel {

class ReviewDialog;

// "Tools" > "Review Changes…" (Ctrl+R): the dialog of the fields that differ from the controller
// and "Write Selected", run by a SelectedWrite on the window's link and dispatcher. Enabled while
// the controller is connected; Close or a lost port ends a run.
//
// The values are the model's: the list follows its changes, and the run's accepted writes go into
// it.
class ReviewTools final : public QObject,
                          private SelectedWriteListener,
                          private ParameterModel::Listener {
    Q_OBJECT

public:
    // Turns the window's command buttons on or off while a run goes on.
    using CommandSwitch = std::function<void(std::span<const Command>, bool enabled)>;
    // Whether "Continuous Get" polls: its requests would cross the run's.
    using PollingCheck = std::function<bool()>;
    // Whether these values may go out on these pages (a speed above the shop's limit asks
    // first); none: they may.
    using WriteConfirmation = std::function<bool(const ParameterSet&, std::span<const Page>)>;

    // Adds the item to the window's "Tools" menu, made right after `after` when there is none.
    ReviewTools(QMainWindow& window, QMenu* after, ParameterModel& model,
                ResponseDispatcher& dispatcher, ControllerLink& link,
                CommandSwitch setCommandsEnabled, PollingCheck monitorPolling,
                WriteConfirmation confirmWrite = {});
    ~ReviewTools() override;

    QAction* reviewAction() const { return m_action; }
    // Null until first opened.
    ReviewDialog* dialog() const;
    bool running() const { return m_run.running(); }

    void openReview();
    // Lists the changes again, unless a run goes on.
    void refresh();
    // The controller identified itself: pages count as reported from now on.
    void connected();
    // The window's own commands filled these values from the controller, or it accepted them.
    void pagesReported(const FieldUpdates& values);
    // Close, and a device gone while the port was open: a run ends.
    void linkClosed();
    void portGone();

private:
    void writeSelected();
    void notePages(const FieldUpdates& values);

    void line(const std::string& text) override;
    void pageStateChanged(Page page, PageWriteState state) override;
    void fieldFailed(const ParameterField& field) override;
    void controllerReported(const FieldUpdates& values) override;
    void fieldsChanged(std::span<const ParameterField* const> fields) override;
    void awaitingAnswer(int timeoutMs) override;
    void finished(const std::string& endLine, bool verified) override;

    QMainWindow& m_window;
    ParameterModel& m_model;
    ResponseDispatcher& m_dispatcher;
    CommandSwitch m_setCommandsEnabled;
    PollingCheck m_monitorPolling;
    WriteConfirmation m_confirmWrite;
    QAction* m_action;
    QPointer<ReviewDialog> m_dialog;
    QTimer m_answerTimer;
    SelectedWrite m_run;
    std::bitset<kPageCount> m_reported;  // pages the controller reported since connecting
    bool m_connected = false;
};

}  // namespace ambrel
