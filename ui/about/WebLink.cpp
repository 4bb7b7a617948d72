#include "ui/about/WebLink.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace ambrel {

QString webAddressLabelText() {
    return QString::fromLatin1(WebAddress.data(), qsizetype(WebAddress.size()));
}

QUrl webAddressUrl() {
    return QUrl(QStringLiteral("http://") + webAddressLabelText(), QUrl::StrictMode);
}

bool openInDefaultBrowser(const QUrl& url) {
    if (url.scheme().isEmpty())
        return QDesktopServices::openUrl(QUrl::fromUserInput(url.toString()));
    return QDesktopServices::openUrl(url);
}

WebLink::WebLink(const BuildProfile& profile, MessageBoxes& boxes, BrowserOpener opener)
    : m_style(profile.webLink), m_boxes(boxes), m_opener(std::move(opener)) {}

void WebLink::openWebAddress(const QString& labelText) const {
    switch (m_style) {
        case WebLinkStyle::ShellOpen:
            // The shell's answer is deliberately ignored: a desktop without a browser changes
            // nothing.
            m_opener(webAddressUrl());
            return;
        case WebLinkStyle::BrowserAutomation: {
            // TolerantMode keeps the text exactly as written: a bare host stays a scheme-less
            // address.
            const QUrl address(labelText, QUrl::TolerantMode);
            if (!m_opener(address))
                m_boxes.error(QCoreApplication::translate(
                                  "WebLink", "No web browser could be started to open %1")
                                  .arg(labelText));
            return;
        }
    }
}

}  // namespace ambrel
