#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

#include "history/HistoryStore.h"
#include "protocol/BlockCodec.h"
#include "protocol/BuildProfile.h"
#include "ui/history/VisitTexts.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace ambrel {

// "History": the bikes with their last visit and a search over reference, model and date; the
// chosen bike's visits, oldest first; the chosen visit's reads and writes with the fields that
// changed; two visits (or one visit and the pages) compared field by field, and "Apply Selected"
// of the ticked values of the older visit into the pages, as Compare does: nothing is sent.
class HistoryDialog final : public QDialog {
    Q_OBJECT

public:
    struct Sources {
        std::function<void(const FieldUpdates&)> apply;
        std::function<history::ParsedLocation()> location;
        std::function<ParameterSet()> shown;
    };
    HistoryDialog(const BuildProfile& profile, Sources sources, QWidget* parent);
    ~HistoryDialog() override;

    // Lists the bikes again from the store (opened on first use).
    void refresh();

    QLineEdit* search() const { return m_search; }
    QTreeWidget* bikes() const { return m_bikes; }
    QTreeWidget* visits() const { return m_visits; }
    QTreeWidget* detail() const { return m_detail; }
    QTreeWidget* comparison() const { return m_comparison; }
    QPushButton* compareButton() const { return m_compare; }
    QPushButton* applyButton() const { return m_apply; }
    QLabel* message() const { return m_message; }

    // Compares the selected visits: two of them, or one with the pages.
    void compareSelected();
    void applySelected();

private:
    void listBikes();
    void listVisits();
    void showVisit();
    std::optional<history::VisitDetail> loadVisit(qint64 id);
    void say(const QString& text);

    const BuildProfile& m_profile;
    Sources m_sources;
    std::unique_ptr<history::HistoryStore> m_store;
    QLineEdit* m_search;
    QTreeWidget* m_bikes;
    QTreeWidget* m_visits;
    QTreeWidget* m_detail;
    QTreeWidget* m_comparison;
    QPushButton* m_compare;
    QPushButton* m_apply;
    QLabel* m_message;
    VisitValues m_olderValues;
};

}  // namespace ambrel
