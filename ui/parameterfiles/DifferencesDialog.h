#pragma once

// "Compare With File…": the fields whose value in a parameter file differs from the pages, one
// row each with a check box, the page, the field's label, the pages' value and the file's value.
// "Apply Selected" hands the ticked file values on to go into the pages; nothing is sent.

#include <QDialog>
#include <vector>

#include "protocol/BlockCodec.h"
#include "protocol/ValueMeaning.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace ambrel {

class DifferenceChoiceList;

class DifferencesDialog final : public QDialog {
    Q_OBJECT

public:
    explicit DifferencesDialog(QWidget* parent = nullptr);

    // left: the pages' values, right: the file's. Every row ticked.
    void setDifferences(const QString& filePath, const std::vector<FieldDifference>& differences);
    // What still differs from the same file after Apply Selected: the rows keep their ticks.
    void updateDifferences(const std::vector<FieldDifference>& differences);
    QTreeWidget* list() const;
    QString heading() const;

signals:
    // The file values of the ticked rows.
    void applySelected(const QString& filePath, const FieldUpdates& values);

private:
    void showHeading(std::size_t differences);

    QLabel* m_heading;
    DifferenceChoiceList* m_list;
    QPushButton* m_apply;
    QString m_filePath;
};

}  // namespace ambrel
