#pragma once

#include <QList>
#include <QObject>

#include "ui/preferences/PreferencesPage.h"

class QAction;
class QMenu;
class QWidget;

namespace ambrel {

class PreferencesDialog;

// "Edit" > "Preferences…": the dialog of the pages handed in, built when first opened.
class PreferencesTools final : public QObject {
    Q_OBJECT

public:
    // Adds the item at the end of the menu; the dialog's parent is window.
    PreferencesTools(QWidget& window, QMenu* editMenu, QList<PreferencesPageFactory> pages);

    // A part adds its page; before the dialog is first opened.
    void addPage(PreferencesPageFactory page) { m_pages << std::move(page); }

    QAction* preferencesAction() const { return m_action; }
    // Null until first opened.
    PreferencesDialog* dialog() const { return m_dialog; }
    void openPreferences();

signals:
    // The settings of the dialog's pages were kept.
    void saved();

private:
    QWidget& m_window;
    QList<PreferencesPageFactory> m_pages;
    QAction* m_action = nullptr;
    PreferencesDialog* m_dialog = nullptr;
};

}  // namespace ambrel
