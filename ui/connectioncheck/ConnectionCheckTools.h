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

private:
    QMainWindow& m_window;
    const BuildProfile& m_profile;
    PortOfWindow m_port;
    QAction* m_action;
    QPointer<ConnectionCheckDialog> m_dialog;
};

}  // namespace ambrel
