#pragma once

#include <QWidget>
#include <array>

#include "files/TorqueHistory.h"

class QLabel;

namespace ambrel {

// Beside the chart: each value's latest reading, and the minimum, maximum and mean of the
// samples the chart shows.
class TorqueFigures final : public QWidget {
    Q_OBJECT

public:
    enum Column { Current, Minimum, Maximum, Mean, ColumnCount };

    explicit TorqueFigures(QWidget* parent = nullptr);

    // The figures of these samples; the last one is the current reading. With no samples every
    // figure is a dash.
    void showSamples(TorqueSampleRange samples);

    // One figure as shown; value in the order of TorqueValues.
    QString text(int value, Column column) const;
    // "120 samples in the last 60 s"
    QString countText() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Each figure as wide as the widest it can show, in the widget's font.
    void fitFigureWidths();

    std::array<std::array<QLabel*, ColumnCount>, kTorqueValueCount> m_labels{};
    QLabel* m_count;
};

}  // namespace ambrel
