/*
 * Turns the program's typed identifiers into widget objectName strings. Named widgets index
 * straight into a table whose length and order are checked against the enumeration at compile
 * time; commands are found by searching their table; torque readings and info lines are numbered
 * from a base; parameter fields come from a map built on the first lookup out of explicit rows and
 * numbered runs. allObjectNames gathers all of them in one list, which can hold the same string
 * more than once, such as "Label1" for MakerLabel and AboutBlankLabel.
 */
#include "ui/common/ObjectNames.h"

#include <cstddef>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "ui/common/QtText.h"

namespace ambrel {

namespace {

// Fields with a name of their own; the numbered runs of entries are added by fieldNames().
struct FieldName {
    // The page is part of the lookup key because a key can occur on two pages, such as "DA" on
    // PedalAssist and ThrottleHandle, each with its own name.
    Page page;
    std::string_view key;
    const char* name;
};
// fieldNames copies these rows first, so a numbered run that produces the same page and key later
// replaces the name given here.
constexpr FieldName kFieldNames[] = {
    {Page::Basic, "LBP", "ComboBox3"},
    {Page::Basic, "LC", "Edit1"},
    {Page::Basic, "WD", "ComboBox4"},
    {Page::Basic, "SMM", "ComboBox5"},
    {Page::Basic, "SMS", "Edit22"},
    {Page::PedalAssist, "PT", "ComboBox6"},
    {Page::PedalAssist, "DA", "ComboBox7"},
    {Page::PedalAssist, "SL", "ComboBox8"},
    {Page::PedalAssist, "SSM", "ComboBox9"},
    {Page::PedalAssist, "WM", "ComboBox10"},
    {Page::PedalAssist, "SC", "Edit23"},
    {Page::PedalAssist, "SDN", "Edit24"},
    {Page::PedalAssist, "TS", "Edit25"},
    {Page::PedalAssist, "CD", "Edit26"},
    {Page::PedalAssist, "SD", "Edit27"},
    {Page::PedalAssist, "KC", "Edit31"},
    {Page::ThrottleHandle, "SV", "Edit28"},
    {Page::ThrottleHandle, "EV", "Edit29"},
    {Page::ThrottleHandle, "MODE", "ComboBox11"},
    {Page::ThrottleHandle, "DA", "ComboBox12"},
    {Page::ThrottleHandle, "SL", "ComboBox13"},
    {Page::ThrottleHandle, "SC", "Edit30"},
    {Page::Torque, "BV", "Edit32"},
    {Page::Torque, "EV0", "Edit33"},
    {Page::Torque, "EV1", "Edit34"},
    {Page::Torque, "SBT", "Edit43"},
};

// The named widgets' objectNames, one row per NamedWidget in the enumeration's order.
struct WidgetName {
    NamedWidget widget;
    const char* name;
};
// objectName(NamedWidget) reads the row at the enumerator's value, so a new enumerator needs its
// row at the same position.
constexpr WidgetName kWidgetNames[] = {
    {NamedWidget::MainWindow, "Form1"},
    {NamedWidget::Content, "Panel0"},
    {NamedWidget::Notebook, "TabbedNotebook1"},
    {NamedWidget::RightPanel, "Panel2"},
    {NamedWidget::MakerLabel, "Label1"},
    {NamedWidget::VersionLabel, "Label2"},
    {NamedWidget::WebLabel, "Label3"},
    {NamedWidget::NetworkGroup, "GroupBox1"},
    {NamedWidget::PortList, "ComboBox1"},
    {NamedWidget::SpeedList, "ComboBox2"},
    {NamedWidget::InfoGroup, "GroupBox2"},
    {NamedWidget::MonitorGroup, "GroupBox3"},
    {NamedWidget::FileMenu, "File1"},
    {NamedWidget::SaveAction, "Save1"},
    {NamedWidget::LoadAction, "Load1"},
    {NamedWidget::HelpAction, "Help1"},
    {NamedWidget::AboutDialog, "Form3"},
    {NamedWidget::AboutBlankLabel, "Label1"},
    {NamedWidget::AboutCompanyLabel, "Label2"},
    {NamedWidget::SaveDialog, "Form4"},
    {NamedWidget::LoadDialog, "Form5"},
    {NamedWidget::FileNameEntry, "Edit1"},
    {NamedWidget::FolderList, "DirectoryListBox1"},
    {NamedWidget::FileList, "FileListBox1"},
    {NamedWidget::FilterList, "FilterComboBox1"},
    {NamedWidget::DriveList, "DriveComboBox1"},
    {NamedWidget::FileActionButton, "BitBtn1"},
    {NamedWidget::FileCancelButton, "BitBtn2"},
    {NamedWidget::RestoreBackupAction, "RestoreBackupAction"},
    {NamedWidget::CompareWithFileAction, "CompareWithFileAction"},
    {NamedWidget::RecentFilesMenu, "RecentFilesMenu"},
    {NamedWidget::ToolsMenu, "ToolsMenu"},
    {NamedWidget::TorqueChartAction, "TorqueChartAction"},
    {NamedWidget::SensorCheckAction, "SensorCheckAction"},
    {NamedWidget::SensorCheckDialog, "SensorCheckDialog"},
    {NamedWidget::ShopChecksPreferencesPage, "ShopChecksPreferencesPage"},
    {NamedWidget::BikeClassList, "BikeClassList"},
    {NamedWidget::LinkStatus, "LinkStatus"},
    {NamedWidget::LinkStatusLine, "LinkStatusLine"},
    {NamedWidget::RecordingStatusLine, "RecordingStatusLine"},
    {NamedWidget::RestoreBackupDialog, "RestoreBackupDialog"},
    {NamedWidget::BackupList, "BackupList"},
    {NamedWidget::RestoreButton, "RestoreButton"},
    {NamedWidget::DifferencesDialog, "DifferencesDialog"},
    {NamedWidget::DifferenceList, "DifferenceList"},
    {NamedWidget::ApplySelectedButton, "ApplySelectedButton"},
    {NamedWidget::BackupDifferenceList, "BackupDifferenceList"},
    {NamedWidget::ApplySelectedBackupButton, "ApplySelectedBackupButton"},
    {NamedWidget::TorqueChartDialog, "TorqueChartDialog"},
    {NamedWidget::TorqueChart, "TorqueChart"},
    {NamedWidget::TorqueFigures, "TorqueFigures"},
    {NamedWidget::RecordingStatus, "RecordingStatus"},
    {NamedWidget::ImageStatus, "ImageStatus"},
    {NamedWidget::PageScrollArea, "PageScrollArea"},
    {NamedWidget::CheckConnectionLink, "CheckConnectionLink"},
    {NamedWidget::ConnectionCheckDialog, "ConnectionCheckDialog"},
    {NamedWidget::ConnectionCheckPort, "ConnectionCheckPort"},
    {NamedWidget::ConnectionCheckReport, "ConnectionCheckReport"},
    {NamedWidget::ConnectionCheckState, "ConnectionCheckState"},
    {NamedWidget::CopyReportButton, "CopyReportButton"},
    {NamedWidget::CheckAgainButton, "CheckAgainButton"},
    {NamedWidget::ConnectionCheckCloseButton, "ConnectionCheckCloseButton"},
    {NamedWidget::CheckConnectionAction, "CheckConnectionAction"},
    {NamedWidget::EditMenu, "EditMenu"},
    {NamedWidget::RevertFieldAction, "RevertFieldAction"},
    {NamedWidget::RevertPageAction, "RevertPageAction"},
    {NamedWidget::RevertAllAction, "RevertAllAction"},
    {NamedWidget::UndoRevertAction, "UndoRevertAction"},
    {NamedWidget::FindFieldAction, "FindFieldAction"},
    {NamedWidget::FieldHelpAction, "FieldHelpAction"},
    {NamedWidget::FieldHelpDock, "FieldHelpDock"},
    {NamedWidget::FieldHelpHeading, "FieldHelpHeading"},
    {NamedWidget::FieldHelpText, "FieldHelpText"},
    {NamedWidget::FindFieldBar, "FindFieldBar"},
    {NamedWidget::FindFieldEntry, "FindFieldEntry"},
    {NamedWidget::FindFieldMatches, "FindFieldMatches"},
    {NamedWidget::ServiceReportAction, "ServiceReportAction"},
    {NamedWidget::ServiceReportDialog, "ServiceReportDialog"},
    {NamedWidget::ReportPreview, "ReportPreview"},
    {NamedWidget::SavePdfButton, "SavePdfButton"},
    {NamedWidget::SaveHtmlButton, "SaveHtmlButton"},
    {NamedWidget::PrintReportButton, "PrintReportButton"},
    {NamedWidget::ReviewChangesAction, "ReviewChangesAction"},
    {NamedWidget::ReviewDialog, "ReviewDialog"},
    {NamedWidget::ReviewList, "ReviewList"},
    {NamedWidget::ReviewLog, "ReviewLog"},
    {NamedWidget::WriteSelectedButton, "WriteSelectedButton"},
    {NamedWidget::PreferencesAction, "PreferencesAction"},
    {NamedWidget::PreferencesDialog, "PreferencesDialog"},
    {NamedWidget::PreferencesProblem, "PreferencesProblem"},
    {NamedWidget::HistoryPreferencesPage, "HistoryPreferencesPage"},
    {NamedWidget::TechnicianEntry, "TechnicianEntry"},
    {NamedWidget::ThisComputerButton, "ThisComputerButton"},
    {NamedWidget::ShopServerButton, "ShopServerButton"},
    {NamedWidget::ShopServerGroup, "ShopServerGroup"},
    {NamedWidget::ServerHostEntry, "ServerHostEntry"},
    {NamedWidget::ServerPortBox, "ServerPortBox"},
    {NamedWidget::ServerDatabaseEntry, "ServerDatabaseEntry"},
    {NamedWidget::ServerUserEntry, "ServerUserEntry"},
    {NamedWidget::TestConnectionButton, "TestConnectionButton"},
    {NamedWidget::TestConnectionResult, "TestConnectionResult"},
    {NamedWidget::HistoryOverrideNote, "HistoryOverrideNote"},
    {NamedWidget::LanguagePreferencesPage, "LanguagePreferencesPage"},
    {NamedWidget::LanguageList, "LanguageList"},
    {NamedWidget::BikeReferenceList, "BikeReferenceList"},
    {NamedWidget::HistoryAction, "HistoryAction"},
    {NamedWidget::HistoryDialog, "HistoryDialog"},
    {NamedWidget::HistorySearchEntry, "HistorySearchEntry"},
    {NamedWidget::HistoryBikeList, "HistoryBikeList"},
    {NamedWidget::HistoryVisitList, "HistoryVisitList"},
    {NamedWidget::HistoryVisitDetail, "HistoryVisitDetail"},
    {NamedWidget::HistoryComparison, "HistoryComparison"},
    {NamedWidget::CompareVisitsButton, "CompareVisitsButton"},
    {NamedWidget::ApplyVisitValuesButton, "ApplyVisitValuesButton"},
};
// Fails the build when a NamedWidget, counted up to ApplyVisitValuesButton, has no row or a row is
// extra.
static_assert(std::size(kWidgetNames) == kNamedWidgetCount, "every NamedWidget has its row");

// Evaluated at compile time by the assertion below: row i must hold the enumerator whose value is
// i.
constexpr bool inEnumerationOrder() {
    for (std::size_t i = 0; i < std::size(kWidgetNames); ++i)
        if (static_cast<std::size_t>(kWidgetNames[i].widget) != i) return false;
    return true;
}
static_assert(inEnumerationOrder(), "the rows follow the NamedWidget enumeration");

// The command buttons' objectNames.
struct CommandName {
    Command command;
    const char* name;
};
// Its order is free, since objectName(Command) searches it.
constexpr CommandName kCommandNames[] = {
    {Command::Connect, "BitBtn1"},
    {Command::Close, "BitBtn11"},
    {Command::ReadFlash, "BitBtn2"},
    {Command::WriteFlash, "BitBtn3"},
    {Command::ReadBasic, "BitBtn5"},
    {Command::WriteBasic, "BitBtn4"},
    {Command::ReadPedalAssist, "BitBtn6"},
    {Command::WritePedalAssist, "BitBtn7"},
    {Command::ReadThrottleHandle, "BitBtn8"},
    {Command::WriteThrottleHandle, "BitBtn9"},
    {Command::GetTorque, "BitBtn12"},
    {Command::ContinuousGet, "BitBtn13"},
    {Command::ReadTorque, "BitBtn14"},
    {Command::WriteTorque, "BitBtn15"},
};
// Fails the build when the row count differs from the number of commands in kAllCommands.
static_assert(std::size(kCommandNames) == std::size(kAllCommands), "every command has its row");

constexpr int kSpeedGridFirstRow = 7;  // the Torque page's row of "Start(Kg):"
// A speed-grid field at row r and column c is named Edit(44 + 6 × (r − 7) + c): row 8, column 2
// gives Edit52.
constexpr int kSpeedGridFirstEntry = 44;
constexpr int kSpeedGridColumns = 6;

// entryName(35) is "Edit35".
QString entryName(int number) { return QStringLiteral("Edit%1").arg(number); }

using FieldNames = std::map<std::pair<Page, std::string>, QString>;

// Builds the map of every parameter field's name. Entries are assigned with operator[], so when
// two steps give the same page and key the later step's name is the one kept.
FieldNames fieldNames() {
    FieldNames names;
    for (const FieldName& field : kFieldNames)
        names[{field.page, std::string(field.key)}] = QString::fromLatin1(field.name);
    // The assist levels: "Limit Current(%)" from edit2 (the first entry is named in lower case),
    // "Limit Spd(%)" from Edit12.
    for (int i = 0; i < 10; ++i) {
        // ALC1 to ALC9 get Edit3 to Edit11 and ALBP0 to ALBP9 get Edit12 to Edit21, so the two
        // runs meet with no gap.
        names[{Page::Basic, "ALC" + std::to_string(i)}] =
            i == 0 ? QStringLiteral("edit2") : entryName(2 + i);
        names[{Page::Basic, "ALBP" + std::to_string(i)}] = entryName(12 + i);
    }
    // The delta voltages: the left column from Edit35, the right one from Edit39.
    for (int i = 0; i < 8; ++i) names[{Page::Torque, "DV" + std::to_string(i)}] = entryName(35 + i);
    // The speed grid, numbered row by row from its top-left cell.
    for (const ParameterField& field : pageFields(Page::Torque)) {
        // Torque fields in rows before 7 keep the names set earlier.
        if (field.row < kSpeedGridFirstRow) continue;
        names[{Page::Torque, std::string(field.key)}] =
            entryName(kSpeedGridFirstEntry + kSpeedGridColumns * (field.row - kSpeedGridFirstRow) +
                      field.column);
    }
    return names;
}

}  // namespace

QString objectName(NamedWidget widget) {
    // Valid only for declared enumerators, whose values are the row indices checked above.
    return QString::fromLatin1(kWidgetNames[static_cast<std::size_t>(widget)].name);
}

QString objectName(Command command) {
    // A linear search; a command missing from the table gets an empty name.
    for (const CommandName& row : kCommandNames)
        if (row.command == command) return QString::fromLatin1(row.name);
    return {};
}

QString objectName(TorqueReading reading) {
    constexpr int kFirstReading = 92;
    // SpeedSignalAcc is Edit92 and TorqueVoltage, the fifth reading, Edit96.
    return entryName(kFirstReading + static_cast<int>(reading));
}

QString infoLineObjectName(int line) {
    constexpr int kFirstInfoLabel = 4;
    return QStringLiteral("Label%1").arg(kFirstInfoLabel + line);
}

QString objectName(Page page, std::string_view key) {
    // Built once on the first call; C++ runs the initialisation of a function-local static only
    // once, even under concurrent calls.
    static const FieldNames names = fieldNames();
    // The key is copied into a std::string to match the map's key type; a page and key with no
    // entry give an empty name.
    const auto it = names.find({page, std::string(key)});
    return it == names.end() ? QString() : it->second;
}

QString objectName(const ParameterField& field) { return objectName(field.page, field.key); }

// The page title goes through toQString rather than catalogueText, so this name stays the same
// whatever the program's language.
QString objectName(Page page) { return toQString(pageTitle(page)); }

// Collects the names in a fixed order: named widgets, commands, torque readings, info lines,
// parameter fields and pages.
QStringList allObjectNames() {
    QStringList names;
    // Casting each index from 0 to kNamedWidgetCount − 1 back to NamedWidget relies on the
    // enumerators being numbered from 0 without gaps, as the order check guarantees.
    for (int i = 0; i < kNamedWidgetCount; ++i) names << objectName(static_cast<NamedWidget>(i));
    for (Command command : kAllCommands) names << objectName(command);
    // TorqueVoltage is the last reading, so the loop covers all five.
    for (int i = 0; i <= static_cast<int>(TorqueReading::TorqueVoltage); ++i)
        names << objectName(static_cast<TorqueReading>(i));
    for (int line = 0; line < kInfoLineCount; ++line) names << infoLineObjectName(line);
    // A field without a name in the table adds an empty string here.
    for (const ParameterField& field : parameterMap()) names << objectName(field);
    // Pages 0 to kPageCount − 1 are cast back to Page the same way.
    for (int page = 0; page < kPageCount; ++page) names << objectName(static_cast<Page>(page));
    return names;
}

}  // namespace ambrel
