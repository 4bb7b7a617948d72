/*
 * Checks the address label's text and the URL built from it, and how a click is passed to an
 * injected browser opener. The current profile adds the http scheme and ignores the opener's
 * answer. The legacy profile passes the label text as it stands and reports a browser that fails
 * to start through the message boxes.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QUrl>

#include "protocol/Profiles.h"
#include "tests/support/DialogTestBoxes.h"
#include "ui/about/WebLink.h"

namespace ambrel::test {
namespace {

// Stands in for the browser: it records every URL it is handed and answers with succeeds.
struct OpenerRecord {
    QList<QUrl> urls;
    bool succeeds = true;

    // The returned opener captures this, so the record must outlive any link using it; each test
    // declares it before the link.
    BrowserOpener opener() {
        return [this](const QUrl& url) {
            urls << url;
            return succeeds;
        };
    }
};

TEST(WebLink, labelShowsTheHostAndTheLinkIsThatHostOverTheWebScheme) {
    // The label shows WebAddress read as Latin-1 and carries no scheme.
    EXPECT_EQ(webAddressLabelText(), QString::fromLatin1(WebAddress.data(), WebAddress.size()));
    EXPECT_FALSE(webAddressLabelText().contains("://"));
    const QUrl url = webAddressUrl();
    EXPECT_EQ(url.scheme(), "http");
    EXPECT_EQ(url.host(), webAddressLabelText());
    EXPECT_TRUE(url.path().isEmpty());
    // Never a stranger's site: a reserved example domain.
    EXPECT_TRUE(url.host().endsWith("example.com"));
}

TEST(WebLink, clickHandsExactlyTheWebPageToTheShellAndIgnoresItsAnswer) {
    // With either answer from the opener, exactly one URL is handed over and no box is shown.
    for (const bool succeeds : {true, false}) {
        test::DialogTestBoxes boxes;
        OpenerRecord record;
        record.succeeds = succeeds;
        const WebLink link(ambrelProfile(), boxes, record.opener());
        link.openWebAddress(webAddressLabelText());
        ASSERT_EQ(record.urls.size(), 1);
        EXPECT_EQ(record.urls[0].toString(), "http://" + webAddressLabelText());
        EXPECT_EQ(boxes.total(), 0);
    }
}

// Under the legacy profile, each click passes the label text unchanged, with no scheme added.
TEST(WebLink, legacyClickHandsTheLabelTextUnchangedWithoutScheme) {
    test::DialogTestBoxes boxes;
    OpenerRecord record;
    const WebLink link(legacyProfile(), boxes, record.opener());
    link.openWebAddress(webAddressLabelText());
    link.openWebAddress(webAddressLabelText());
    ASSERT_EQ(record.urls.size(), 2);  // every click is a navigation of its own
    for (const QUrl& url : record.urls) {
        EXPECT_EQ(url.toString(), webAddressLabelText());
        EXPECT_TRUE(url.scheme().isEmpty());
    }
    EXPECT_EQ(boxes.total(), 0);
}

// Under the legacy profile, a failed start gives exactly one error box, and that box names the
// address.
TEST(WebLink, legacyClickReportsABrowserThatCannotBeStarted) {
    test::DialogTestBoxes boxes;
    OpenerRecord record;
    record.succeeds = false;
    const WebLink link(legacyProfile(), boxes, record.opener());
    link.openWebAddress(webAddressLabelText());
    EXPECT_EQ(record.urls.size(), 1);
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors[0].contains(webAddressLabelText()));
    EXPECT_EQ(boxes.total(), 1);
}

}  // namespace
}  // namespace ambrel::test
