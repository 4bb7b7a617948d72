#pragma once

#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "BlockCodec.h"
#include "BuildProfile.h"
#include "MessageBoxes.h"

class QAction;
class QTabWidget;

namespace ambrel {

class Connection;
class DigitFilter;
class PageCommands;
class PageFields;
class ResponseDispatcher;
class RightPanel;
class TForm3;
class TForm4;
class TForm5;
class WebLink;
class WindowBridge;

// The main window: the parameter pages, the link controls, the controller's identity, the menu.
// It owns the serial link, both timers, the page fields (the only store of the parameter values)
// and the three secondary windows for the whole run. What differs between the two programs comes
// from the profile.
class TForm1 final : public QMainWindow {
    Q_OBJECT

public:
    // boxes: where the window's message boxes go; modal QMessageBoxes when null.
    explicit TForm1(const BuildProfile& profile, std::unique_ptr<MessageBoxes> boxes = nullptr,
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // Start-up, run once when the window is first shown.
    void FormShow();
    void BitBtn1Click();          // "Connect"
    void BitBtn11Click();         // "Close"
    void TabbedNotebook1Click();  // a page change by the user: the pending operation is given up
    void Save1Click();
    void Load1Click();
    void Help1Click();
    void Label3Click();

    const BuildProfile& profile() const { return m_profile; }
    MessageBoxes& boxes() { return *m_boxes; }
    PageFields& fields() { return *m_fields; }
    Connection& connection() { return *m_connection; }
    ResponseDispatcher& dispatcher() { return *m_dispatcher; }
    PageCommands& commands() { return *m_commands; }
    QTabWidget* notebook() const { return m_notebook; }
    RightPanel* rightPanel() const { return m_panel; }
    QTimer& timer2() { return m_timer2; }
    TForm3* aboutBox() const { return m_form3; }
    TForm4* saveDialog() const { return m_form4; }
    TForm5* loadDialog() const { return m_form5; }

    // Brings a page to the front from code; not a page change by the user.
    void showPage(Page page);
    // The notebook's tab of a page, -1 when the program has no such page.
    int tabOf(Page page) const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    QWidget* buildContent();
    void wireButtons();
    // The pages' values stored in "system.el" beside the executable, in file order.
    FieldUpdates readStartupFile() const;
    // Writes the stored values of one page, in file order.
    void fillPage(const FieldUpdates& stored, Page page);

    const BuildProfile& m_profile;
    std::unique_ptr<MessageBoxes> m_boxes;
    DigitFilter* m_digitFilter;
    QTabWidget* m_notebook = nullptr;
    RightPanel* m_panel = nullptr;
    QWidget* m_content = nullptr;
    QTimer m_timer2;
    std::unique_ptr<PageFields> m_fields;
    Connection* m_connection;
    std::unique_ptr<WindowBridge> m_bridge;
    std::unique_ptr<ResponseDispatcher> m_dispatcher;
    std::unique_ptr<PageCommands> m_commands;
    std::unique_ptr<WebLink> m_webLink;
    TForm3* m_form3 = nullptr;
    TForm4* m_form4 = nullptr;
    TForm5* m_form5 = nullptr;
    bool m_shown = false;
    bool m_pageChangeInCode = false;
};

}  // namespace ambrel
