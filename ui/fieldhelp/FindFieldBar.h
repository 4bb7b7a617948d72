#pragma once

// The search field "Find field" at the right end of the window's menu bar, where it takes no room
// from the pages: typing lists the matching fields of every page under it; Enter (on the match
// chosen with the arrow keys, else the first) or a click on a match chooses it; Escape leaves the
// search. Built when first asked for.

#include <QWidget>
#include <functional>
#include <vector>

#include "protocol/ParameterMap.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMainWindow;

namespace ambrel {

class FindFieldBar final : public QWidget {
    Q_OBJECT

public:
    // The fields that match a search text, best first.
    using Matcher = std::function<std::vector<const ParameterField*>(const QString&)>;

    // Takes its place in the window's menu bar, hidden.
    FindFieldBar(Matcher matcher, QMainWindow* window);

    // Shows the bar with the search field focused and its text selected, and the matches of that
    // text listed.
    void start();
    // Hides the bar and its matches.
    void leave();

    QLineEdit* searchField() const { return m_search; }
    // The matches, in a list over the window under the search field; hidden while there are none.
    QListWidget* matchList() const { return m_matches; }
    // The field a row of the match list stands for.
    static const ParameterField* fieldOf(const QListWidgetItem* item);

signals:
    void fieldChosen(const ambrel::ParameterField* field);
    // Escape in the search field or its list.
    void escaped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listMatches();
    void placeMatchList();
    void choose(const QListWidgetItem* item);
    void chooseCurrentOrFirst();

    Matcher m_matcher;
    QMainWindow* m_window;
    QLineEdit* m_search;
    QListWidget* m_matches;
};

}  // namespace ambrel
