/*
 * Puts a search field in the menu bar's top-right corner, with a list of matches floating over the
 * window's pages. start shows the bar, focuses the field and lists matches from the matcher on
 * each change of the text. Return, a click or an activated row emits fieldChosen, and Escape in
 * the field emits escaped; the owner then calls leave. The list hides whenever the focus leaves
 * both the field and the list.
 */
#include "ui/fieldhelp/FindFieldBar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <algorithm>

#include "ui/common/ObjectNames.h"
#include "ui/common/QtText.h"

namespace ambrel {

namespace {

// The list grows with the matches up to this many rows; any further rows scroll.
constexpr int kMostRowsShown = 12;
constexpr int kListMinimumWidth = 420;
constexpr int kSearchWidthInChars = 30;

// "CurDecy: Spd80 (Torque, CS80)"
QString matchText(const ParameterField& field) {
    return QStringLiteral("%1 (%2, %3)")
        .arg(catalogueText(accessibleName(field)), catalogueText(pageTitle(field.page)),
             toQString(field.key));
}

}  // namespace

FindFieldBar::FindFieldBar(Matcher matcher, QMainWindow* window)
    : QWidget(window),
      m_matcher(std::move(matcher)),
      m_window(window),
      m_search(new QLineEdit(this)),
      m_matches(new QListWidget(window)) {
    setObjectName(ambrel::objectName(NamedWidget::FindFieldBar));
    setAccessibleName(QCoreApplication::translate("FindFieldBar", "Find Field"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QCoreApplication::translate("FindFieldBar", "Find field:"), this);
    label->setBuddy(m_search);
    layout->addWidget(label);
    m_search->setObjectName(ambrel::objectName(NamedWidget::FindFieldEntry));
    m_search->setAccessibleName(QCoreApplication::translate("FindFieldBar", "Find field"));
    m_search->setPlaceholderText(
        QCoreApplication::translate("FindFieldBar", "Label, heading, key or description"));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumWidth(m_search->fontMetrics().averageCharWidth() * kSearchWidthInChars);
    layout->addWidget(m_search);

    m_matches->setObjectName(ambrel::objectName(NamedWidget::FindFieldMatches));
    m_matches->setAccessibleName(QCoreApplication::translate("FindFieldBar", "Matching fields"));
    m_matches->setFrameShape(QFrame::Box);
    m_matches->hide();

    connect(m_search, &QLineEdit::textChanged, this, &FindFieldBar::listMatches);
    connect(m_search, &QLineEdit::returnPressed, this, &FindFieldBar::chooseCurrentOrFirst);
    connect(m_matches, &QListWidget::itemClicked, this, &FindFieldBar::choose);
    connect(m_matches, &QListWidget::itemActivated, this, &FindFieldBar::choose);
    m_search->installEventFilter(this);
    m_matches->installEventFilter(this);
    // In the menu bar, no taller than the menu bar is without it, so that the pages below keep
    // their room.
    QMenuBar* bar = window->menuBar();
    m_search->setMaximumHeight(bar->sizeHint().height());
    bar->setCornerWidget(this, Qt::TopRightCorner);
    hide();
    // The list stands over the pages only while the search (or the list itself) has the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != m_search && now != m_matches) m_matches->hide();
    });
}

void FindFieldBar::start() {
    show();
    m_search->setFocus(Qt::ShortcutFocusReason);
    m_search->selectAll();
    listMatches();
}

void FindFieldBar::leave() {
    m_matches->hide();
    hide();
}

// Each row carries its field's index in parameterMap under Qt::UserRole. The No field matches row
// and a null item carry none and give nullptr.
const ParameterField* FindFieldBar::fieldOf(const QListWidgetItem* item) {
    const QVariant index = item ? item->data(Qt::UserRole) : QVariant();
    return index.isValid() ? &parameterMap()[index.value<qulonglong>()] : nullptr;
}

void FindFieldBar::listMatches() {
    m_matches->clear();
    const QString text = m_search->text();
    // Blank or whitespace-only text hides the list.
    if (text.trimmed().isEmpty()) {
        m_matches->hide();
        return;
    }
    for (const ParameterField* field : m_matcher(text)) {
        auto* item = new QListWidgetItem(matchText(*field), m_matches);
        item->setData(Qt::UserRole, qulonglong(fieldIndex(*field)));
    }
    // The placeholder row gets no flags, so it can be neither selected nor chosen, and the Down
    // key does not move into it.
    if (m_matches->count() == 0) {
        m_matches->addItem(QCoreApplication::translate("FindFieldBar", "No field matches"));
        m_matches->item(0)->setFlags(Qt::NoItemFlags);
    }
    placeMatchList();
    m_matches->show();
    m_matches->raise();
}

// Example: 30 matches show 12 rows, and at 20 pixels a row with a one-pixel frame the height is 12
// × 20 + 2 + 2 = 244. The width is the widest of the search field, 420 and the text plus margins,
// capped at the window's width. At x 600 in an 800-wide window, a 420-wide list moves left to 380.
void FindFieldBar::placeMatchList() {
    const QPoint under = m_search->mapTo(m_window, QPoint(0, m_search->height()));
    const int rows = std::min(m_matches->count(), kMostRowsShown);
    const int rowHeight = std::max(m_matches->sizeHintForRow(0), fontMetrics().height());
    const int height = rows * rowHeight + 2 * m_matches->frameWidth() + 2;
    const int width =
        std::min(std::max({m_search->width(), kListMinimumWidth,
                           m_matches->sizeHintForColumn(0) + 2 * m_matches->frameWidth() + 24}),
                 m_window->width());
    // Under the search field, as far to the left as it needs to stay inside the window.
    m_matches->setGeometry(std::max(0, std::min(under.x(), m_window->width() - width)), under.y(),
                           width, height);
}

void FindFieldBar::choose(const QListWidgetItem* item) {
    const ParameterField* field = fieldOf(item);
    // A click also activates the row: the first of the two chooses.
    if (!field || !m_matches->isVisible()) return;
    emit fieldChosen(field);
}

void FindFieldBar::chooseCurrentOrFirst() {
    // Return chooses the selected current row, or else the first row. When the placeholder is the
    // first row, fieldOf gives nullptr and nothing is chosen.
    if (!m_matches->isVisible() || m_matches->count() == 0) return;
    QListWidgetItem* item = m_matches->currentItem();
    choose(item && item->isSelected() ? item : m_matches->item(0));
}

bool FindFieldBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        // Escape in the list only moves back to the search field, and the list stays shown.
        if (watched == m_matches) {
            m_search->setFocus(Qt::OtherFocusReason);
        } else {
            emit escaped();
        }
        return true;
    }
    // Down enters the list only when its first row is a real match.
    if (watched == m_search && key == Qt::Key_Down && m_matches->isVisible() &&
        fieldOf(m_matches->item(0))) {
        m_matches->setFocus(Qt::OtherFocusReason);
        m_matches->setCurrentRow(0);
        return true;
    }
    // Up on the top row, or with no current row, goes back to the search field.
    if (watched == m_matches && key == Qt::Key_Up && m_matches->currentRow() <= 0) {
        m_search->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ambrel
