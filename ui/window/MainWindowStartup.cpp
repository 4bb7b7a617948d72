// The main window's state after start-up: what the window shows and enables before the
// technician first acts, and the port list filled right after the first paint.

#include <QComboBox>
#include <algorithm>
#include <iterator>

#include "files/ParameterFile.h"
#include "link/Connection.h"
#include "link/PortList.h"
#include "protocol/CommandButtons.h"
#include "protocol/ParameterModel.h"
#include "ui/common/QtText.h"
#include "ui/window/MainWindow.h"
#include "ui/window/MainWindowView.h"
#include "ui/window/PageFields.h"
#include "ui/window/RightPanel.h"

namespace ambrel {

namespace {

// The lists the start-up empties and fills from the parameter map.
constexpr std::string_view kStartupLists[] = {"WD", "SMM"};

}  // namespace

void MainWindow::applyStartupState() {
    showPage(m_profile.startPage);

    m_portListDue = true;
    update();
    m_panel->speedList()->setCurrentIndex(0);

    // Their items are the map's; nothing is selected and nothing shows.
    FieldUpdates emptied;
    for (std::string_view key : kStartupLists)
        emptied.emplace_back(findField(Page::Basic, key), FieldValue{"", -1});
    m_model->write(emptied);

    m_view->setCommandsEnabled(startupDisableGroup(0), false);
    m_connection->stopScan();
    m_monitorTimer.stop();
    // The port stays closed: the link has not been opened yet.
    const FieldUpdates stored =
        m_profile.readsStartupFile ? readStartupFile(m_profile) : FieldUpdates{};
    fillPage(stored, Page::Basic);
    m_view->setCommandsEnabled(startupDisableGroup(1), false);
    fillPage(stored, Page::PedalAssist);
    m_view->setCommandsEnabled(startupDisableGroup(2), false);
    fillPage(stored, Page::ThrottleHandle);
    m_view->setCommandsEnabled(startupDisableGroup(3), false);
}

void MainWindow::listPorts() {
    QComboBox* ports = m_panel->portList();
    ports->clear();
    ports->addItems(availablePorts());
    ports->setCurrentIndex(ports->count() > 0 ? 0 : -1);
    m_portsListed = true;
    // The service history's store is opened once the window is on the screen.
    QMetaObject::invokeMethod(
        this, [this] { startHistory(); }, Qt::QueuedConnection);
}

void MainWindow::fillPage(const FieldUpdates& stored, Page page) {
    FieldUpdates updates;
    std::copy_if(stored.begin(), stored.end(), std::back_inserter(updates),
                 [page](const auto& update) { return update.first->page == page; });
    m_model->write(updates);
}

}  // namespace ambrel
