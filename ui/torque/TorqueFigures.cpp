/*
 * Builds a grid with a heading row, then one row per torque value holding the value's name and
 * four figure labels (now, min, max, mean), and a sample count across the bottom row. showSamples
 * fills every figure in one pass over the samples. fitFigureWidths keeps the figure columns wide
 * enough for the widest figure, and runs again when the font changes. Each figure label also gets
 * an accessible name made of the value's name, the column and the figure.
 */
#include "ui/torque/TorqueFigures.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>

#include "ui/common/ObjectNames.h"
#include "ui/common/QtText.h"
#include "ui/torque/TorqueChart.h"

namespace ambrel {

namespace {

// Shown in place of every figure when there are no samples.
constexpr char kNoFigure[] = "–";
// What a screen reader says for the dash.
constexpr char kNoFigureSpoken[] = QT_TRANSLATE_NOOP("TorqueFigures", "none");
// The columns as a figure's accessible name says them: "TqVoltate(mV) now: 1501".
constexpr const char* kColumnsSpoken[TorqueFigures::ColumnCount] = {
    QT_TRANSLATE_NOOP("TorqueFigures", "now"), QT_TRANSLATE_NOOP("TorqueFigures", "min"),
    QT_TRANSLATE_NOOP("TorqueFigures", "max"), QT_TRANSLATE_NOOP("TorqueFigures", "mean")};
// Room for the widest figure: a 16-bit value's mean.
constexpr char kWidestFigure[] = "65535.0";

}  // namespace

TorqueFigures::TorqueFigures(QWidget* parent) : QWidget(parent) {
    setObjectName(ambrel::objectName(NamedWidget::TorqueFigures));
    auto* grid = new QGridLayout(this);
    const QString headings[ColumnCount] = {QCoreApplication::translate("TorqueFigures", "Now"),
                                           QCoreApplication::translate("TorqueFigures", "Min"),
                                           QCoreApplication::translate("TorqueFigures", "Max"),
                                           QCoreApplication::translate("TorqueFigures", "Mean")};
    for (int column = 0; column < ColumnCount; ++column) {
        auto* heading = new QLabel(headings[column], this);
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Row 0 holds the headings and column 0 holds the value names, so the figures start at row
        // 1, column 1.
        grid->addWidget(heading, 0, column + 1);
    }
    for (int value = 0; value < kTorqueValueCount; ++value) {
        grid->addWidget(new QLabel(catalogueText(toStdString(torqueValueLabel(value))), this),
                        value + 1, 0);
        for (int column = 0; column < ColumnCount; ++column) {
            auto* label = new QLabel(this);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(label, value + 1, column + 1);
            m_labels[static_cast<std::size_t>(value)][static_cast<std::size_t>(column)] = label;
        }
    }
    m_count = new QLabel(this);
    // The row after the last value, spanning the name column and all four figure columns.
    grid->addWidget(m_count, kTorqueValueCount + 1, 0, 1, ColumnCount + 1);
    fitFigureWidths();
    // Starts with dashes and a zero count instead of blank labels.
    showSamples({});
}

void TorqueFigures::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitFigureWidths();
}

void TorqueFigures::fitFigureWidths() {
    // Measured in the current font and set as a minimum width on every figure label.
    const int widest = fontMetrics().horizontalAdvance(QLatin1String(kWidestFigure));
    for (const auto& row : m_labels)
        for (QLabel* label : row) label->setMinimumWidth(widest);
}

void TorqueFigures::showSamples(TorqueSampleRange samples) {
    // low and high start at zero, but the count == 0 branch replaces them with the first sample's
    // values. For readings 5, 3 and 8, low ends at 3 and high at 8.
    std::array<int, kTorqueValueCount> low{}, high{};
    std::array<double, kTorqueValueCount> sum{};
    // Once the loop ends, this holds the last sample's values, which fill the "Now" column.
    TorqueValues current{};
    qsizetype count = 0;
    for (const TimedTorqueSample& entry : samples) {
        current = torqueValues(entry.sample);
        for (std::size_t value = 0; value < current.size(); ++value) {
            low[value] = count == 0 ? current[value] : std::min(low[value], current[value]);
            high[value] = count == 0 ? current[value] : std::max(high[value], current[value]);
            sum[value] += current[value];
        }
        ++count;
    }
    for (std::size_t value = 0; value < m_labels.size(); ++value) {
        std::array<QString, ColumnCount> figures;
        // With no samples every figure stays an empty string, and the loop below turns each one
        // into the dash and the spoken "none".
        if (count > 0) {
            figures[Current] = QString::number(current[value]);
            figures[Minimum] = QString::number(low[value]);
            figures[Maximum] = QString::number(high[value]);
            // One decimal. For readings 1500 and 1503 the sum is 3003, and 3003 / 2 gives
            // "1501.5".
            figures[Mean] = QString::number(sum[value] / static_cast<double>(count), 'f', 1);
        }
        const QString name = TorqueChart::valueName(static_cast<int>(value));
        for (std::size_t column = 0; column < figures.size(); ++column) {
            QLabel* label = m_labels[value][column];
            const bool none = figures[column].isEmpty();
            label->setText(none ? QString::fromUtf8(kNoFigure) : figures[column]);
            label->setAccessibleName(
                QStringLiteral("%1 %2: %3")
                    .arg(name, QCoreApplication::translate("TorqueFigures", kColumnsSpoken[column]),
                         none ? QCoreApplication::translate("TorqueFigures", kNoFigureSpoken)
                              : figures[column]));
        }
    }
    // The singular text is used only for a count of exactly one. The seconds come from
    // TorqueChart::kShownSpan.
    m_count->setText(
        (count == 1 ? QCoreApplication::translate("TorqueFigures", "%1 sample in the last %2 s")
                    : QCoreApplication::translate("TorqueFigures", "%1 samples in the last %2 s"))
            .arg(count)
            .arg(TorqueChart::kShownSpan.count()));
}

QString TorqueFigures::text(int value, Column column) const {
    // value must be in 0..kTorqueValueCount-1, because it indexes the label array without a check.
    return m_labels[static_cast<std::size_t>(value)][static_cast<std::size_t>(column)]->text();
}

QString TorqueFigures::countText() const { return m_count->text(); }

}  // namespace ambrel
