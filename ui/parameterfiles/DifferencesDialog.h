#pragma once

// "Compare With File…": the fields whose value in a parameter file differs from the pages, one
// row each with the page, the field's label, the pages' value and the file's value.

#include <QDialog>
#include <vector>

#include "ValueMeaning.h"

class QLabel;
class QTreeWidget;

namespace ambrel {

class DifferencesDialog final : public QDialog {
    Q_OBJECT

public:
    explicit DifferencesDialog(QWidget* parent = nullptr);

    // left: the pages' values, right: the file's.
    void setDifferences(const QString& filePath, const std::vector<FieldDifference>& differences);
    QTreeWidget* list() const { return m_list; }
    QString heading() const;

private:
    QLabel* m_heading;
    QTreeWidget* m_list;
};

}  // namespace ambrel
