// The service history in the window: what the window sees of the controller goes to
// HistoryTools, which records it as a visit; the store is opened once the window is shown.

#include <QMenu>

#include "link/Connection.h"
#include "protocol/ParameterModel.h"
#include "ui/history/HistoryTools.h"
#include "ui/preferences/PreferencesTools.h"
#include "ui/window/LinkStatusBar.h"
#include "ui/window/MainWindow.h"
#include "ui/window/RightPanel.h"

namespace ambrel {

void MainWindow::wireHistory() {
    m_historyTools =
        new HistoryTools(*this, m_fileMenu,
                         {.profile = &m_profile,
                          .shown = [this] { return m_model->shown(); },
                          .apply = [this](const FieldUpdates& updates) { m_model->write(updates); },
                          .showNote = [this](const QString& text) { m_linkStatus->showNote(text); },
                          .bikeList = m_panel->bikeList()});
    for (auto down : {&Connection::linkClosed, &Connection::portGone})
        connect(m_connection, down, m_historyTools, &HistoryTools::linkClosed);
    connect(m_preferences, &PreferencesTools::saved, m_historyTools,
            &HistoryTools::settingsChanged);
}

void MainWindow::startHistory() { m_historyTools->start(); }

}  // namespace ambrel
