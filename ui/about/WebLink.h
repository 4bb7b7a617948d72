#pragma once

// The maker's web address and what a click on the main window's web-address label does.

#include <QString>
#include <QUrl>
#include <functional>
#include <string_view>

#include "protocol/BuildProfile.h"
#include "ui/common/MessageBoxes.h"

namespace ambrel {

// The host the label shows. A reserved example domain, so the link never sends anyone to a
// stranger's site.
inline constexpr std::string_view WebAddress = "www.example.com";

// The label's text: the host without a scheme.
QString webAddressLabelText();
// The page a click opens with the shell: the host with the web scheme and no path.
QUrl webAddressUrl();

// Hands an address to the desktop's web browser; false when no browser took it.
using BrowserOpener = std::function<bool(const QUrl&)>;

// The desktop's default browser. An address without a scheme is taken the way a browser's address
// bar takes it ("www.example.com" is a web page), which is what a browser asked to navigate to the
// bare host does.
bool openInDefaultBrowser(const QUrl& url);

class WebLink {
public:
    WebLink(const BuildProfile& profile, MessageBoxes& boxes,
            BrowserOpener opener = openInDefaultBrowser);

    // openWebAddress. ShellOpen: opens webAddressUrl() and does not look at the result.
    // BrowserAutomation: hands labelText over unchanged, without a scheme; a browser that cannot
    // be started is reported in the error box. Nothing else changes either way.
    void openWebAddress(const QString& labelText) const;

private:
    WebLinkStyle m_style;
    MessageBoxes& m_boxes;
    BrowserOpener m_opener;
};

}  // namespace ambrel
