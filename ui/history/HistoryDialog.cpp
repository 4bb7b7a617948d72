/*
 * Shows the service history read straight from the store, and lets one visit's values be put back
 * into the pages. The store opens on the first refresh() that finds a valid location; until then
 * every list method returns without filling anything. Selection drives a chain: the search text
 * fills the bike list, the current bike fills its visits, and the current visit fills the detail
 * tree. compareSelected() keeps the older visit's values in m_olderValues and writes its rows, and
 * applySelected() reads those rows and values back, so Apply has nothing to act on before a
 * Compare with differences.
 */
#include "ui/history/HistoryDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "history/VisitLog.h"
#include "protocol/ParameterMap.h"
#include "ui/common/ObjectNames.h"
#include "ui/common/QtText.h"
#include "ui/common/WindowPlacement.h"

namespace ambrel {

namespace {

// Item data roles. Bike and visit rows keep a visit id under kIdRole. Comparison rows keep page
// and key for applySelected(). Bike rows also keep the raw reference under kKeyRole, which may be
// empty while the shown text reads "(no reference)".
constexpr int kIdRole = Qt::UserRole;
constexpr int kPageRole = Qt::UserRole + 1;
constexpr int kKeyRole = Qt::UserRole + 2;

// An invalid time gives an empty cell rather than a placeholder date.
QString dateText(const QDateTime& time) {
    return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

// A list heard by its label, which also gives it the keyboard focus by its mnemonic.
QTreeWidget* namedList(NamedWidget name, const QString& label, QLabel* caption, QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(ambrel::objectName(name));
    // Flat rows with no expand decoration; the detail tree turns it back on because its events
    // have child lines.
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    // Strips the mnemonic and colon from the caption, so "&Bikes:" becomes the spoken name
    // "Bikes".
    list->setAccessibleName(QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    caption->setBuddy(list);
    return list;
}

// The caption sits above the content, and the content takes all extra height (stretch 1).
QWidget* labelled(QLabel* caption, QWidget* content, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption);
    layout->addWidget(content, 1);
    return box;
}

// Maps a page name as stored in the history back to a field by trying the four listed pages in
// turn; returns nullptr when none of them bears that name.
const ParameterField* fieldOf(const QString& page, const QString& key) {
    for (Page known : {Page::Basic, Page::PedalAssist, Page::ThrottleHandle, Page::Torque})
        if (history::pageName(known) == page) return findField(known, key.toStdString());
    return nullptr;
}

}  // namespace

HistoryDialog::HistoryDialog(const BuildProfile& profile, Sources sources, QWidget* parent)
    : QDialog(parent), m_profile(profile), m_sources(std::move(sources)) {
    setObjectName(ambrel::objectName(NamedWidget::HistoryDialog));
    setWindowTitle(tr("History"));
    // Makes the dialog a separate top-level window even though it has a parent.
    setWindowFlag(Qt::Window);
    auto* layout = new QVBoxLayout(this);

    auto* searchLabel = new QLabel(tr("&Search:"), this);
    m_search = new QLineEdit(this);
    m_search->setObjectName(ambrel::objectName(NamedWidget::HistorySearchEntry));
    m_search->setPlaceholderText(tr("reference, model or date (2026-12)"));
    m_search->setClearButtonEnabled(true);
    m_search->setAccessibleName(tr("Search"));
    searchLabel->setBuddy(m_search);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_search, 1);
    layout->addLayout(searchRow);

    auto* split = new QSplitter(Qt::Horizontal, this);
    auto* bikesLabel = new QLabel(tr("&Bikes:"), this);
    // The caption text still holds "&" and ":", which namedList strips for the accessible name.
    m_bikes = namedList(NamedWidget::HistoryBikeList, bikesLabel->text(), bikesLabel, this);
    m_bikes->setHeaderLabels({tr("Reference"), tr("Model"), tr("Last visit"), tr("Visits")});
    split->addWidget(labelled(bikesLabel, m_bikes, split));

    auto* visitsLabel = new QLabel(tr("&Visits:"), this);
    m_visits = namedList(NamedWidget::HistoryVisitList, visitsLabel->text(), visitsLabel, this);
    m_visits->setHeaderLabels(
        {tr("Start"), tr("Technician"), tr("Program"), tr("Reads"), tr("Writes")});
    // Several rows can be selected, so that two visits can be handed to compareSelected().
    m_visits->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_visits->setToolTip(tr("Select two visits (Ctrl+click or Shift+arrows) to compare them"));
    split->addWidget(labelled(visitsLabel, m_visits, split));
    layout->addWidget(split, 2);

    auto* lower = new QSplitter(Qt::Horizontal, this);
    auto* detailLabel = new QLabel(tr("What was &done:"), this);
    m_detail = namedList(NamedWidget::HistoryVisitDetail, detailLabel->text(), detailLabel, this);
    m_detail->setRootIsDecorated(true);
    m_detail->setHeaderLabels({tr("Time"), tr("Event")});
    lower->addWidget(labelled(detailLabel, m_detail, lower));
    auto* compareLabel = new QLabel(tr("Co&mparison:"), this);
    m_comparison =
        namedList(NamedWidget::HistoryComparison, compareLabel->text(), compareLabel, this);
    m_comparison->setHeaderLabels({tr("Field"), tr("Older"), tr("Newer")});
    lower->addWidget(labelled(compareLabel, m_comparison, lower));
    // The lower pair gets stretch 3 against the upper pair's 2, so detail and comparison take the
    // larger share of height.
    layout->addWidget(lower, 3);

    m_message = new QLabel(this);
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(m_message);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_compare = buttons->addButton(tr("&Compare"), QDialogButtonBox::ActionRole);
    m_compare->setObjectName(ambrel::objectName(NamedWidget::CompareVisitsButton));
    m_apply = buttons->addButton(tr("&Apply Selected"), QDialogButtonBox::ActionRole);
    m_apply->setObjectName(ambrel::objectName(NamedWidget::ApplyVisitValuesButton));
    // Stays off until a comparison finds at least one differing field.
    m_apply->setEnabled(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Each list's current row feeds the next: search → listBikes → listVisits → showVisit.
    connect(m_search, &QLineEdit::textChanged, this, &HistoryDialog::listBikes);
    connect(m_bikes, &QTreeWidget::currentItemChanged, this, &HistoryDialog::listVisits);
    connect(m_visits, &QTreeWidget::currentItemChanged, this, &HistoryDialog::showVisit);
    connect(m_compare, &QPushButton::clicked, this, &HistoryDialog::compareSelected);
    connect(m_apply, &QPushButton::clicked, this, &HistoryDialog::applySelected);
    for (QTreeWidget* list : {m_bikes, m_visits, m_detail, m_comparison})
        list->setMinimumSize(160, 60);
    fitFirstSize(*this, QSize(960, 560));
}

HistoryDialog::~HistoryDialog() = default;

void HistoryDialog::say(const QString& text) { m_message->setText(text); }

// m_store stays null after any failure, so every later refresh tries the location and the open
// again. A read-only store is still used, with its reason shown.
void HistoryDialog::refresh() {
    if (!m_store) {
        const history::ParsedLocation location = m_sources.location();
        if (!location.ok()) {
            say(location.error);
            return;
        }
        history::HistoryStore::Opened opened = history::HistoryStore::open(location.location);
        if (!opened.store) {
            say(tr("The history cannot be read: %1").arg(opened.error));
            return;
        }
        m_store = std::move(opened.store);
        if (m_store->readOnly()) say(m_store->readOnlyReason());
    }
    listBikes();
}

void HistoryDialog::listBikes() {
    if (!m_store) return;
    // The current bike is remembered by its shown text so it can be chosen again after the list is
    // rebuilt.
    const QString current = m_bikes->currentItem() ? m_bikes->currentItem()->text(0) : QString();
    const auto found = m_store->bikes(m_search->text().trimmed());
    // On failure the previous rows stay as they were and only the message changes.
    if (!found.ok()) {
        say(found.error);
        return;
    }
    m_bikes->clear();
    QTreeWidgetItem* keep = nullptr;
    for (const history::BikeSummary& bike : found.value) {
        auto* item = new QTreeWidgetItem(
            m_bikes, {bike.reference.isEmpty() ? tr("(no reference)") : bike.reference,
                      bike.identity.manufacturer + QLatin1Char(' ') + bike.identity.model,
                      dateText(bike.last.start), QString::number(bike.visits)});
        item->setData(0, kIdRole, bike.last.id);
        item->setData(0, kKeyRole, bike.reference);
        // Where several rows share that text, the last one wins.
        if (item->text(0) == current) keep = item;
    }
    for (int column = 0; column < m_bikes->columnCount(); ++column)
        m_bikes->resizeColumnToContents(column);
    // Visits and detail are emptied directly when the search matches no bike.
    if (found.value.isEmpty()) {
        m_visits->clear();
        m_detail->clear();
    }
    // Falls back to the first row. Setting the current item fires currentItemChanged, which calls
    // listVisits().
    m_bikes->setCurrentItem(keep ? keep : m_bikes->topLevelItem(0));
}

void HistoryDialog::listVisits() {
    m_visits->clear();
    m_detail->clear();
    QTreeWidgetItem* bike = m_bikes->currentItem();
    if (!m_store || !bike) return;
    const QString reference = bike->data(0, kKeyRole).toString();
    history::Result<QList<history::VisitSummary>> found;
    // Bikes with a reference are looked up by it. Otherwise the model column is split at its first
    // space: "Acme Trail 500" gives manufacturer "Acme" and model "Trail 500".
    if (!reference.isEmpty()) {
        found = m_store->visits(reference);
    } else {
        const QStringList model = bike->text(1).split(QLatin1Char(' '));
        found = m_store->visitsOfModel(model.value(0), model.mid(1).join(QLatin1Char(' ')));
        // Visits of that model kept under the identity alone.
        found.value.removeIf([](const history::VisitSummary& v) { return !v.reference.isEmpty(); });
    }
    if (!found.ok()) {
        say(found.error);
        return;
    }
    for (const history::VisitSummary& visit : found.value) {
        auto* item = new QTreeWidgetItem(
            m_visits, {dateText(visit.start) + (visit.imported ? tr(" (imported)") : QString()),
                       visit.technician, visit.program, QString::number(visit.reads),
                       QString::number(visit.writes)});
        item->setData(0, kIdRole, visit.id);
    }
    for (int column = 0; column < m_visits->columnCount(); ++column)
        m_visits->resizeColumnToContents(column);
    // Selects the last row, which fires showVisit() for it.
    if (m_visits->topLevelItemCount() > 0)
        m_visits->setCurrentItem(m_visits->topLevelItem(m_visits->topLevelItemCount() - 1));
}

// Returns nullopt with no store, or after showing the store's error.
std::optional<history::VisitDetail> HistoryDialog::loadVisit(qint64 id) {
    if (!m_store) return std::nullopt;
    auto found = m_store->visit(id);
    if (!found.ok()) {
        say(found.error);
        return std::nullopt;
    }
    return found.value;
}

void HistoryDialog::showVisit() {
    m_detail->clear();
    QTreeWidgetItem* current = m_visits->currentItem();
    if (!current) return;
    const auto visit = loadVisit(current->data(0, kIdRole).toLongLong());
    if (!visit) return;
    const history::VisitSummary& v = visit->visit;
    // The first row describes the connection itself. Five strings fill %1–%5 in one arg() call;
    // the numeric speed and the host then fill %6 and %7 in turn.
    new QTreeWidgetItem(
        m_detail, {dateText(v.start), tr("%1 %2 (hardware %3, firmware %4) on %5 at %6 bit/s, %7")
                                          .arg(v.identity.manufacturer, v.identity.model,
                                               v.identity.hardware, v.identity.firmware, v.port)
                                          .arg(v.speed)
                                          .arg(v.host)});
    for (const history::Event& event : visit->events) {
        auto* item = new QTreeWidgetItem(
            m_detail, {event.at.toString(QStringLiteral("HH:mm:ss")), eventHeadline(event)});
        // Each change of an event becomes a child line under it, and every event starts expanded.
        for (const QString& line : changeLines(event)) new QTreeWidgetItem(item, {QString(), line});
        item->setExpanded(true);
    }
    m_detail->resizeColumnToContents(0);
}

void HistoryDialog::compareSelected() {
    m_comparison->clear();
    m_apply->setEnabled(false);
    QList<QTreeWidgetItem*> chosen = m_visits->selectedItems();
    // With nothing selected, the current row counts as the one chosen visit.
    if (chosen.isEmpty() && m_visits->currentItem()) chosen << m_visits->currentItem();
    if (chosen.isEmpty() || chosen.size() > 2) {
        say(tr("Select one visit to compare with the pages, or two visits to compare."));
        return;
    }
    // Sorting by row index makes chosen[0] the upper row, which is the one treated as older and
    // whose values Apply puts back.
    std::sort(chosen.begin(), chosen.end(), [this](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return m_visits->indexOfTopLevelItem(a) < m_visits->indexOfTopLevelItem(b);
    });
    const auto older = loadVisit(chosen[0]->data(0, kIdRole).toLongLong());
    if (!older) return;
    // Kept as a member because applySelected() reads these values after this method returns.
    m_olderValues = valuesAtEnd(*older);
    VisitValues newer;
    QString newerName = tr("Pages");
    if (chosen.size() == 2) {
        const auto second = loadVisit(chosen[1]->data(0, kIdRole).toLongLong());
        if (!second) return;
        newer = valuesAtEnd(*second);
        newerName = chosen[1]->text(0);
    } else {
        // With one visit, the "newer" side is the pages as shown, keyed by (page name, field key)
        // for every page of the profile.
        const ParameterSet shown = m_sources.shown();
        for (Page page : m_profile.pages)
            for (const ParameterField& field : pageFields(page))
                newer[{history::pageName(page), toQString(field.key)}] =
                    QString::fromStdString(shown[field].text);
    }
    m_comparison->setHeaderLabels({tr("Field"), chosen[0]->text(0), newerName});
    int differing = 0;
    for (auto it = m_olderValues.cbegin(); it != m_olderValues.cend(); ++it) {
        const auto [page, key] = it.key();
        const ParameterField* field = fieldOf(page, key);
        // Skips fields whose page name is unknown or whose page this profile lacks.
        if (!field || !m_profile.hasPage(field->page)) continue;
        // Only fields both hold: a visit that read one page says nothing of the others.
        if (!newer.contains(it.key())) continue;
        const QString other = newer.value(it.key());
        if (other == it.value()) continue;
        // For example, 40 older values of which 3 differ from the other side give 3 rows, Apply
        // enabled and "3 fields differ".
        auto* item = new QTreeWidgetItem(
            m_comparison, {page + QStringLiteral(": ") + history::fieldLabel(page, key),
                           valueWithUnit(page, key, it.value()), valueWithUnit(page, key, other)});
        // Each row starts ticked. Page and key go into data roles because the first column shows a
        // label, not the key.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
        item->setData(0, kPageRole, page);
        item->setData(0, kKeyRole, key);
        ++differing;
    }
    m_comparison->resizeColumnToContents(0);
    m_apply->setEnabled(differing > 0);
    say(differing == 0 ? tr("The two hold the same values.")
                       : tr("%1 fields differ; Apply Selected puts the ticked values of %2 into "
                            "the pages.")
                             .arg(differing)
                             .arg(chosen[0]->text(0)));
    if (differing > 0) m_comparison->setFocus();
}

// Rebuilds a FieldValue for each ticked row from m_olderValues, so the older column's value is
// always the one applied. Choice fields also get the text's index in their items: with items
// {"Off", "On"}, the text "On" gives position 1, and text not among the items gives -1. With
// nothing ticked it returns silently; otherwise it only hands the values to m_sources.apply.
void HistoryDialog::applySelected() {
    FieldUpdates updates;
    for (int row = 0; row < m_comparison->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_comparison->topLevelItem(row);
        if (item->checkState(0) != Qt::Checked) continue;
        const QString page = item->data(0, kPageRole).toString();
        const QString key = item->data(0, kKeyRole).toString();
        const ParameterField* field = fieldOf(page, key);
        if (!field) continue;
        FieldValue value;
        value.text = m_olderValues.value({page, key}).toStdString();
        if (field->kind != FieldKind::Entry) {
            const auto found = std::find(field->items.begin(), field->items.end(), value.text);
            value.position = found == field->items.end() ? -1 : int(found - field->items.begin());
        }
        updates.emplace_back(field, value);
    }
    if (updates.empty()) return;
    m_sources.apply(updates);
    say(tr("%1 values put into the pages; nothing was sent. Review Changes or a page's Write "
           "sends them.")
            .arg(updates.size()));
}

}  // namespace ambrel
