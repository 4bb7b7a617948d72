#pragma once

// The About box: a top-level window with two labels and no buttons. It lives for the whole run;
// its close box only hides it.

#include <QWidget>

class QLabel;

namespace ambrel {

// The maker's company name, as the main window's right panel shows it.
inline constexpr char kCompanyName[] = "Kelvor Motor";

class AboutDialog : public QWidget {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // showAboutDialog: shows the box without making it modal and brings it to the front; a box that
    // is already open is raised, never doubled.
    void showInFront();

private:
    QLabel* m_blankLabel;  // carries no text: the box has never had one for it
    QLabel* m_companyLabel;
};

}  // namespace ambrel
