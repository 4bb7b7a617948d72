#pragma once

// Marks a field whose value a write would refuse for its range as soon as it shows it, typed or
// filled in: a frame in the error colour of the field's palette (with the contrast of a text),
// and a line for the field's accessible description and the status line. The look of the field
// (palette, font, size, tooltip) stays as it is, so the change marks keep theirs; the box at
// Write stays as it always was. Which values are refused is the entry checks' rule
// (refusedForRange), so the mark and the write never disagree.
//
// It follows the ParameterModel: each changed field is judged again, alone.

#include <QObject>
#include <QString>
#include <bitset>
#include <functional>
#include <optional>

#include "protocol/ParameterModel.h"

class QWidget;

namespace ambrel {

class OutOfRangeMarks final : public QObject, private ParameterModel::Listener {
    Q_OBJECT

public:
    using WidgetOf = std::function<QWidget*(const ParameterField&)>;

    OutOfRangeMarks(ParameterModel& model, WidgetOf widgetOf, QObject* parent = nullptr);
    ~OutOfRangeMarks() override;

    // The controller's maximum current (the Limited Current's upper bound) is known now; the
    // fields it bounds are judged again with the values they show.
    void setMaxCurrent(std::optional<int> maxCurrent);

    bool isMarked(const ParameterField& field) const;
    // For a marked field, what it accepts: "Out of range: accepted 1 to 100 %."; empty for the
    // others.
    QString problemText(const ParameterField& field) const;
    // The status line's note of a marked field: "Start Current (Pedal Assist) is out of range:
    // accepted 1 to 100 %; Write refuses it."
    QString noteText(const ParameterField& field) const;

signals:
    // The field was marked or lost its mark.
    void markChanged(const ParameterField& field, bool marked);

private:
    void fieldsChanged(std::span<const ParameterField* const> fields) override;
    // Marked when a write would refuse the field's shown text for its range, unmarked otherwise.
    void judge(const ParameterField& field);
    void show(const ParameterField& field, bool marked);

    ParameterModel& m_model;
    WidgetOf m_widgetOf;
    std::optional<int> m_maxCurrent;
    std::bitset<kParameterCount> m_marked;
};

}  // namespace ambrel
