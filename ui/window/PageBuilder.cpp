/*
 * Builds a parameter page from the parameter map, together with the buttons at its foot.
 * layOutFields groups the page's fields by row and orders each row by column. It then places every
 * field in a grid block: a label, an inline column label or a shared heading, the control and a
 * unit. Rows under shared headings and plain rows go into separate blocks. buildPage puts those
 * blocks in a scroll area and adds a foot row with the optional torque monitor group and the Read
 * and Write buttons.
 */
#include "ui/window/PageBuilder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "protocol/PageTable.h"
#include "ui/common/ListAccessibility.h"
#include "ui/common/ObjectNames.h"
#include "ui/common/QtText.h"
#include "ui/window/EditableListTracking.h"
#include "ui/window/FieldScrollArea.h"
#include "ui/window/SteadyCaptionButton.h"

namespace ambrel {

namespace {

// Headings that belong to no field: shown on a line of their own above the named field's row.
struct PageHeading {
    Page page;
    std::string_view aboveKey;
    std::string_view text;
};
constexpr PageHeading kPageHeadings[] = {
    {Page::Torque, "DV0", QT_TRANSLATE_NOOP("Catalogue", "Delta Voltage:")}};

// Fields whose control stands on the line below their (long) label.
constexpr std::string_view kFieldBelowLabel[] = {"WM"};

// Maximum width in pixels of every entry field, those of the monitor included.
constexpr int kEntryWidth = 64;
// Grid columns used by one field: label, inline column label, control, unit.
constexpr int kCellsPerField = 4;

QLabel* makeLabel(std::string_view text, QWidget* parent) {
    return new QLabel(catalogueText(text), parent);
}

QLineEdit* makeEntry(const QString& name, std::string_view initialText, QObject* digitFilter,
                     QWidget* parent) {
    auto* edit = new QLineEdit(toQString(initialText), parent);
    edit->setObjectName(name);
    edit->setMaximumWidth(kEntryWidth);
    edit->setInputMethodHints(Qt::ImhDigitsOnly);
    edit->installEventFilter(digitFilter);
    return edit;
}

// An Entry field becomes a line edit; any other kind becomes a combo box, and only EditableList
// makes it take typing.
QWidget* makeControl(const ParameterField& field, QObject* digitFilter, QWidget* parent) {
    if (field.kind == FieldKind::Entry)
        return makeEntry(objectName(field), field.initialText, digitFilter, parent);

    useListsNamedByTheirLabel();
    auto* list = new QComboBox(parent);
    list->setObjectName(objectName(field));
    list->setEditable(field.kind == FieldKind::EditableList);
    for (std::string_view item : field.items) list->addItem(toQString(item));
    list->setCurrentIndex(field.initialPosition);
    if (list->isEditable()) {
        // With NoInsert, pressing Enter after typing adds no new item, so the items stay exactly
        // those of the map.
        list->setInsertPolicy(QComboBox::NoInsert);
        // This is set after the index, so a typed start-up text replaces the text the chosen item
        // put in the edit line.
        list->setEditText(toQString(field.initialText));
        trackTypedText(list);
    }
    return list;
}

QString buttonCaption(std::string_view caption) {
    // The copy into std::string gives translate the null-terminated text it needs, since a
    // string_view may lack one; call sites mark captions in the same "Buttons" context.
    return QCoreApplication::translate("Buttons", std::string(caption).c_str());
}

QPushButton* makeButton(Command command, std::string_view caption, QWidget* parent) {
    // "Continuous Get" blinks its caption while polling; its size stays that of the caption.
    auto* button = command == Command::ContinuousGet
                       ? new SteadyCaptionButton(buttonCaption(caption), parent)
                       : new QPushButton(buttonCaption(caption), parent);
    button->setObjectName(objectName(command));
    button->setAccessibleName(buttonCaption(caption));
    return button;
}

// A linear search of kFieldBelowLabel by the field's key.
bool fieldBelowLabel(const ParameterField& field) {
    return std::find(std::begin(kFieldBelowLabel), std::end(kFieldBelowLabel), field.key) !=
           std::end(kFieldBelowLabel);
}

// Lays out the page's fields row by row as the map places them. Rows under shared column
// headings form a table of their own; the other rows share one grid per run of rows. Every
// block's label column has the same width, so the fields of all blocks line up.
void layOutFields(Page page, QVBoxLayout* layout, QObject* digitFilter, QWidget* parent) {
    // The map orders rows ascending, and each row's fields are then sorted by column, so the grid
    // is filled top to bottom and left to right.
    std::map<int, std::vector<const ParameterField*>> rows;
    for (const ParameterField& field : pageFields(page)) rows[field.row].push_back(&field);
    for (auto& [row, fields] : rows)
        std::sort(
            fields.begin(), fields.end(),
            [](const ParameterField* a, const ParameterField* b) { return a->column < b->column; });

    // A column label shared by several rows is a heading above the first of them; on a single
    // row it stands in front of its field.
    std::map<std::pair<int, std::string_view>, int> columnLabelRows;
    // Counts how many fields share each (column, column label) pair. For example, column 1
    // labelled "A" on rows 3 and 4 counts 2 and becomes a heading, while a label used once counts
    // 1 and stays inline at cell + 1.
    for (const ParameterField& field : pageFields(page))
        if (!field.columnLabel.empty()) ++columnLabelRows[{field.column, field.columnLabel}];
    auto isHeading = [&](const ParameterField& field) {
        return !field.columnLabel.empty() && columnLabelRows[{field.column, field.columnLabel}] > 1;
    };
    auto isTableRow = [&](const std::vector<const ParameterField*>& fields) {
        return std::any_of(fields.begin(), fields.end(),
                           [&](const ParameterField* f) { return isHeading(*f); });
    };

    // blocks collects every grid so their label columns can be given one width at the end;
    // rowLabels holds the labels that set that width.
    std::vector<QGridLayout*> blocks;
    std::vector<QLabel*> rowLabels;
    QGridLayout* grid = nullptr;
    bool gridHoldsTable = false;
    int gridRow = 0;
    std::map<std::pair<int, std::string_view>, bool> headingShown;

    for (const auto& [row, fields] : rows) {
        for (const PageHeading& heading : kPageHeadings) {
            const bool here =
                heading.page == page &&
                std::any_of(fields.begin(), fields.end(),
                            [&](const ParameterField* f) { return f->key == heading.aboveKey; });
            if (here) {
                layout->addWidget(makeLabel(heading.text, parent));
                // Clearing the grid makes the next row open a new block below the heading, so the
                // heading sits between two grids and not inside one.
                grid = nullptr;
            }
        }

        const bool tableRow = isTableRow(fields);
        // A new block opens when none is open or when a row switches between table and plain rows;
        // gridRow restarts at 0 in each block.
        if (!grid || tableRow != gridHoldsTable) {
            grid = new QGridLayout;
            layout->addLayout(grid);
            blocks.push_back(grid);
            gridHoldsTable = tableRow;
            gridRow = 0;
        }

        bool headingRow = false;
        for (const ParameterField* field : fields) {
            const std::pair<int, std::string_view> column{field->column, field->columnLabel};
            // Each heading is placed only once, above the first row that carries it.
            if (!isHeading(*field) || headingShown[column]) continue;
            headingShown[column] = true;
            headingRow = true;
            // The heading goes in the control cell: column 1 gives cell 4 and a control at cell 6,
            // so the heading stands over the controls of that column.
            grid->addWidget(makeLabel(field->columnLabel, parent), gridRow,
                            field->column * kCellsPerField + 2);
        }
        // The headings take a grid row of their own, and the fields go on the next one.
        if (headingRow) ++gridRow;

        // Within one row, a field whose label matches the field before it shows no label of its
        // own; a field in column 0 always shows its own label.
        std::string_view previousLabel;
        for (const ParameterField* field : fields) {
            const int cell = field->column * kCellsPerField;
            QWidget* control = makeControl(*field, digitFilter, parent);
            const QString name = QString::fromStdString(accessibleName(*field));
            if (auto* list = qobject_cast<QComboBox*>(control))
                nameList(list, name);
            else
                control->setAccessibleName(name);
            const bool ownLabel = field->column == 0 || field->label != previousLabel;
            previousLabel = field->label;
            if (ownLabel) {
                QLabel* label = makeLabel(field->label, parent);
                label->setBuddy(control);
                // Only column-0 labels that stand beside their control count toward the shared
                // label width; a label placed above its control spans the row and would widen
                // column 0.
                if (field->column == 0 && !fieldBelowLabel(*field)) rowLabels.push_back(label);
                if (fieldBelowLabel(*field)) {
                    // A column span of -1 stretches the label to the last column. The control goes
                    // on the next grid row, and continue skips the column label and unit cells.
                    grid->addWidget(label, gridRow++, cell, 1, -1);
                    grid->addWidget(control, gridRow++, cell + 2);
                    continue;
                }
                grid->addWidget(label, gridRow, cell);
            }
            if (!field->columnLabel.empty() && !isHeading(*field))
                grid->addWidget(makeLabel(field->columnLabel, parent), gridRow, cell + 1);
            grid->addWidget(control, gridRow, cell + 2);
            if (!field->unit.empty())
                grid->addWidget(makeLabel(field->unit, parent), gridRow, cell + 3);
        }
        // Every row ends by moving past its grid row; the below-label case has already moved two
        // rows and then moves one more.
        ++gridRow;
    }

    // The widest sizeHint among the row labels becomes column 0's minimum width in every block,
    // which lines up the controls across blocks.
    int labelWidth = 0;
    for (QLabel* label : rowLabels) labelWidth = std::max(labelWidth, label->sizeHint().width());
    for (QGridLayout* block : blocks) {
        block->setColumnMinimumWidth(0, labelWidth);
        // columnCount() is one past the last used column, so that empty column takes the spare
        // width and the fields stay packed to the left.
        block->setColumnStretch(block->columnCount(), 1);
    }
}

// One row per kMonitorFields entry: a label, and a read-only entry that starts at "0". A last row
// holds the Get and Continuous Get buttons.
QGroupBox* buildMonitorGroup(QObject* digitFilter, QWidget* parent) {
    auto* group = new QGroupBox(QCoreApplication::translate("PageBuilder", "About Tq"), parent);
    group->setObjectName(objectName(NamedWidget::MonitorGroup));
    auto* grid = new QGridLayout(group);
    int row = 0;
    for (const MonitorField& field : kMonitorFields) {
        QLabel* label = makeLabel(field.sample.label, group);
        QLineEdit* edit = makeEntry(objectName(field.reading), "0", digitFilter, group);
        edit->setReadOnly(true);
        edit->setAccessibleName(catalogueText(field.sample.label));
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        // The entry spans columns 1 and 2 to match the Continuous Get button below it, which spans
        // the same two columns.
        grid->addWidget(edit, row, 1, 1, 2);
        ++row;
    }
    grid->addWidget(makeButton(Command::GetTorque, QT_TRANSLATE_NOOP("Buttons", "Get"), group), row,
                    0);
    grid->addWidget(
        makeButton(Command::ContinuousGet, QT_TRANSLATE_NOOP("Buttons", "Continuous Get"), group),
        row, 1, 1, 2);
    return group;
}

}  // namespace

// Takes the read and write commands from the page's row in the page table.
PageCommandPair pageCommands(Page page) { return {pageRow(page).read, pageRow(page).write}; }

QWidget* buildPage(Page page, const BuildProfile& profile, QObject* digitFilter) {
    auto* widget = new QWidget;
    widget->setObjectName(objectName(page));
    auto* layout = new QVBoxLayout(widget);

    // The fields scroll where the window is too short for them; the buttons below stay in sight.
    auto* fields = new QWidget;
    auto* fieldLayout = new QVBoxLayout(fields);
    fieldLayout->setContentsMargins(0, 0, 0, 0);
    // The fields are built inside their own widget so the scroll area below can move them as one.
    layOutFields(page, fieldLayout, digitFilter, fields);
    // The stretch after the blocks keeps them at the top when the page is taller than its fields.
    fieldLayout->addStretch(1);
    // Stretch factor 1 gives the scroll area all the height left over after the foot.
    layout->addWidget(new FieldScrollArea(fields, widget), 1);

    const PageCommandPair buttons = pageCommands(page);
    auto* foot = new QHBoxLayout;
    // The monitor group appears only on the Torque page, and only when the profile has a torque
    // monitor.
    if (page == Page::Torque && profile.hasTorqueMonitor)
        foot->addWidget(buildMonitorGroup(digitFilter, widget));
    foot->addStretch(1);
    // AlignBottom keeps Read and Write level with the foot of a taller monitor group beside them.
    foot->addWidget(makeButton(buttons.read, QT_TRANSLATE_NOOP("Buttons", "Read"), widget), 0,
                    Qt::AlignBottom);
    foot->addWidget(makeButton(buttons.write, QT_TRANSLATE_NOOP("Buttons", "Write"), widget), 0,
                    Qt::AlignBottom);
    layout->addLayout(foot);
    return widget;
}

}  // namespace ambrel
