/*
 * Adds "Check Connection…" to the window's Tools menu and, on each use, brings the one dialog to
 * the front and starts a check of the port the window's Port field names.
 */
#include "ui/connectioncheck/ConnectionCheckTools.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "ui/common/ObjectNames.h"
#include "ui/common/ShowInFront.h"
#include "ui/common/ToolsMenu.h"
#include "ui/connectioncheck/ConnectionCheckDialog.h"

namespace ambrel {

ConnectionCheckTools::ConnectionCheckTools(QMainWindow& window, const BuildProfile& profile,
                                           QMenu* after, PortOfWindow port)
    : QObject(&window), m_window(window), m_profile(profile), m_port(std::move(port)) {
    m_action =
        toolsMenu(window, after)
            ->addAction(QCoreApplication::translate("ConnectionCheckTools", "Check C&onnection…"),
                        this, &ConnectionCheckTools::openCheck);
    m_action->setObjectName(ambrel::objectName(NamedWidget::CheckConnectionAction));
}

ConnectionCheckDialog* ConnectionCheckTools::dialog() const { return m_dialog; }

void ConnectionCheckTools::openCheck() {
    // The dialog belongs to the window, so it is kept between uses; the QPointer turns null if it
    // is destroyed, and the next use builds a new one.
    if (!m_dialog) m_dialog = new ConnectionCheckDialog(m_profile, &m_window);
    showInFront(*m_dialog);
    const bool held = m_port.isOpen();
    // A speed is passed only when the window holds the port and a controller has answered since
    // the last linkDown; otherwise 0.
    m_dialog->check(m_port.portText(), held, held && m_controllerAnswered ? m_port.lineSpeed() : 0);
}

}  // namespace ambrel
