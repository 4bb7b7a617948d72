#pragma once

// The fields whose value in a parameter file differs from the pages, one row each with a check
// box (ticked when listed), the page, the field's label, the pages' value and the file's value.
// The ticked rows are the file values that "Apply Selected" puts into the pages. Space toggles
// the current row's box, whichever column holds the focus.

#include <QTreeWidget>
#include <vector>

#include "protocol/BlockCodec.h"
#include "protocol/ValueMeaning.h"

namespace ambrel {

class DifferenceChoiceList final : public QTreeWidget {
    Q_OBJECT

public:
    explicit DifferenceChoiceList(QWidget* parent = nullptr);

    // left: the pages' values, right: the file's. Every row ticked.
    void setDifferences(const std::vector<FieldDifference>& differences);
    // The same comparison listed again (after some of it was applied): a field listed before
    // keeps its tick as the technician left it; a field new to the list comes ticked.
    void updateDifferences(const std::vector<FieldDifference>& differences);
    // The file values of the ticked rows, in list order.
    FieldUpdates tickedFileValues() const;
    int tickedCount() const;

signals:
    void tickedChanged(int ticked);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void list(const std::vector<FieldDifference>& differences,
              const std::vector<const ParameterField*>& unticked);

    std::vector<FieldDifference> m_differences;
};

}  // namespace ambrel
