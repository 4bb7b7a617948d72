/*
 * Shows each field whose value differs between the pages and a file as a row with a tick box, and
 * hands back the file values of the ticked rows. setDifferences lists every row ticked;
 * updateDifferences keeps the ticks the user removed for fields that still differ. m_differences
 * holds the list last given, and each row carries its index into it. tickedChanged reports the
 * count after every rebuild and every tick change.
 */
#include "ui/parameterfiles/DifferenceChoiceList.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

#include "ui/common/QtText.h"

namespace ambrel {

namespace {

// The index in m_differences that column 0 of a row carries, so the row finds its difference
// again.
constexpr int kIndexRole = Qt::UserRole;

}  // namespace

DifferenceChoiceList::DifferenceChoiceList(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setHeaderLabels({QCoreApplication::translate("DifferenceChoiceList", "Page"),
                     QCoreApplication::translate("DifferenceChoiceList", "Field"),
                     QCoreApplication::translate("DifferenceChoiceList", "Pages"),
                     QCoreApplication::translate("DifferenceChoiceList", "File")});
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // itemChanged fires for any change of an item; only column 0 carries the tick, so only its
    // changes count.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int column) {
        if (column == 0) emit tickedChanged(tickedCount());
    });
}

void DifferenceChoiceList::setDifferences(const std::vector<FieldDifference>& differences) {
    list(differences, {});
}

void DifferenceChoiceList::updateDifferences(const std::vector<FieldDifference>& differences) {
    // Fields are matched by their ParameterField pointer: a field unticked before stays unticked
    // if it still differs, and new differences come ticked.
    std::vector<const ParameterField*> unticked;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = topLevelItem(row);
        if (item->checkState(0) != Qt::Checked)
            unticked.push_back(
                m_differences.at(static_cast<std::size_t>(item->data(0, kIndexRole).toInt()))
                    .field);
    }
    list(differences, unticked);
}

void DifferenceChoiceList::list(const std::vector<FieldDifference>& differences,
                                const std::vector<const ParameterField*>& unticked) {
    // Without the blocker, each setCheckState would emit tickedChanged once per row; one emission
    // follows the rebuild instead.
    QSignalBlocker quiet(this);
    clear();
    m_differences = differences;
    for (std::size_t i = 0; i < differences.size(); ++i) {
        const FieldDifference& difference = differences[i];
        const ParameterField& field = *difference.field;
        const QString page = catalogueText(pageTitle(field.page));
        const QString label = catalogueText(ambrel::accessibleName(field));
        // Columns: page title, field name, the pages' value (left side), the file's value (right
        // side).
        const QString shown = toQString(difference.left.text);
        const QString inFile = toQString(difference.right.text);
        auto* item = new QTreeWidgetItem(this, {page, label, shown, inFile});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        const bool untickedBefore =
            std::find(unticked.begin(), unticked.end(), &field) != unticked.end();
        item->setCheckState(0, untickedBefore ? Qt::Unchecked : Qt::Checked);
        item->setData(0, kIndexRole, static_cast<int>(i));
        // The row as a screen reader reads its box; a label that ends in its own colon
        // ("Limited Current(A):") takes no second one.
        const QString named = label.endsWith(QLatin1Char(':')) ? label : label + QLatin1Char(':');
        item->setData(
            0, Qt::AccessibleTextRole,
            QCoreApplication::translate("DifferenceChoiceList", "%1, %2 pages %3, file %4")
                .arg(page, named, shown, inFile));
    }
    // With no differences there is no first item, so nothing becomes current and tickedChanged
    // reports 0.
    setCurrentItem(topLevelItem(0));
    quiet.unblock();
    emit tickedChanged(tickedCount());
}

FieldUpdates DifferenceChoiceList::tickedFileValues() const {
    FieldUpdates values;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = topLevelItem(row);
        if (item->checkState(0) != Qt::Checked) continue;
        const FieldDifference& difference =
            m_differences.at(static_cast<std::size_t>(item->data(0, kIndexRole).toInt()));
        // The file's side is handed back, in row order.
        values.emplace_back(difference.field, difference.right);
    }
    return values;
}

int DifferenceChoiceList::tickedCount() const {
    int ticked = 0;
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (topLevelItem(row)->checkState(0) == Qt::Checked) ++ticked;
    return ticked;
}

void DifferenceChoiceList::keyPressEvent(QKeyEvent* event) {
    QTreeWidgetItem* item = currentItem();
    // Space or Select without modifiers toggles the current row. setCheckState then fires
    // itemChanged for column 0, so the count updates as it does for a click.
    if (item && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) &&
        event->modifiers() == Qt::NoModifier) {
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

}  // namespace ambrel
