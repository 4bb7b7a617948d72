// The widgets' objectNames: every field has one of its own, the generated runs of entries keep
// the numbering they have always had, and every name the windows carry comes from the one table.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <set>

#include "protocol/ParameterMap.h"
#include "tests/support/MenuWalk.h"
#include "tests/support/WindowHarness.h"
#include "ui/common/ObjectNames.h"

namespace ambrel::test {
namespace {

TEST(ObjectNames, everyFieldHasItsOwnName) {
    std::set<QString> names;
    for (const ParameterField& field : parameterMap()) {
        const QString name = objectName(field);
        EXPECT_FALSE(name.isEmpty()) << field.key;
        EXPECT_TRUE(names.insert(name).second) << name.toStdString();
    }
    // The monitor's display fields and the command buttons are not parameters.
    EXPECT_FALSE(names.contains(objectName(TorqueReading::SpeedSignalAcc)));
    for (Command command : kAllCommands) EXPECT_FALSE(names.contains(objectName(command)));
    EXPECT_TRUE(objectName(Page::Torque, "LBP").isEmpty());
}

TEST(ObjectNames, commandButtonsHaveDistinctNames) {
    std::set<QString> names;
    for (Command command : kAllCommands)
        EXPECT_TRUE(names.insert(objectName(command)).second) << commandName(command);
}

struct NameLandmark {
    Page page;
    const char* key;
    const char* name;
};

// Where one rule generates many names or the numbering breaks a pattern.
TEST(ObjectNames, generatedRunsKeepTheirNumbering) {
    const NameLandmark landmarks[] = {
        {Page::Basic, "ALC0", "edit2"},         {Page::Basic, "ALC9", "Edit11"},
        {Page::Basic, "ALBP0", "Edit12"},       {Page::Basic, "ALBP9", "Edit21"},
        {Page::Basic, "WD", "ComboBox4"},       {Page::Basic, "SMS", "Edit22"},
        {Page::PedalAssist, "KC", "Edit31"},    {Page::PedalAssist, "WM", "ComboBox10"},
        {Page::ThrottleHandle, "SC", "Edit30"}, {Page::Torque, "EV1", "Edit34"},
        {Page::Torque, "DV1", "Edit36"},        {Page::Torque, "DV4", "Edit39"},
        {Page::Torque, "DV7", "Edit42"},        {Page::Torque, "SBT", "Edit43"},
        {Page::Torque, "SS0", "Edit44"},        {Page::Torque, "FS40", "Edit52"},
        {Page::Torque, "MAS40", "Edit70"},      {Page::Torque, "SDS100", "Edit91"},
    };
    for (const NameLandmark& l : landmarks)
        EXPECT_EQ(objectName(l.page, l.key), QString::fromLatin1(l.name)) << l.key;
}

// Names Qt gives the parts it builds itself: the file chooser's controls, a tab bar's scroll
// buttons, a tool bar's layout, a line entry's clear button.
bool namedByQt(const QObject& object) {
    static const QStringList kQtNames{"ScrollLeftButton", "ScrollRightButton", "_layout"};
    const QString name = object.objectName();
    if (name.startsWith(QLatin1String("qt_")) || name.startsWith(QLatin1String("_q_")) ||
        kQtNames.contains(name))
        return true;
    for (const QObject* above = &object; above; above = above->parent())
        if (qobject_cast<const QFileDialog*>(above)) return true;
    return false;
}

TEST(ObjectNames, everyNameTheWindowsCarryComesFromTheTable) {
    QStandardPaths::setTestModeEnabled(true);
    const QStringList table = allObjectNames();
    for (const BuildProfile* profile : {&ambrelProfile(), &legacyProfile()}) {
        SCOPED_TRACE(std::string(profile->programName));
        WindowHarness h(*profile);
        triggerEveryItem(h.window().menuBar()->actions());
        QApplication::processEvents();
        QStringList strays;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            QList<QObject*> objects = window->findChildren<QObject*>();
            objects << window;
            for (const QObject* object : objects) {
                const QString name = object->objectName();
                if (!name.isEmpty() && !namedByQt(*object) && !table.contains(name) &&
                    !strays.contains(name))
                    strays << name;
            }
        }
        EXPECT_TRUE(strays.isEmpty()) << strays.join(", ").toStdString();
    }
}

}  // namespace
}  // namespace ambrel::test
