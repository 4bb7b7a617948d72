/*
 * Validates, loads and saves the shop's check tolerances and bike class in QSettings, under
 * organization "Ambrel" and the program name the caller passes. The table kRows ties each
 * ToleranceSetting to a pointer to its int member of CheckTolerances and to its settings key.
 * Loading, saving and the whole-set check all walk those eight rows in the same order. Loading
 * first takes every stored integer that parses, then validates each setting again and puts back
 * the default for any that fails. The speed source and the bike class are stored as text names
 * rather than numbers.
 */
#include "sensorcheck/CheckSettings.h"

#include <QCoreApplication>
#include <QSettings>
#include <array>

namespace ambrel {

namespace {

constexpr char kOrganization[] = "Ambrel";

// A pointer to an int member lets one loop read or write any tolerance field through
// loaded.*row.value, without a case for each field.
struct SettingRow {
    ToleranceSetting setting;
    int CheckTolerances::*value;
    const char* key;
};

// The row order decides which problem the whole-set toleranceProblem reports first, and the order
// in which loading falls back to defaults.
constexpr std::array<SettingRow, 8> kRows{{
    {ToleranceSetting::RestTolerance, &CheckTolerances::restToleranceMv,
     "sensorCheck/restToleranceMv"},
    {ToleranceSetting::RestSpread, &CheckTolerances::restSpreadMv, "sensorCheck/restSpreadMv"},
    {ToleranceSetting::MinimumRise, &CheckTolerances::minimumRiseMv, "sensorCheck/minimumRiseMv"},
    {ToleranceSetting::DutyMin, &CheckTolerances::dutyMinPercent, "sensorCheck/dutyMinPercent"},
    {ToleranceSetting::DutyMax, &CheckTolerances::dutyMaxPercent, "sensorCheck/dutyMaxPercent"},
    {ToleranceSetting::RestSeconds, &CheckTolerances::restSeconds, "sensorCheck/restSeconds"},
    {ToleranceSetting::LoadSeconds, &CheckTolerances::loadSeconds, "sensorCheck/loadSeconds"},
    {ToleranceSetting::SpeedSeconds, &CheckTolerances::speedSeconds, "sensorCheck/speedSeconds"},
}};
constexpr char kSpeedSourceKey[] = "sensorCheck/speedSignalSource";
constexpr char kBikeClassKey[] = "shop/bikeClass";

QString text(const char* source) { return QCoreApplication::translate("CheckSettings", source); }

// Bounds are inclusive: 1 and kLongestStepSeconds (60) pass, while 0 and 61 get the message.
QString stepProblem(int seconds) {
    if (seconds < 1 || seconds > kLongestStepSeconds)
        return text("A step measures from 1 to %1 s.").arg(kLongestStepSeconds);
    return {};
}

}  // namespace

QString toleranceProblem(const CheckTolerances& t, ToleranceSetting setting) {
    switch (setting) {
        case ToleranceSetting::RestTolerance:
            if (t.restToleranceMv < 0) return text("The rest tolerance cannot be negative.");
            return {};
        case ToleranceSetting::RestSpread:
            if (t.restSpreadMv < 0) return text("The largest spread at rest cannot be negative.");
            return {};
        case ToleranceSetting::MinimumRise:
            if (t.minimumRiseMv <= 0)
                return text(
                    "The minimum rise under load must be at least 1 mV: a rise of "
                    "nothing passes a sensor that does not respond.");
            return {};
        // Both ends of the duty band are judged together because a band is only valid as a pair,
        // so DutyMin and DutyMax give the same message. For example, min 50 and max 50 has width 0
        // and is refused, and min 20 and max 21 passes. Min 120 with max 30 passes the 0 to 100
        // test but fails the width test.
        case ToleranceSetting::DutyMin:
        case ToleranceSetting::DutyMax:
            if (t.dutyMinPercent < 0 || t.dutyMaxPercent > 100)
                return text("The duty cycle band lies within 0 to 100 %.");
            if (t.dutyMaxPercent - t.dutyMinPercent < 1)
                return text(
                    "The duty cycle band must be at least 1 % wide: its lowest value "
                    "must be below its highest.");
            return {};
        case ToleranceSetting::RestSeconds:
            return stepProblem(t.restSeconds);
        case ToleranceSetting::LoadSeconds:
            return stepProblem(t.loadSeconds);
        case ToleranceSetting::SpeedSeconds:
            return stepProblem(t.speedSeconds);
    }
    // Reached only for a ToleranceSetting value outside the named cases, which is judged as having
    // no problem.
    return {};
}

// Stops at the first failing row, so a bad duty band is always reported under DutyMin and the
// DutyMax row is never reached.
QString toleranceProblem(const CheckTolerances& tolerances) {
    for (const SettingRow& row : kRows)
        if (QString problem = toleranceProblem(tolerances, row.setting); !problem.isEmpty())
            return problem;
    return {};
}

CheckTolerances loadCheckTolerances(const QString& program) {
    const QSettings settings(QString::fromLatin1(kOrganization), program);
    CheckTolerances loaded;
    for (const SettingRow& row : kRows) {
        bool ok = false;
        // toInt sets ok to false for a missing key or non-numeric text, and the member then keeps
        // its default.
        const int value = settings.value(QLatin1String(row.key)).toInt(&ok);
        if (ok) loaded.*row.value = value;
    }
    // Any stored text other than "wheel", including a missing key, leaves the default Cranks.
    if (settings.value(QLatin1String(kSpeedSourceKey)).toString() == QLatin1String("wheel"))
        loaded.speedSource = SpeedSignalSource::Wheel;
    // A value edited by hand into nonsense is not used: each such setting gets its default.
    const CheckTolerances defaults;
    for (const SettingRow& row : kRows) {
        if (toleranceProblem(loaded, row.setting).isEmpty()) continue;
        loaded.*row.value = defaults.*row.value;
        // The duty band is reset as a pair because resetting one end can still leave it invalid.
        // Stored min 90 and max 10 would become 20..10 if only the minimum were reset; instead
        // both become 20..80, so the DutyMax row then passes.
        if (row.setting == ToleranceSetting::DutyMin || row.setting == ToleranceSetting::DutyMax) {
            loaded.dutyMinPercent = defaults.dutyMinPercent;
            loaded.dutyMaxPercent = defaults.dutyMaxPercent;
        }
    }
    return loaded;
}

void saveCheckTolerances(const QString& program, const CheckTolerances& tolerances) {
    // Writes all eight tolerance keys on every save, plus the speed source as "wheel", or as
    // "cranks" for any other value.
    QSettings settings(QString::fromLatin1(kOrganization), program);
    for (const SettingRow& row : kRows)
        settings.setValue(QLatin1String(row.key), tolerances.*row.value);
    settings.setValue(QLatin1String(kSpeedSourceKey),
                      tolerances.speedSource == SpeedSignalSource::Wheel
                          ? QStringLiteral("wheel")
                          : QStringLiteral("cranks"));
}

BikeClass loadBikeClass(const QString& program) {
    const QSettings settings(QString::fromLatin1(kOrganization), program);
    const QString name = settings.value(QLatin1String(kBikeClassKey)).toString();
    // A missing or unrecognised name becomes BikeClass::NotSet.
    return bikeClassFromOptionName(name.toStdString()).value_or(BikeClass::NotSet);
}

QString bikeClassName(BikeClass bikeClass) {
    switch (bikeClass) {
        case BikeClass::NotSet:
            return text("not set");
        case BikeClass::EuPedelec:
            return text("EU pedelec (25 km/h)");
        case BikeClass::SPedelec:
            return text("S-pedelec (45 km/h)");
        case BikeClass::UsClass1:
            return text("US class 1 (20 mph, 32 km/h)");
        case BikeClass::UsClass2:
            return text("US class 2 (20 mph, 32 km/h)");
        case BikeClass::UsClass3:
            return text("US class 3 (28 mph, 45 km/h)");
    }
    // Reached only for a BikeClass value outside the named cases, which gets an empty name.
    return {};
}

void saveBikeClass(const QString& program, BikeClass bikeClass) {
    QSettings settings(QString::fromLatin1(kOrganization), program);
    // Converted with an explicit length, so the string_view's text does not need a terminating
    // NUL.
    const std::string_view name = bikeClassOptionName(bikeClass);
    settings.setValue(QLatin1String(kBikeClassKey),
                      QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace ambrel
