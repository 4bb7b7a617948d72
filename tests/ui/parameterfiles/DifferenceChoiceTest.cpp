// The check boxes of "Compare With File…" and "Restore Backup…": which file values "Apply
// Selected" hands on, by mouse and by keyboard, on the dialogs alone.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <optional>

#include "ui/common/ObjectNames.h"
#include "ui/parameterfiles/DifferencesDialog.h"
#include "ui/parameterfiles/RestoreBackupDialog.h"

namespace ambrel::test {
namespace {

// The pages' value comes first and the file's value second; fileValues reads the file's one back
// as `right`.
FieldDifference difference(Page page, std::string_view key, const char* pages, const char* file) {
    return {findField(page, key), FieldValue{pages}, FieldValue{file}};
}

// Row 0 and row 1 are on Basic and row 2 on Torque; the tests refer to these rows by index.
const std::vector<FieldDifference> kThree{difference(Page::Basic, "LC", "20", "22"),
                                          difference(Page::Basic, "ALC3", "50", "55"),
                                          difference(Page::Torque, "BV", "1000", "1234")};

// One emission of applySelected; the tests keep it in an optional that stays empty until the
// signal fires.
struct Applied {
    QString path;
    FieldUpdates values;
};

// The payload expected from Apply Selected: for each row index in the given order, that row's
// field with the file's value. For example {0, 2} gives LC with 22 and BV with 1234.
FieldUpdates fileValues(std::initializer_list<std::size_t> rows) {
    FieldUpdates values;
    for (std::size_t row : rows) values.emplace_back(kThree[row].field, kThree[row].right);
    return values;
}

void press(QWidget* widget, Qt::Key key) { QTest::keyClick(widget, key); }

// Shown first so frameGeometry includes the window frame. The height limit leaves 40 of 720 pixels
// for a panel, and the minimum size hint is checked too, so the layout cannot demand more than
// that.
void expectFitsASmallScreen(QDialog& dialog) {
    dialog.show();
    EXPECT_LE(dialog.frameGeometry().width(), 1366);
    EXPECT_LE(dialog.frameGeometry().height(), 720 - 40);  // a panel takes some of the height
    EXPECT_LE(dialog.minimumSizeHint().height(), 720 - 40);
}

TEST(DifferenceChoice, compareTicksEveryRowAndAppliesOnlyTheTickedOnes) {
    DifferencesDialog dialog;
    dialog.setDifferences("/shop/bike.el", kThree);
    expectFitsASmallScreen(dialog);
    QTreeWidget* list = dialog.list();
    auto* apply = dialog.findChild<QPushButton*>(objectName(NamedWidget::ApplySelectedButton));
    ASSERT_NE(apply, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 3);
    // A fresh comparison starts with every row ticked.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(list->topLevelItem(row)->checkState(0), Qt::Checked) << row;
    // One colon after the label, whether or not the label ends in one.
    EXPECT_EQ(list->topLevelItem(0)->data(0, Qt::AccessibleTextRole).toString(),
              "Basic, Limited Current(A): pages 20, file 22");
    EXPECT_EQ(list->topLevelItem(1)->data(0, Qt::AccessibleTextRole).toString(),
              "Basic, Assit3: Limit Current(%): pages 50, file 55");
    EXPECT_TRUE(apply->isEnabled());
    // Stays empty unless the dialog emits applySelected.
    std::optional<Applied> applied;
    QObject::connect(&dialog, &DifferencesDialog::applySelected,
                     [&](const QString& path, const FieldUpdates& values) {
                         applied = Applied{path, values};
                     });

    // By keyboard: down to the second row, over to the file's column, space unticks it.
    list->setFocus();
    press(list, Qt::Key_Down);
    press(list, Qt::Key_Right);
    press(list, Qt::Key_Space);
    // The check box sits in column 0, yet Space still toggles it while the file's column is
    // current.
    EXPECT_EQ(list->topLevelItem(1)->checkState(0), Qt::Unchecked);
    QTest::mouseClick(apply, Qt::LeftButton);
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->path, "/shop/bike.el");
    // Row 1 was unticked, so only rows 0 and 2 are applied: LC with 22 and BV with 1234.
    EXPECT_EQ(applied->values, fileValues({0, 2}));
    EXPECT_TRUE(dialog.isVisible()) << "Compare stays open to show what still differs";

    // Nothing ticked: nothing to apply. Space ticks a row again.
    press(list, Qt::Key_Up);
    // Up returns to row 0 and Space unticks it. End moves to row 2 and Space unticks that too, so
    // with row 1 already unticked no row is left and Apply is disabled. A last Space ticks row 2
    // again.
    press(list, Qt::Key_Space);
    press(list, Qt::Key_End);
    press(list, Qt::Key_Space);
    EXPECT_FALSE(apply->isEnabled());
    press(list, Qt::Key_Space);
    EXPECT_TRUE(apply->isEnabled());
    // A new comparison ticks every row.
    dialog.setDifferences("/shop/bike.el", {kThree[1]});
    // The list is rebuilt with every row ticked, even though that difference was unticked before.
    EXPECT_EQ(list->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_TRUE(apply->isEnabled());
    // An empty comparison leaves nothing to tick, so Apply stays disabled.
    dialog.setDifferences("/shop/bike.el", {});
    EXPECT_FALSE(apply->isEnabled());
}

TEST(DifferenceChoice, restoreListsTheChosenBackupsDifferencesAndAppliesTheTickedOnes) {
    RestoreBackupDialog dialog;
    // Only "/b/new.el" differs from the pages; the other backup gives an empty list, as a backup
    // that matches the pages would.
    dialog.setDifferencesOf([](const QString& path) {
        return path == "/b/new.el" ? kThree : std::vector<FieldDifference>{};
    });
    const QDateTime now = QDateTime::currentDateTime();
    dialog.setBackups({BackupEntry{"/b/new.el", now, "NEW2", "M2"},
                       BackupEntry{"/b/same.el", now.addDays(-1), "OLD1", "M1"}});
    expectFitsASmallScreen(dialog);
    QTreeWidget* backups = dialog.list();
    QTreeWidget* differences = dialog.differenceList();
    EXPECT_EQ(differences->objectName(), objectName(NamedWidget::BackupDifferenceList));
    EXPECT_FALSE(differences->accessibleName().isEmpty());
    auto* apply =
        dialog.findChild<QPushButton*>(objectName(NamedWidget::ApplySelectedBackupButton));
    ASSERT_NE(apply, nullptr);
    std::optional<Applied> applied;
    QObject::connect(&dialog, &RestoreBackupDialog::applySelected,
                     [&](const QString& path, const FieldUpdates& values) {
                         applied = Applied{path, values};
                     });
    bool restored = false;
    QObject::connect(&dialog, &RestoreBackupDialog::restoreChosen, [&] { restored = true; });

    // A backup that holds the pages' values has nothing to apply.
    backups->setCurrentItem(backups->topLevelItem(1));
    // Choosing the backup that matches the pages empties the difference list and disables Apply.
    EXPECT_EQ(differences->topLevelItemCount(), 0);
    EXPECT_FALSE(apply->isEnabled());
    backups->setCurrentItem(backups->topLevelItem(0));
    // Choosing the other backup lists its three differences, ticked, through the callback given
    // above.
    ASSERT_EQ(differences->topLevelItemCount(), 3);
    EXPECT_TRUE(apply->isEnabled());

    // Tab reaches the differences from the backups; space unticks the first.
    backups->setFocus();
    press(backups, Qt::Key_Tab);
    // Tab order puts the difference list right after the backup list.
    ASSERT_EQ(dialog.focusWidget(), differences);
    // Space unticks the first row, leaving rows 1 and 2: ALC3 with 55 and BV with 1234.
    press(differences, Qt::Key_Space);
    QTest::mouseClick(apply, Qt::LeftButton);
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->path, "/b/new.el");
    EXPECT_EQ(applied->values, fileValues({1, 2}));
    EXPECT_FALSE(restored) << "Apply Selected is no Restore";
    // Unlike Compare, this dialog hides after Apply Selected, without emitting restoreChosen.
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace ambrel::test
