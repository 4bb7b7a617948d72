#pragma once

// Shows the marks the ParameterModel holds: the fields whose shown value differs from what the
// controller last reported for them (a read, or a write the controller accepted), and the fields a
// comparison with a parameter file found different. A marked field has a tinted background, a bold
// font and a tooltip with the controller's (and the file's) value. The mark's colours come from the
// field's palette, light or dark, with a readable contrast; a comparison's mark has another hue and
// a slanted font. A page with a marked field shows a mark icon on its tab. Values compare by
// meaning ("0020" equals "20"), not by text.

#include <QFont>
#include <QIcon>
#include <QObject>
#include <QPalette>
#include <QString>
#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <span>

#include "protocol/ParameterModel.h"

class QTabWidget;
class QWidget;

namespace ambrel {

class FieldMarks final : public QObject, private ParameterModel::Listener {
    Q_OBJECT

public:
    using WidgetOf = std::function<QWidget*(const ParameterField&)>;

    // Shows the marks of the model's fields as the model changes, one field at a time.
    FieldMarks(ParameterModel& model, WidgetOf widgetOf, QTabWidget* notebook,
               QObject* parent = nullptr);
    ~FieldMarks() override;

    // Whether the field shows a mark, and whether a page's tab does.
    bool isMarked(const ParameterField& field) const;
    bool pageMarked(Page page) const;

private:
    struct Look {
        QPalette palette;
        QFont font;
        QString toolTip;
        int maximumWidth;
    };

    void fieldsChanged(std::span<const ParameterField* const> fields) override;
    void refresh(const ParameterField& field);
    void refreshTabs();
    // compared: the mark of a comparison with a file, which looks unlike that of an unwritten
    // change.
    void show(const ParameterField& field, QWidget* widget, bool marked, bool compared,
              const QString& tip);

    ParameterModel& m_model;
    WidgetOf m_widgetOf;
    QTabWidget* m_notebook;
    QIcon m_markIcon;

    std::bitset<kParameterCount> m_marked;
    std::array<std::optional<Look>, kParameterCount> m_plainLook;
};

}  // namespace ambrel
