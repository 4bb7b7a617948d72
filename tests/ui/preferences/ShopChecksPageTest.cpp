/*
 * Exercises the shop-checks preferences page against settings stored under a test-only program
 * name. Each test first stores default tolerances, and the first test also resets the bike class,
 * so that load() fills the page with known values. The tests then type into its spin boxes the way
 * a user would. Finally they check what save() answers and what the load functions read back from
 * the settings.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include "sensorcheck/CheckSettings.h"
#include "ui/preferences/ShopChecksPreferencesPage.h"

namespace ambrel {
namespace {

const QString kProgram = QStringLiteral("AmbrelShopChecksTest");

// Focus and select-all come first so the typed keys replace the whole value rather than joining
// the old digits. keyClicks sends real key events, so the spin box's own range and validation
// apply as they would for a user.
void typeInto(QSpinBox* spin, const QString& text) {
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, text);
}

TEST(ShopChecksPage, keepsTheBikeClassAndTolerancesThatTheChecksRead) {
    saveBikeClass(kProgram, BikeClass::NotSet);
    saveCheckTolerances(kProgram, CheckTolerances{});
    ShopChecksPreferencesPage page(kProgram, nullptr);
    page.show();
    page.load();
    EXPECT_EQ(page.bikeClass()->currentText(), "not set");
    EXPECT_EQ(page.spinBox(ToleranceSetting::RestTolerance)->value(), 80);
    EXPECT_EQ(page.spinBox(ToleranceSetting::RestTolerance)->toolTip(), "Default: 80 mV");

    // Index 1 of the class box and of the speed source box are the entries the loads below expect:
    // EuPedelec and Wheel.
    page.bikeClass()->setCurrentIndex(1);
    typeInto(page.spinBox(ToleranceSetting::RestTolerance), QStringLiteral("45"));
    page.speedSource()->setCurrentIndex(1);
    // An empty answer from save() means nothing was refused.
    EXPECT_EQ(page.save(), "");
    EXPECT_EQ(loadBikeClass(kProgram), BikeClass::EuPedelec);
    EXPECT_EQ(loadCheckTolerances(kProgram).restToleranceMv, 45);
    EXPECT_EQ(loadCheckTolerances(kProgram).speedSource, SpeedSignalSource::Wheel);
    // Puts the class back to not set, so a later run starts from the state this test expects.
    saveBikeClass(kProgram, BikeClass::NotSet);
}

TEST(ShopChecksPage, aBandNarrowerThanOneStepIsNamedAsTypedAndNotKept) {
    saveCheckTolerances(kProgram, CheckTolerances{});
    ShopChecksPreferencesPage page(kProgram, nullptr);
    page.show();
    page.load();
    EXPECT_TRUE(page.problem()->text().isEmpty());
    typeInto(page.spinBox(ToleranceSetting::DutyMax), QStringLiteral("20"));
    EXPECT_TRUE(page.problem()->text().contains("at least 1 % wide"))
        << page.problem()->text().toStdString();
    // A non-empty answer means the save was refused. The stored maximum therefore keeps the 80 it
    // had from the defaults saved above.
    EXPECT_FALSE(page.save().isEmpty());
    EXPECT_EQ(loadCheckTolerances(kProgram).dutyMaxPercent, 80);
    // A minimum rise of nothing, and a negative tolerance cannot even be typed.
    typeInto(page.spinBox(ToleranceSetting::DutyMax), QStringLiteral("70"));
    typeInto(page.spinBox(ToleranceSetting::MinimumRise), QStringLiteral("0"));
    EXPECT_TRUE(page.problem()->text().contains("minimum rise"));
    // The minus sign never gets into the spin box, so its value stays at zero or above whatever is
    // typed.
    typeInto(page.spinBox(ToleranceSetting::RestTolerance), QStringLiteral("-5"));
    EXPECT_GE(page.spinBox(ToleranceSetting::RestTolerance)->value(), 0);
}

}  // namespace
}  // namespace ambrel
