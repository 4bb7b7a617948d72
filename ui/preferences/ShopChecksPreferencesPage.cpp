/*
 * Edits one program's bike class and torque sensor check settings. The spin boxes are built from a
 * table of rows, each pointing at an int member of CheckTolerances, so load, shown and save walk
 * the same table by index instead of naming each field. Each change reruns toleranceProblem on the
 * values shown and puts its text in the problem label; save returns that same text and writes
 * nothing, neither tolerances nor bike class, while it is not empty.
 */
#include "ui/preferences/ShopChecksPreferencesPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/common/ListAccessibility.h"
#include "ui/common/ObjectNames.h"

namespace ambrel {

namespace {

// One spin box row: the setting spinBox finds it by, a pointer to the CheckTolerances member it
// edits, its untranslated label and suffix, and its range.
struct SpinRow {
    ToleranceSetting setting;
    int CheckTolerances::*value;
    const char* label;
    const char* suffix;
    int lowest;
    int highest;
};

// Minimums that let nonsense be typed are kept low on purpose where the message says more than a
// spin box that stops: a rise of 0 mV, a band narrower than one step.
constexpr SpinRow kSpinRows[] = {
    {ToleranceSetting::RestTolerance, &CheckTolerances::restToleranceMv,
     QT_TRANSLATE_NOOP("ambrel::ShopChecksPreferencesPage", "&Rest tolerance around Base Voltage:"),
     " mV", 0, 5000},
    {ToleranceSetting::RestSpread, &CheckTolerances::restSpreadMv,
     QT_TRANSLATE_NOOP("ambrel::ShopChecksPreferencesPage", "Largest s&pread at rest:"), " mV", 0,
     5000},
    {ToleranceSetting::MinimumRise, &CheckTolerances::minimumRiseMv,
     QT_TRANSLATE_NOOP("ambrel::ShopChecksPreferencesPage", "Minimum r&ise under load:"), " mV", 0,
     5000},
    {ToleranceSetting::DutyMin, &CheckTolerances::dutyMinPercent,
     QT_TRANSLATE_NOOP("ambrel::ShopChecksPreferencesPage", "Speed signal duty cycle &from:"), " %",
     0, 100},
    {ToleranceSetting::DutyMax, &CheckTolerances::dutyMaxPercent,
     QT_TRANSLATE_NOOP("ambrel::ShopChecksPreferencesPage", "Speed signal duty cycle &to:"), " %",
     0, 100},
    {ToleranceSetting::RestSeconds, &CheckTolerances::restSeconds,
     QT_TRANSLATE_NOOP("ambrel::ShopChecksPreferencesPage", "At rest &measures for:"), " s", 0,
     120},
    {ToleranceSetting::LoadSeconds, &CheckTolerances::loadSeconds,
     QT_TRANSLATE_NOOP("ambrel::ShopChecksPreferencesPage", "Under &load measures for:"), " s", 0,
     120},
    {ToleranceSetting::SpeedSeconds, &CheckTolerances::speedSeconds,
     QT_TRANSLATE_NOOP("ambrel::ShopChecksPreferencesPage", "Speed si&gnal measures for:"), " s", 0,
     120},
};

}  // namespace

ShopChecksPreferencesPage::ShopChecksPreferencesPage(QString program, QWidget* parent)
    : PreferencesPage(parent),
      m_program(std::move(program)),
      m_bikeClass(new QComboBox(this)),
      m_speedSource(new QComboBox(this)),
      m_problem(new QLabel(this)) {
    setObjectName(ambrel::objectName(NamedWidget::ShopChecksPreferencesPage));
    auto* layout = new QVBoxLayout(this);

    auto* limits = new QFormLayout;
    m_bikeClass->setObjectName(ambrel::objectName(NamedWidget::BikeClassList));
    // Items carry no data: item i stands for kBikeClasses[i], which load and save rely on.
    for (BikeClass bikeClass : kBikeClasses) m_bikeClass->addItem(bikeClassName(bikeClass));
    auto* classLabel = new QLabel(tr("&Bike class:"), this);
    classLabel->setBuddy(m_bikeClass);
    m_bikeClass->setToolTip(
        tr("A write that sets Speed Limited above this class's limit asks "
           "first; \"not set\" asks nothing."));
    limits->addRow(classLabel, m_bikeClass);
    layout->addLayout(limits);
    nameList(m_bikeClass, tr("Bike class:"));

    auto* check = new QGroupBox(tr("Torque sensor check"), this);
    auto* form = new QFormLayout(check);
    // A default-constructed CheckTolerances gives each row's default for its tooltip: if
    // restToleranceMv defaulted to 50, the tooltip would read "Default: 50 mV", the suffix
    // bringing its own leading space.
    const CheckTolerances defaults;
    for (std::size_t i = 0; i < std::size(kSpinRows); ++i) {
        const SpinRow& row = kSpinRows[i];
        auto* spin = new QSpinBox(check);
        spin->setRange(row.lowest, row.highest);
        spin->setSuffix(QString::fromLatin1(row.suffix));
        spin->setToolTip(tr("Default: %1%2").arg(defaults.*row.value).arg(row.suffix));
        // tr finds the translation because the table marked each label with QT_TRANSLATE_NOOP
        // under this class's context.
        auto* label = new QLabel(tr(row.label), check);
        label->setBuddy(spin);
        // Drops the mnemonic sign, so "&Rest tolerance around Base Voltage:" is named "Rest
        // tolerance around Base Voltage:".
        spin->setAccessibleName(label->text().remove(QLatin1Char('&')));
        form->addRow(label, spin);
        // Each typed value rechecks all tolerances together, so a clash between two boxes is named
        // as soon as it appears.
        connect(spin, &QSpinBox::valueChanged, this, &ShopChecksPreferencesPage::showProblem);
        m_spins[i] = spin;
    }
    // Index 0 is the cranks and 1 the wheel; load and shown map SpeedSignalSource to these
    // indexes.
    m_speedSource->addItem(tr("the cranks"));
    m_speedSource->addItem(tr("the wheel"));
    auto* sourceLabel = new QLabel(tr("Speed signal &driven by:"), check);
    sourceLabel->setBuddy(m_speedSource);
    form->addRow(sourceLabel, m_speedSource);
    nameList(m_speedSource, tr("Speed signal driven by:"));
    layout->addWidget(check);

    m_problem->setWordWrap(true);
    m_problem->setAccessibleName(tr("Problem"));
    layout->addWidget(m_problem);
    layout->addStretch();
}

QString ShopChecksPreferencesPage::title() const { return tr("Shop &Checks"); }

// Looks the setting up in the table by position; null for a setting with no row.
QSpinBox* ShopChecksPreferencesPage::spinBox(ToleranceSetting setting) const {
    for (std::size_t i = 0; i < std::size(kSpinRows); ++i)
        if (kSpinRows[i].setting == setting) return m_spins[i];
    return nullptr;
}

void ShopChecksPreferencesPage::load() {
    const BikeClass bikeClass = loadBikeClass(m_program);
    // A kept class not found in kBikeClasses leaves the box on its current item.
    for (int i = 0; i < static_cast<int>(std::size(kBikeClasses)); ++i)
        if (kBikeClasses[i] == bikeClass) m_bikeClass->setCurrentIndex(i);
    const CheckTolerances tolerances = loadCheckTolerances(m_program);
    for (std::size_t i = 0; i < std::size(kSpinRows); ++i)
        m_spins[i]->setValue(tolerances.*kSpinRows[i].value);
    m_speedSource->setCurrentIndex(tolerances.speedSource == SpeedSignalSource::Wheel ? 1 : 0);
    // Called directly because setValue emits valueChanged only on a change; if every loaded value
    // equals the shown one, no check would run otherwise.
    showProblem();
}

// Starts from a default CheckTolerances, so any member outside the table other than speedSource
// keeps its default.
CheckTolerances ShopChecksPreferencesPage::shown() const {
    CheckTolerances tolerances;
    for (std::size_t i = 0; i < std::size(kSpinRows); ++i)
        tolerances.*kSpinRows[i].value = m_spins[i]->value();
    tolerances.speedSource =
        m_speedSource->currentIndex() == 1 ? SpeedSignalSource::Wheel : SpeedSignalSource::Cranks;
    return tolerances;
}

void ShopChecksPreferencesPage::showProblem() { m_problem->setText(toleranceProblem(shown())); }

QString ShopChecksPreferencesPage::save() {
    const CheckTolerances tolerances = shown();
    if (QString problem = toleranceProblem(tolerances); !problem.isEmpty()) return problem;
    saveCheckTolerances(m_program, tolerances);
    const int index = m_bikeClass->currentIndex();
    // currentIndex is -1 only when the box is empty, and then NotSet is kept.
    saveBikeClass(m_program, index >= 0 ? kBikeClasses[index] : BikeClass::NotSet);
    return {};
}

}  // namespace ambrel
