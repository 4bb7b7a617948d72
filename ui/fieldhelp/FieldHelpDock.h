#pragma once

// The "Field Help" dock beside the pages: what the catalogue says of one field, with the value
// the controller last reported and the file value a comparison found, when they are known.

#include <QDockWidget>

class QLabel;

namespace ambrel {

class FieldHelpDock final : public QDockWidget {
    Q_OBJECT

public:
    explicit FieldHelpDock(QWidget* parent);

    // Shows a field's entry: its heading (the field's name and page) and its lines.
    void showEntry(const QString& heading, const QStringList& lines);
    QString heading() const;
    QString text() const;

private:
    QLabel* m_heading;
    QLabel* m_text;
};

}  // namespace ambrel
