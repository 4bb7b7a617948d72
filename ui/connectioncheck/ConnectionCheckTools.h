#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "protocol/BuildProfile.h"

class QAction;
class QMainWindow;
class QMenu;

namespace ambrel {

class ConnectionCheckDialog;

// "Tools" > "Check Connection…" of the main window: the dialog for the port in the Port field,
// built when first opened and kept for the window's life.
class ConnectionCheckTools final : public QObject {
    Q_OBJECT

public:
    struct PortOfWindow {
        std::function<QString()> portText;  // the Port field's text
        std::function<bool()> isOpen;       // the window's link has the port open
        std::function<qint32()> lineSpeed;  // the speed the window's link runs at now
    };

    // Adds the item to the window's "Tools" menu, which is made right after `after` when the
    // window has none yet.
    ConnectionCheckTools(QMainWindow& window, const BuildProfile& profile, QMenu* after,
                         PortOfWindow port);

    QAction* checkAction() const { return m_action; }
    // Null until first opened.
    ConnectionCheckDialog* dialog() const;

    // Shows the dialog and checks the Port field's port.
    void openCheck();
    // The controller answered the window's link, and the window's link is down or starts a new
    // scan: what the check says of a port the window holds.
    void controllerAnswered() { m_controllerAnswered = true; }
    void linkDown() { m_controllerAnswered = false; }

private:
    QMainWindow& m_window;
    const BuildProfile& m_profile;
    PortOfWindow m_port;
    QAction* m_action;
    QPointer<ConnectionCheckDialog> m_dialog;
    bool m_controllerAnswered = false;
};

}  // namespace ambrel
