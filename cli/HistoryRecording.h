#pragma once

// ambrel-cli's part of the service history: the store the settings or AMBREL_HISTORY name, and
// the visit a command records (Connect to the end of the command) with its reads, writes and
// reports. A history that cannot be used costs a warning, never the command.

#include <QString>
#include <memory>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Messages.h"
#include "history/HistoryRecorder.h"
#include "history/HistoryStore.h"
#include "protocol/BuildProfile.h"
#include "protocol/ControllerResponses.h"
#include "protocol/ParameterSet.h"

namespace ambrel::cli {

// The program whose settings ambrel-cli reads ("Ambrel", "Ambrel-legacy").
QString settingsProgram(const BuildProfile& profile);

// The store for reading the history, with the backups folder imported once; null and the
// message when it cannot be used.
struct OpenedHistory {
    std::unique_ptr<history::HistoryStore> store;
    QString error;
};
OpenedHistory openHistory(const BuildProfile& profile, const Messages& messages);

class VisitRecording {
public:
    VisitRecording(const CommandLine& line, const BuildProfile& profile, const Messages& messages);
    // Ends the visit, if one was begun.
    ~VisitRecording();
    VisitRecording(const VisitRecording&) = delete;
    VisitRecording& operator=(const VisitRecording&) = delete;

    void begin(const ControllerInfo& info, const QString& device, int speed,
               const QString& technician = {});
    void read(const ParameterSet& values, const std::vector<Page>& pages, const QString& what);
    // answer: "accepted", "refused KEY" or "no answer".
    void write(Page page, const ParameterSet& before, const ParameterSet& after,
               const QString& answer, const ParameterSet* readBack = nullptr);
    void report(const QString& file);
    // A remark of the command's own (a speed written above the bike class's limit, a sensor
    // check's result).
    void note(const QString& text);

    // The bike's values as last seen in the history, for a write's "before"; a field the history
    // has not seen is empty (not known), never the window's start-up value, which the controller
    // need not hold.
    ParameterSet lastSeen() const;

private:
    void add(history::Event event);
    void check(const history::Status& status);

    const CommandLine& m_line;
    const BuildProfile& m_profile;
    const Messages& m_messages;
    std::unique_ptr<history::HistoryRecorder> m_recorder;
    QString m_uid;
    int m_sequence = 0;
    bool m_warned = false;
};

}  // namespace ambrel::cli
