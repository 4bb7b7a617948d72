#pragma once

#include <QString>

#include "sensorcheck/CheckSettings.h"
#include "ui/preferences/PreferencesPage.h"

class QComboBox;
class QLabel;
class QSpinBox;

namespace ambrel {

// The shop's checks: the bike class whose speed limit every write is checked against ("not set":
// nothing is checked), and the torque-sensor check's tolerances, step times and what drives the
// speed signal, each with its default. A value that makes no sense is named as it is typed and
// not kept.
class ShopChecksPreferencesPage final : public PreferencesPage {
    Q_OBJECT

public:
    ShopChecksPreferencesPage(QString program, QWidget* parent);

    QString title() const override;
    void load() override;
    QString save() override;

    QComboBox* bikeClass() const { return m_bikeClass; }
    QSpinBox* spinBox(ToleranceSetting setting) const;
    QComboBox* speedSource() const { return m_speedSource; }
    // Why the tolerances as typed make no sense; empty when they are good.
    QLabel* problem() const { return m_problem; }

private:
    CheckTolerances shown() const;
    void showProblem();

    QString m_program;
    QComboBox* m_bikeClass;
    QComboBox* m_speedSource;
    QSpinBox* m_spins[8];
    QLabel* m_problem;
};

}  // namespace ambrel
