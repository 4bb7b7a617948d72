/*
 * Shows, page by page, the fields whose value differs from what the controller last reported, with
 * ticks that choose what Write Selected writes. chosen returns the ticked field rows, and the
 * button emits writeRequested. setPages rebuilds the tree, keeping the user's unticked fields by
 * field pointer and reapplying page and field statuses. setPageStatus and markField store those
 * statuses in maps, so they survive a rebuild. reset clears them along with the tree and the log.
 * The write button is enabled only while no write is running and at least one row is ticked.
 */
#include "ui/review/ReviewDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/common/ObjectNames.h"
#include "ui/common/QtText.h"
#include "ui/common/WindowPlacement.h"

namespace ambrel {

namespace {

// The order matches the header labels set in the constructor.
enum Column { FieldColumn, ControllerColumn, NewColumn, UnitColumn, StatusColumn };

// Both roles are stored on FieldColumn: a field row holds its index in parameterMap, and a page
// row holds its page number.
constexpr int kFieldRole = Qt::UserRole;
constexpr int kPageRole = Qt::UserRole + 1;

// Dark text on a pale red, readable whatever the palette; the status text says it in words too.
const QColor kFailedBackground(255, 205, 200);

// A field's row holds its place in the parameter map; a page's row holds none.
const ParameterField* fieldOf(const QTreeWidgetItem* item) {
    const QVariant index = item->data(FieldColumn, kFieldRole);
    if (!index.isValid()) return nullptr;
    // The index is the one fieldIndex gave when the row was built.
    return &parameterMap()[index.toUInt()];
}

}  // namespace

ReviewDialog::ReviewDialog(QWidget* parent)
    : QDialog(parent),
      m_heading(new QLabel(this)),
      m_list(new QTreeWidget(this)),
      m_log(new QPlainTextEdit(this)),
      m_writeButton(
          new QPushButton(QCoreApplication::translate("ReviewDialog", "&Write Selected"), this)) {
    setObjectName(ambrel::objectName(NamedWidget::ReviewDialog));
    setWindowTitle(QCoreApplication::translate("ReviewDialog", "Review Changes"));
    m_heading->setWordWrap(true);
    m_heading->setText(QCoreApplication::translate(
        "ReviewDialog",
        "Fields whose value differs from what the controller last reported. The ticked changes are "
        "written; the others stay in the pages, marked."));
    m_heading->setBuddy(m_list);

    m_list->setObjectName(ambrel::objectName(NamedWidget::ReviewList));
    m_list->setAccessibleName(QCoreApplication::translate("ReviewDialog", "Changes"));
    m_list->setAccessibleDescription(QCoreApplication::translate(
        "ReviewDialog",
        "Per page, each changed field with the controller's value and the new one; "
        "Space ticks or unticks a row or a whole page."));
    m_list->setHeaderLabels({QCoreApplication::translate("ReviewDialog", "Field"),
                             QCoreApplication::translate("ReviewDialog", "Controller"),
                             QCoreApplication::translate("ReviewDialog", "New value"),
                             QCoreApplication::translate("ReviewDialog", "Unit"),
                             QCoreApplication::translate("ReviewDialog", "Status")});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(true);

    m_log->setObjectName(ambrel::objectName(NamedWidget::ReviewLog));
    m_log->setReadOnly(true);
    m_log->setAccessibleName(
        QCoreApplication::translate("ReviewDialog", "Write Selected progress"));
    m_log->setMaximumBlockCount(500);
    m_log->setFixedHeight(m_log->fontMetrics().lineSpacing() * 7);

    m_writeButton->setObjectName(ambrel::objectName(NamedWidget::WriteSelectedButton));
    m_writeButton->setAccessibleDescription(QCoreApplication::translate(
        "ReviewDialog", "Writes the ticked changes, page by page, and reads them back"));
    m_writeButton->setDefault(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(m_writeButton, QDialogButtonBox::ActionRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_log);
    layout->addWidget(buttons);
    fitFirstSize(*this, QSize(720, 520));

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_writeButton, &QPushButton::clicked, this, &ReviewDialog::writeRequested);
    connect(m_list, &QTreeWidget::itemChanged, this, [this] { updateWriteButton(); });
}

void ReviewDialog::setPages(const std::vector<ReviewPage>& pages) {
    // The unticked fields are gathered before the tree is cleared. Rows that cannot be ticked are
    // left out, so they are ticked by default once their page is reported.
    QSet<const ParameterField*> unticked;
    for (QTreeWidgetItemIterator it(m_list); *it; ++it)
        if (const ParameterField* field = fieldOf(*it);
            field && ((*it)->flags() & Qt::ItemIsUserCheckable) &&
            (*it)->checkState(FieldColumn) == Qt::Unchecked)
            unticked.insert(field);

    // Without the blocker, each setCheckState would fire itemChanged and recompute the button; it
    // is recomputed once at the end instead.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    bool listed = false;
    for (const ReviewPage& page : pages) {
        auto* pageItem = new QTreeWidgetItem(m_list, {catalogueText(pageTitle(page.page))});
        pageItem->setData(FieldColumn, kPageRole, static_cast<int>(page.page));
        if (page.reported) {
            // Auto-tristate lets a page's tick set all its fields and show partial when only some
            // are ticked.
            pageItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
                               Qt::ItemIsAutoTristate);
            pageItem->setCheckState(FieldColumn, Qt::Checked);
        } else {
            pageItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            pageItem->setText(StatusColumn, readFirstText());
        }
        for (const FieldDifference& change : page.changes) {
            const ParameterField& field = *change.field;
            auto* row = new QTreeWidgetItem(
                pageItem,
                {catalogueText(ambrel::accessibleName(field)), toQString(change.left.text),
                 toQString(change.right.text), toQString(field.unitSymbol)});
            row->setData(FieldColumn, kFieldRole, static_cast<uint>(fieldIndex(field)));
            if (page.reported) {
                row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                // A field new to the list comes in ticked; one the user had unticked stays
                // unticked.
                row->setCheckState(FieldColumn,
                                   unticked.contains(&field) ? Qt::Unchecked : Qt::Checked);
            } else {
                // Never a block from values the controller did not give: not to be ticked.
                row->setFlags(Qt::ItemIsSelectable);
                row->setText(StatusColumn, readFirstText());
            }
        }
        pageItem->setExpanded(true);
        if (const auto status = m_pageStatus.constFind(static_cast<int>(page.page));
            status != m_pageStatus.cend())
            pageItem->setText(StatusColumn, *status);
        // For example, pages that are all reported with no changes leave listed false, and the
        // heading says there are no changes.
        listed = listed || !page.reported || !page.changes.empty();
    }
    for (auto status = m_fieldStatus.cbegin(); status != m_fieldStatus.cend(); ++status)
        if (QTreeWidgetItem* row = fieldRow(*status.key())) showFieldMark(row, status.value());
    if (!listed)
        m_heading->setText(QCoreApplication::translate(
            "ReviewDialog", "No changes: the pages show what the controller reported."));
    else
        m_heading->setText(QCoreApplication::translate(
            "ReviewDialog",
            "Fields whose value differs from what the controller last reported. The ticked changes "
            "are written; the others stay in the pages, marked."));
    updateWriteButton();
}

std::vector<const ParameterField*> ReviewDialog::chosen() const {
    std::vector<const ParameterField*> fields;
    // Walks the whole tree in display order, so fields come page by page. Page rows carry no field
    // index and are skipped.
    for (QTreeWidgetItemIterator it(m_list); *it; ++it)
        if (const ParameterField* field = fieldOf(*it);
            field && ((*it)->flags() & Qt::ItemIsUserCheckable) &&
            (*it)->checkState(FieldColumn) == Qt::Checked)
            fields.push_back(field);
    return fields;
}

void ReviewDialog::setRunning(bool running) {
    m_running = running;
    // Disabling the list keeps ticks from changing during a write.
    m_list->setEnabled(!running);
    updateWriteButton();
}

void ReviewDialog::clearLines() { m_log->clear(); }

void ReviewDialog::addLine(const QString& line) { m_log->appendPlainText(line); }

QStringList ReviewDialog::lines() const {
    // Empty lines are dropped, so a blank log gives an empty list.
    return m_log->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void ReviewDialog::reset() {
    clearStatuses();
    m_list->clear();
    m_log->clear();
    updateWriteButton();
}

void ReviewDialog::setPageStatus(Page page, const QString& status) {
    // The status is stored even if the page is not listed now, and setPages shows it when the page
    // is listed.
    m_pageStatus.insert(static_cast<int>(page), status);
    if (QTreeWidgetItem* row = pageRow(page)) row->setText(StatusColumn, status);
}

void ReviewDialog::markField(const ParameterField& field, const QString& status) {
    m_fieldStatus.insert(&field, status);
    QTreeWidgetItem* row = fieldRow(field);
    if (!row) return;
    showFieldMark(row, status);
    // Scrolls so the marked field is in view.
    m_list->scrollToItem(row);
}

void ReviewDialog::clearStatuses() {
    m_pageStatus.clear();
    m_fieldStatus.clear();
}

void ReviewDialog::showFieldMark(QTreeWidgetItem* row, const QString& status) {
    row->setText(StatusColumn, status);
    QFont font = row->font(FieldColumn);
    font.setBold(true);
    // The whole row is marked, every column, with black text on the pale red so it reads on any
    // palette.
    for (int column = 0; column < m_list->columnCount(); ++column) {
        row->setBackground(column, kFailedBackground);
        row->setForeground(column, QColor(Qt::black));
        row->setFont(column, font);
    }
}

QTreeWidgetItem* ReviewDialog::pageRow(Page page) const {
    // Only top-level rows are searched, because field rows hold no page number.
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_list->topLevelItem(i);
        if (item->data(FieldColumn, kPageRole).toInt() == static_cast<int>(page)) return item;
    }
    return nullptr;
}

QTreeWidgetItem* ReviewDialog::fieldRow(const ParameterField& field) const {
    // Linear search over every row; a field appears at most once in the tree.
    for (QTreeWidgetItemIterator it(m_list); *it; ++it)
        if (fieldOf(*it) == &field) return *it;
    return nullptr;
}

void ReviewDialog::updateWriteButton() {
    // chosen walks the whole tree, so this runs after each tick change.
    m_writeButton->setEnabled(!m_running && !chosen().empty());
}

}  // namespace ambrel
