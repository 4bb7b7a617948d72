#pragma once

// "Write Selected": sends the blocks of a plan one after the other, then reads every answered page
// back and compares it with what went out. Requests go out through the send operations (50 ms
// pause first); the answers come from the dispatcher, which hands them here while the run lasts
// (routing, checksums and the reopened port as for the window's commands) instead of filling the
// pages or opening boxes. Everything the technician should see goes to a listener as lines and
// page states; the values the controller holds afterwards are reported to it as well.
//
// A refused block stops the writing: the pages after it are not sent, the answered ones are still
// read back. A damaged or missing answer, a port that refuses a request or does not reopen, and
// stop() end the run at once.

#include <optional>
#include <string>
#include <vector>

#include "protocol/AnswerTaker.h"
#include "protocol/ControllerLink.h"
#include "protocol/ResponseDispatcher.h"
#include "protocol/SelectedWritePlan.h"
#include "protocol/SendOperations.h"

namespace ambrel {

enum class PageWriteState {
    Waiting,     // not sent yet
    Writing,     // the block went out; its acknowledgement is awaited
    Written,     // the controller accepted the block
    Refused,     // the controller refused a field of it (or answered no block length)
    NotWritten,  // not sent: the run stopped before it
    Verifying,   // read back; the response is awaited
    Verified,    // read back and equal to what went out
    NotTaken,    // read back, and some field holds another value than went out
};

// "Limited Current did not take: sent 21, the controller holds 20": a field that was read back
// otherwise than it was sent, by its plain name. held is empty when the read-back lacks it.
std::string notTakenText(const ParameterField& field, const std::string& sent,
                         const std::string& held);

class SelectedWriteListener {
public:
    virtual ~SelectedWriteListener() = default;
    // A line for the technician, in the order things happen.
    virtual void line(const std::string& text) = 0;
    virtual void pageStateChanged(Page page, PageWriteState state) = 0;
    // A field the controller refused, or one that did not take.
    virtual void fieldFailed(const ParameterField& field) = 0;
    // The controller holds these values now: a block it accepted, or one read back.
    virtual void controllerReported(const FieldUpdates& values) = 0;
    // A request went out; answerMissing() is due if nothing answers it within this time.
    virtual void awaitingAnswer(int timeoutMs) = 0;
    // The run is over and the dispatcher has its answers back. The end line is also the last
    // line(); verified: every chosen change was written and read back as sent.
    virtual void finished(const std::string& endLine, bool verified) = 0;
};

class SelectedWrite final : private AnswerTaker {
public:
    static constexpr int kAnswerTimeoutMs = 2000;

    SelectedWrite(ControllerLink& link, ResponseDispatcher& dispatcher,
                  SelectedWriteListener& listener);
    ~SelectedWrite() override;
    SelectedWrite(const SelectedWrite&) = delete;
    SelectedWrite& operator=(const SelectedWrite&) = delete;

    // Starts sending a plan without problems. Nothing happens while a run is going on.
    void start(SelectedWritePlan plan);
    bool running() const { return m_phase != Phase::Idle; }
    // Ends a running run with the reason as its first words: "The port was closed." Nothing more
    // is sent, and a late answer is ignored.
    void stop(const std::string& reason);
    // The awaited answer did not come in time.
    void answerMissing();

private:
    enum class Phase { Idle, Writing, Reading };

    void blockRead(Page page, const FieldUpdates& values) override;
    void blockAcknowledged(Page page, int status) override;
    void answerDamaged(Page page, const std::string& message) override;
    void portNotReopened(const std::string& error) override;

    void writeNext();
    void readNext();
    // After a request was handed to the link: false when the port refused it (the run has ended
    // then).
    bool sent(SendOutcome outcome);
    // Whether an answer belongs to the awaited request; ends the run when it does not.
    bool expected(Page page);
    void setState(std::size_t index, PageWriteState state);
    void finish(const std::string& endLine, bool allVerified);
    // Whether a chosen change of the page at index was read back as it went out.
    bool changeVerified(std::size_t index, const ParameterField& field) const;
    bool verified() const;
    std::string verificationLine() const;
    std::string stopLine(const std::string& reason) const;

    ControllerLink& m_link;
    ResponseDispatcher& m_dispatcher;
    SelectedWriteListener& m_listener;
    SelectedWritePlan m_plan;
    std::vector<PageWriteState> m_states;
    std::vector<const ParameterField*> m_notTaken;  // fields read back unlike what went out
    std::vector<std::size_t> m_answered;            // pages whose block was answered, to read back
    std::size_t m_current = 0;                      // index into m_plan.pages or m_answered
    Phase m_phase = Phase::Idle;
    bool m_awaiting = false;  // a request of the run is out and unanswered
};

}  // namespace ambrel
