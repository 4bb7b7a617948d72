#pragma once

#include <QDialog>
#include <QHash>
#include <QString>
#include <vector>

#include "protocol/ValueMeaning.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ambrel {

// One page of the review: its changes (left: the controller's value, right: the shown one) and
// whether the controller has reported the page since connecting, without which none of them can
// be chosen.
struct ReviewPage {
    Page page;
    bool reported = false;
    std::vector<FieldDifference> changes;
};

// "Review Changes": every field whose shown value differs from the controller's, a check box per
// row and per page, "Write Selected", and the lines of the run. It shows and collects; the
// writing belongs to ReviewTools.
class ReviewDialog final : public QDialog {
    Q_OBJECT

public:
    explicit ReviewDialog(QWidget* parent = nullptr);

    // Lists the pages' changes. A field listed before keeps its tick; a new one comes ticked.
    // The statuses of the latest attempt stay on the rows that are still listed.
    void setPages(const std::vector<ReviewPage>& pages);
    // A clean review, as for a controller just connected: no rows, no lines, no statuses; every
    // change comes ticked when next listed.
    void reset();
    // The ticked rows, in list order.
    std::vector<const ParameterField*> chosen() const;

    // While a run goes on, the list and "Write Selected" take no input.
    void setRunning(bool running);
    bool isRunning() const { return m_running; }
    void clearLines();
    void addLine(const QString& line);
    QStringList lines() const;
    // The page row's status column: "writing", "verified", ...
    void setPageStatus(Page page, const QString& status);
    // Highlights the field's row (when it is listed) with the status.
    void markField(const ParameterField& field, const QString& status);
    // A new attempt begins: the statuses and highlights of the one before go with the next
    // setPages().
    void clearStatuses();

    QTreeWidget* list() const { return m_list; }
    QPushButton* writeButton() const { return m_writeButton; }
    // The row of a page, and of a field; nullptr when not listed.
    QTreeWidgetItem* pageRow(Page page) const;
    QTreeWidgetItem* fieldRow(const ParameterField& field) const;

    // Shown in a read-only page's status column.
    static QString readFirstText() { return tr("read this page first"); }

signals:
    void writeRequested();

private:
    void updateWriteButton();
    void showFieldMark(QTreeWidgetItem* row, const QString& status);

    QLabel* m_heading;
    QTreeWidget* m_list;
    QPlainTextEdit* m_log;
    QPushButton* m_writeButton;
    bool m_running = false;
    // The latest attempt's statuses, by page and by field.
    QHash<int, QString> m_pageStatus;
    QHash<const ParameterField*, QString> m_fieldStatus;
};

}  // namespace ambrel
