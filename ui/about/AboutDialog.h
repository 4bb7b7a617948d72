#pragma once

// The About box: a dialog of the main window with two labels and no buttons. Once built it lives
// for the rest of the run; its close box only hides it.

#include <QDialog>

class QLabel;

namespace ambrel {

// The maker's company name, as the main window's right panel shows it.
inline constexpr char kCompanyName[] = "Kelvor Motor";

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // showAboutDialog: shows the box without making it modal and brings it to the front; a box that
    // is already open is raised, never doubled.
    void showInFront();

protected:
    // Escape hides the box, as its close box does; other keys do what they do in a plain window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_blankLabel;  // carries no text: the box has never had one for it
    QLabel* m_companyLabel;
};

}  // namespace ambrel
