#pragma once

// Marks the fields whose shown value differs from what the controller last reported for them
// (a read, or a write the controller accepted), and the fields a comparison with a parameter file
// found different. A marked field has a tinted background, a bold font and a tooltip with the
// controller's (and the file's) value. The mark's colours come from the field's palette, light or
// dark, with a readable contrast; a comparison's mark has another hue and a slanted font. A page
// with a marked field shows a mark icon on its tab. Values compare by meaning ("0020" equals "20"),
// not by text.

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

#include "protocol/BlockCodec.h"
#include "protocol/BuildProfile.h"
#include "protocol/ParameterSet.h"

class QTabWidget;
class QWidget;

namespace ambrel {

class FieldMarks final : public QObject {
    Q_OBJECT

public:
    using WidgetOf = std::function<QWidget*(const ParameterField&)>;
    using ValuesReader = std::function<ParameterSet()>;

    // Watches every field of the profile's pages for changes.
    FieldMarks(const BuildProfile& profile, WidgetOf widgetOf, ValuesReader values,
               QTabWidget* notebook, QObject* parent = nullptr);

    // The controller holds these values now: they are remembered, and the comparison marks of
    // these fields go.
    void controllerReported(const FieldUpdates& values);
    // Marks the fields whose file value differs from the pages' until a read or an accepted
    // write covers them, or the field changes; the marks of an earlier comparison go.
    void markFileDifferences(const FieldUpdates& fileValues);

    bool isMarked(const ParameterField& field) const;
    bool pageMarked(Page page) const;
    // The value the controller last reported, nullopt before it did.
    std::optional<FieldValue> controllerValue(const ParameterField& field) const;
    // The controller's values with the fields it has not reported taken from fallback.
    ParameterSet controllerValues(ParameterSet fallback) const;
    // The file value of a field the last comparison found different, nullopt for the others.
    std::optional<FieldValue> fileValue(const ParameterField& field) const;

    // The tooltip line of a marked field: "Controller: 20".
    static QString controllerTip(const FieldValue& value);
    static QString fileTip(const FieldValue& value);

signals:
    // The controller's values, a comparison's file values or a field's mark may have changed.
    void changed();

private:
    struct Look {
        QPalette palette;
        QFont font;
        QString toolTip;
        int maximumWidth;
    };

    void watch(const ParameterField& field, QWidget* widget);
    void fieldChanged(const ParameterField& field);
    void refresh(const ParameterField& field, const ParameterSet& shown);
    void refreshTabs();
    // compared: the mark of a comparison with a file, which looks unlike that of an unwritten
    // change.
    void show(const ParameterField& field, QWidget* widget, bool marked, bool compared,
              const QString& tip);

    const BuildProfile& m_profile;
    WidgetOf m_widgetOf;
    ValuesReader m_values;
    QTabWidget* m_notebook;
    QIcon m_markIcon;

    ParameterSet m_controller;
    std::bitset<kParameterCount> m_reported;
    // The file value of each field a comparison found different.
    std::array<std::optional<FieldValue>, kParameterCount> m_fileDifference;
    std::bitset<kParameterCount> m_marked;
    std::array<std::optional<Look>, kParameterCount> m_plainLook;
    bool m_updating = false;
};

}  // namespace ambrel
