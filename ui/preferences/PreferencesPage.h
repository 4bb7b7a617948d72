#pragma once

// One page of the Preferences dialog. A part of the program that keeps settings of its own adds
// its page by handing a factory to PreferencesTools; the dialog knows nothing of what a page holds.

#include <QString>
#include <QWidget>
#include <functional>

namespace ambrel {

class PreferencesPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The tab's text, with its mnemonic ("&Service History").
    virtual QString title() const = 0;
    // Shows the settings as they are kept now; called each time the dialog opens.
    virtual void load() = 0;
    // Keeps what the page shows. Returns what could not be kept, for a message that keeps the
    // dialog open on this page; empty when everything was kept.
    virtual QString save() = 0;
};

using PreferencesPageFactory = std::function<PreferencesPage*(QWidget* parent)>;

}  // namespace ambrel
