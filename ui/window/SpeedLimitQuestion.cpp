/*
 * Decides which pages a command writes, and asks the user before any write that would set a speed
 * above the limit of the chosen bike class. pagesWrittenBy maps a command to its pages, and
 * speedLimitsConfirmed checks those pages' values.
 */
#include "ui/window/SpeedLimitQuestion.h"

#include <QCoreApplication>
#include <QStringList>

#include "protocol/PageTable.h"
#include "sensorcheck/CheckSettings.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/QtText.h"

namespace ambrel {

// WriteFlash writes every page of the profile, and a page's own write command writes that page
// alone. Any other command, a page's read command included, writes no page.
std::vector<Page> pagesWrittenBy(Command command, const BuildProfile& profile) {
    if (command == Command::WriteFlash) return profile.pages;
    if (const PageRow* row = pageRowOf(command); row && command == row->write) return {row->page};
    return {};
}

bool speedLimitsConfirmed(MessageBoxes& boxes, BikeClass bikeClass, const ParameterSet& values,
                          std::span<const Page> pages) {
    const std::vector<SpeedOverLimit> over = speedsOverLimit(values, pages, bikeClass);
    // When no speed is over its limit, this returns true without asking.
    if (over.empty()) return true;
    QStringList lines;
    // One line per speed over its limit, with its page title, its trimmed label, its speed, the
    // limit and the class name.
    for (const SpeedOverLimit& speed : over)
        lines << QCoreApplication::translate(
                     "SpeedLimitQuestion",
                     "%1, \"%2\": %3 km/h is above the %4 km/h that the bike class %5 allows.")
                     .arg(catalogueText(pageTitle(speed.field->page)),
                          catalogueText(speed.field->label).trimmed())
                     .arg(speed.kmh)
                     .arg(speed.limitKmh)
                     .arg(bikeClassName(bikeClass));
    lines << QString() << QCoreApplication::translate("SpeedLimitQuestion", "Write all the same?");
    // A blank line parts the list from the question, and the user's answer is the result.
    return boxes.question(lines.join(QLatin1Char('\n')));
}

}  // namespace ambrel
