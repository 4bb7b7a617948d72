// Every window the menus open, in the pseudo-language (every text 40 % longer, accented, in
// brackets) and in German, on a 1366x720 screen with the desktop's font and at 1.5 times: it
// fits, no label or button is cut short (an elided label keeps its whole text in its tooltip and
// accessible name), and in the pseudo-language no text is left without brackets, that is none
// that never passed through translation.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QTabBar>
#include <memory>

#include "tests/support/MenuWalk.h"
#include "tests/support/ScaledApplicationFont.h"
#include "tests/support/WindowHarness.h"
#include "tests/translations/InstalledLanguage.h"
#include "ui/common/ElidedLabel.h"

namespace ambrel::test {
namespace {

// The available screen size the primary screen must report; every window's minimum and final size
// is measured against it.
constexpr QSize kUsableScreen(1366, 720);
// Room kept for the title bar, so a window's height must fit in 720 − 40 = 680 pixels.
constexpr int kTitleBar = 40;

// Removes mnemonic ampersands but keeps a literal one: "&&" is parked as \x01, each single '&' is
// dropped, then \x01 turns back into '&'. For example, "Save && &Quit" becomes "Save \x01 &Quit",
// then "Save \x01 Quit", then "Save & Quit".
QString withoutAccelerator(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Texts that are the program's identity or data, not its words: the maker and version lines
// and the web address of the right panel, the values and items of the fields.
bool isIdentity(const QWidget* widget) {
    // The list is built once, on the first call. Only widgets whose object name matches one of
    // these three exactly are exempt.
    static const QStringList identity{objectName(NamedWidget::MakerLabel),
                                      objectName(NamedWidget::VersionLabel),
                                      objectName(NamedWidget::WebLabel)};
    return identity.contains(widget->objectName());
}

// Qt's own dialogs and standard buttons ("Cancel", "Close") speak Qt's catalogue, which has no
// pseudo-language; in German they are Qt's German.
bool isQtsOwn(const QWidget* widget) {
    // A widget anywhere inside a file dialog counts as Qt's own, found by walking up its parents.
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<const QFileDialog*>(w)) return true;
    // A button counts only when its direct parent is a button box that reports it as a standard
    // button. A custom button added to a box gives NoButton and is still checked. The const_cast
    // is there because standardButton takes a non-const pointer.
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        if (auto* box = qobject_cast<const QDialogButtonBox*>(button->parentWidget()))
            return box->standardButton(const_cast<QAbstractButton*>(button)) !=
                   QDialogButtonBox::NoButton;
    return false;
}

// A text with no letter, such as a number, punctuation or an empty string, cannot show whether it
// was translated, so it is never reported.
bool hasLetters(const QString& text) {
    for (QChar c : text)
        if (c.isLetter()) return true;
    return false;
}

// Collects what is found in every window for one font factor; both lists are deduplicated before
// they are reported.
struct Findings {
    QStringList clipped;
    QStringList untranslated;
};

// Checks one window. Every text shown goes through the translation check. Plain one-line labels
// are measured against their contents width, and buttons against their minimum size hint.
void look(QWidget& window, bool pseudo, Findings& found) {
    const QString where = window.objectName() + QStringLiteral(": ");
    auto shown = [&](const QString& text, const QWidget* widget) {
        // A text counts as untranslated only when all five conditions hold: pseudo mode, at least
        // one letter, no '[', not identity text, and not Qt's own.
        if (pseudo && hasLetters(text) && !text.contains(QLatin1Char('[')) && !isIdentity(widget) &&
            !isQtsOwn(widget))
            found.untranslated << where + text;
    };
    shown(window.windowTitle(), &window);
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // Labels hidden within the window and rich-text labels are skipped for both checks.
        if (!label->isVisibleTo(&window) || label->textFormat() == Qt::RichText) continue;
        // For an elided label, text() is the whole text. Eliding is accepted only if the tooltip
        // and the accessible name both hold that whole text.
        if (auto* elided = qobject_cast<ElidedLabel*>(label)) {
            const QString whole = elided->text();
            shown(whole, label);
            if (elided->isElided() &&
                (label->toolTip() != whole || label->accessibleName() != whole))
                found.clipped << where + whole + QStringLiteral(" (elided, whole text missing)");
            continue;
        }
        const QString text = withoutAccelerator(label->text());
        shown(text, label);
        // Wrapped or multi-line labels are not width-checked, because a single horizontalAdvance
        // cannot measure text spread over several lines.
        if (label->wordWrap() || text.contains(QLatin1Char('\n'))) continue;
        if (label->fontMetrics().horizontalAdvance(text) > label->contentsRect().width())
            found.clipped << where + text;
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window) || button->text().isEmpty()) continue;
        const QString text = withoutAccelerator(button->text());
        shown(text, button);
        if (button->width() < button->minimumSizeHint().width()) found.clipped << where + text;
    }
    for (QGroupBox* group : window.findChildren<QGroupBox*>())
        if (group->isVisibleTo(&window)) shown(group->title(), group);
    // Tab texts get only the translation check; their width is not measured.
    for (QTabBar* tabs : window.findChildren<QTabBar*>())
        for (int i = 0; i < tabs->count(); ++i) shown(tabs->tabText(i), tabs);
}

// Recurses into submenus. The raw text is checked with its ampersands, which change neither its
// letters nor its '['. Unlike the window check, there are no identity or Qt exemptions here.
void walkMenus(const QList<QAction*>& items, bool pseudo, Findings& found) {
    for (QAction* item : items) {
        if (item->isSeparator()) continue;
        if (pseudo && hasLetters(item->text()) && !item->text().contains(QLatin1Char('[')))
            found.untranslated << QStringLiteral("menu: ") + item->text();
        if (QMenu* menu = item->menu()) walkMenus(menu->actions(), pseudo, found);
    }
}

// A top-level widget with the exact name wins even if it comes later in the list. Otherwise the
// result is the first matching descendant, taken from the earliest top-level that has one, which
// is how widgets nested in another window are found.
QWidget* findWindow(const QString& objectName) {
    QWidget* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == objectName)
            window = top;
        else if (!window)
            window = top->findChild<QWidget*>(objectName);
    }
    return window;
}

class TranslatedWindows : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslatedWindows, fitA1366x720ScreenUncutAndTranslated) {
    // Test mode points the standard locations at test folders, so windows that read or write files
    // leave the user's own untouched.
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_EQ(QApplication::primaryScreen()->availableGeometry().size(), kUsableScreen)
        << "run with the screen of screen-1366x720.json";
    const QString language = QString::fromLatin1(GetParam());
    // Only the pseudo-language gets the untranslated check; German is checked for fit and clipping
    // only.
    const bool pseudo = language == QLatin1String("pseudo");
    const InstalledLanguage installed(language);
    ASSERT_TRUE(installed.loaded())
        << "no ambrel_" << GetParam() << ".qm in " << AMBREL_TRANSLATIONS_DIR;

    const std::vector<NamedWidget> windows{
        NamedWidget::MainWindow,          NamedWidget::AboutDialog,
        NamedWidget::SaveDialog,          NamedWidget::LoadDialog,
        NamedWidget::RestoreBackupDialog, NamedWidget::ConnectionCheckDialog,
        NamedWidget::FieldHelpDock,       NamedWidget::TorqueChartDialog,
        NamedWidget::PreferencesDialog,
    };
    // Each factor builds a fresh harness while the scaled font is in effect, so every window is
    // laid out in that font.
    for (const double factor : {1.0, 1.5}) {
        SCOPED_TRACE(::testing::Message() << "font x" << factor);
        const ScaledApplicationFont font(factor);
        WindowHarness h(ambrelProfile());
        Findings found;
        walkMenus(h.window().menuBar()->actions(), pseudo, found);
        // Triggering every menu item opens every window before it is looked up; processing events
        // lets them appear.
        triggerEveryItem(h.window().menuBar()->actions());
        QApplication::processEvents();
        for (const NamedWidget name : windows) {
            const QString objectName = ambrel::objectName(name);
            SCOPED_TRACE(objectName.toStdString());
            QWidget* window = findWindow(objectName);
            ASSERT_NE(window, nullptr);
            // A dock is floated so that it is sized and measured as a window of its own.
            if (auto* dock = qobject_cast<QDockWidget*>(window)) dock->setFloating(true);
            // The layout is activated so the size hints reflect the translated texts and the
            // current font.
            if (window->layout()) window->layout()->activate();
            // The binding minimum is the larger of the hint and any explicit minimum. It must fit
            // within 1366 × 680.
            const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
            EXPECT_LE(minimum.width(), kUsableScreen.width());
            EXPECT_LE(minimum.height(), kUsableScreen.height() - kTitleBar);
            // The window as the screen lets it be: its own size, at most the screen.
            window->resize(window->sizeHint().expandedTo(minimum).boundedTo(kUsableScreen -
                                                                            QSize(0, kTitleBar)));
            // Lets the resize and relayout take effect before label and button widths are
            // measured.
            QApplication::processEvents();
            look(*window, pseudo, found);
        }
        found.clipped.removeDuplicates();
        found.untranslated.removeDuplicates();
        EXPECT_TRUE(found.clipped.isEmpty()) << "cut short:\n"
                                             << found.clipped.join('\n').toStdString();
        EXPECT_TRUE(found.untranslated.isEmpty()) << "not translated:\n"
                                                  << found.untranslated.join('\n').toStdString();
    }
}

// The generator names each instance after its parameter, "pseudo" or "de".
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindows, ::testing::Values("pseudo", "de"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace ambrel::test
