#pragma once

#include <QDialog>
#include <QList>

#include "ui/preferences/PreferencesPage.h"

class QTabWidget;
class QLabel;

namespace ambrel {

// "Preferences": one tab per page, OK to keep every page's settings, Cancel to keep none.
class PreferencesDialog final : public QDialog {
    Q_OBJECT

public:
    PreferencesDialog(const QList<PreferencesPageFactory>& pages, QWidget* parent);

    const QList<PreferencesPage*>& pages() const { return m_pages; }
    QTabWidget* tabs() const { return m_tabs; }
    // Shows every page's settings as they are kept now.
    void loadPages();

    void accept() override;

signals:
    // The pages' settings were kept.
    void saved();

private:
    QTabWidget* m_tabs;
    QLabel* m_problem;
    QList<PreferencesPage*> m_pages;
};

}  // namespace ambrel
