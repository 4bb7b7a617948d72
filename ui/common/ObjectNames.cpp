#include "ui/common/ObjectNames.h"

#include <map>
#include <string>
#include <utility>

#include "ui/common/QtText.h"

namespace ambrel {

namespace {

// Fields with a name of their own; the numbered runs of entries are added by fieldNames().
struct FieldName {
    Page page;
    std::string_view key;
    const char* name;
};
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

constexpr int kSpeedGridFirstRow = 7;  // the Torque page's row of "Start(Kg):"
constexpr int kSpeedGridFirstEntry = 44;
constexpr int kSpeedGridColumns = 6;

QString entryName(int number) { return QStringLiteral("Edit%1").arg(number); }

using FieldNames = std::map<std::pair<Page, std::string>, QString>;

FieldNames fieldNames() {
    FieldNames names;
    for (const FieldName& field : kFieldNames)
        names[{field.page, std::string(field.key)}] = QString::fromLatin1(field.name);
    // The assist levels: "Limit Current(%)" from edit2 (the first entry is named in lower case),
    // "Limit Spd(%)" from Edit12.
    for (int i = 0; i < 10; ++i) {
        names[{Page::Basic, "ALC" + std::to_string(i)}] =
            i == 0 ? QStringLiteral("edit2") : entryName(2 + i);
        names[{Page::Basic, "ALBP" + std::to_string(i)}] = entryName(12 + i);
    }
    // The delta voltages: the left column from Edit35, the right one from Edit39.
    for (int i = 0; i < 8; ++i) names[{Page::Torque, "DV" + std::to_string(i)}] = entryName(35 + i);
    // The speed grid, numbered row by row from its top-left cell.
    for (const ParameterField& field : pageFields(Page::Torque)) {
        if (field.row < kSpeedGridFirstRow) continue;
        names[{Page::Torque, std::string(field.key)}] =
            entryName(kSpeedGridFirstEntry + kSpeedGridColumns * (field.row - kSpeedGridFirstRow) +
                      field.column);
    }
    return names;
}

}  // namespace

QString objectName(NamedWidget widget) {
    switch (widget) {
        case NamedWidget::MainWindow:
            return QStringLiteral("Form1");
        case NamedWidget::Content:
            return QStringLiteral("Panel0");
        case NamedWidget::Notebook:
            return QStringLiteral("TabbedNotebook1");
        case NamedWidget::RightPanel:
            return QStringLiteral("Panel2");
        case NamedWidget::MakerLabel:
            return QStringLiteral("Label1");
        case NamedWidget::VersionLabel:
            return QStringLiteral("Label2");
        case NamedWidget::WebLabel:
            return QStringLiteral("Label3");
        case NamedWidget::NetworkGroup:
            return QStringLiteral("GroupBox1");
        case NamedWidget::PortList:
            return QStringLiteral("ComboBox1");
        case NamedWidget::SpeedList:
            return QStringLiteral("ComboBox2");
        case NamedWidget::InfoGroup:
            return QStringLiteral("GroupBox2");
        case NamedWidget::MonitorGroup:
            return QStringLiteral("GroupBox3");
        case NamedWidget::FileMenu:
            return QStringLiteral("File1");
        case NamedWidget::SaveAction:
            return QStringLiteral("Save1");
        case NamedWidget::LoadAction:
            return QStringLiteral("Load1");
        case NamedWidget::HelpAction:
            return QStringLiteral("Help1");
        case NamedWidget::AboutDialog:
            return QStringLiteral("Form3");
        case NamedWidget::AboutBlankLabel:
            return QStringLiteral("Label1");
        case NamedWidget::AboutCompanyLabel:
            return QStringLiteral("Label2");
        case NamedWidget::SaveDialog:
            return QStringLiteral("Form4");
        case NamedWidget::LoadDialog:
            return QStringLiteral("Form5");
        case NamedWidget::FileNameEntry:
            return QStringLiteral("Edit1");
        case NamedWidget::FolderList:
            return QStringLiteral("DirectoryListBox1");
        case NamedWidget::FileList:
            return QStringLiteral("FileListBox1");
        case NamedWidget::FilterList:
            return QStringLiteral("FilterComboBox1");
        case NamedWidget::DriveList:
            return QStringLiteral("DriveComboBox1");
        case NamedWidget::FileActionButton:
            return QStringLiteral("BitBtn1");
        case NamedWidget::FileCancelButton:
            return QStringLiteral("BitBtn2");
        case NamedWidget::RestoreBackupAction:
            return QStringLiteral("RestoreBackupAction");
        case NamedWidget::CompareWithFileAction:
            return QStringLiteral("CompareWithFileAction");
        case NamedWidget::RecentFilesMenu:
            return QStringLiteral("RecentFilesMenu");
        case NamedWidget::ToolsMenu:
            return QStringLiteral("ToolsMenu");
        case NamedWidget::TorqueChartAction:
            return QStringLiteral("TorqueChartAction");
        case NamedWidget::LinkStatus:
            return QStringLiteral("LinkStatus");
        case NamedWidget::LinkStatusLine:
            return QStringLiteral("LinkStatusLine");
        case NamedWidget::RecordingStatusLine:
            return QStringLiteral("RecordingStatusLine");
        case NamedWidget::RestoreBackupDialog:
            return QStringLiteral("RestoreBackupDialog");
        case NamedWidget::BackupList:
            return QStringLiteral("BackupList");
        case NamedWidget::RestoreButton:
            return QStringLiteral("RestoreButton");
        case NamedWidget::DifferencesDialog:
            return QStringLiteral("DifferencesDialog");
        case NamedWidget::DifferenceList:
            return QStringLiteral("DifferenceList");
        case NamedWidget::ApplySelectedButton:
            return QStringLiteral("ApplySelectedButton");
        case NamedWidget::BackupDifferenceList:
            return QStringLiteral("BackupDifferenceList");
        case NamedWidget::ApplySelectedBackupButton:
            return QStringLiteral("ApplySelectedBackupButton");
        case NamedWidget::TorqueChartDialog:
            return QStringLiteral("TorqueChartDialog");
        case NamedWidget::TorqueChart:
            return QStringLiteral("TorqueChart");
        case NamedWidget::TorqueFigures:
            return QStringLiteral("TorqueFigures");
        case NamedWidget::RecordingStatus:
            return QStringLiteral("RecordingStatus");
        case NamedWidget::ImageStatus:
            return QStringLiteral("ImageStatus");
        case NamedWidget::PageScrollArea:
            return QStringLiteral("PageScrollArea");
        case NamedWidget::CheckConnectionLink:
            return QStringLiteral("CheckConnectionLink");
        case NamedWidget::ConnectionCheckDialog:
            return QStringLiteral("ConnectionCheckDialog");
        case NamedWidget::ConnectionCheckPort:
            return QStringLiteral("ConnectionCheckPort");
        case NamedWidget::ConnectionCheckReport:
            return QStringLiteral("ConnectionCheckReport");
        case NamedWidget::ConnectionCheckState:
            return QStringLiteral("ConnectionCheckState");
        case NamedWidget::CopyReportButton:
            return QStringLiteral("CopyReportButton");
        case NamedWidget::CheckAgainButton:
            return QStringLiteral("CheckAgainButton");
        case NamedWidget::ConnectionCheckCloseButton:
            return QStringLiteral("ConnectionCheckCloseButton");
        case NamedWidget::CheckConnectionAction:
            return QStringLiteral("CheckConnectionAction");
        case NamedWidget::EditMenu:
            return QStringLiteral("EditMenu");
        case NamedWidget::RevertFieldAction:
            return QStringLiteral("RevertFieldAction");
        case NamedWidget::RevertPageAction:
            return QStringLiteral("RevertPageAction");
        case NamedWidget::RevertAllAction:
            return QStringLiteral("RevertAllAction");
        case NamedWidget::UndoRevertAction:
            return QStringLiteral("UndoRevertAction");
        case NamedWidget::FindFieldAction:
            return QStringLiteral("FindFieldAction");
        case NamedWidget::FieldHelpAction:
            return QStringLiteral("FieldHelpAction");
        case NamedWidget::FieldHelpDock:
            return QStringLiteral("FieldHelpDock");
        case NamedWidget::FieldHelpHeading:
            return QStringLiteral("FieldHelpHeading");
        case NamedWidget::FieldHelpText:
            return QStringLiteral("FieldHelpText");
        case NamedWidget::FindFieldBar:
            return QStringLiteral("FindFieldBar");
        case NamedWidget::FindFieldEntry:
            return QStringLiteral("FindFieldEntry");
        case NamedWidget::FindFieldMatches:
            return QStringLiteral("FindFieldMatches");
        case NamedWidget::ServiceReportAction:
            return QStringLiteral("ServiceReportAction");
        case NamedWidget::ServiceReportDialog:
            return QStringLiteral("ServiceReportDialog");
        case NamedWidget::ReportPreview:
            return QStringLiteral("ReportPreview");
        case NamedWidget::SavePdfButton:
            return QStringLiteral("SavePdfButton");
        case NamedWidget::SaveHtmlButton:
            return QStringLiteral("SaveHtmlButton");
        case NamedWidget::PrintReportButton:
            return QStringLiteral("PrintReportButton");
        case NamedWidget::ReviewChangesAction:
            return QStringLiteral("ReviewChangesAction");
        case NamedWidget::ReviewDialog:
            return QStringLiteral("ReviewDialog");
        case NamedWidget::ReviewList:
            return QStringLiteral("ReviewList");
        case NamedWidget::ReviewLog:
            return QStringLiteral("ReviewLog");
        case NamedWidget::WriteSelectedButton:
            return QStringLiteral("WriteSelectedButton");
        case NamedWidget::PreferencesAction:
            return QStringLiteral("PreferencesAction");
        case NamedWidget::PreferencesDialog:
            return QStringLiteral("PreferencesDialog");
        case NamedWidget::PreferencesProblem:
            return QStringLiteral("PreferencesProblem");
        case NamedWidget::HistoryPreferencesPage:
            return QStringLiteral("HistoryPreferencesPage");
        case NamedWidget::TechnicianEntry:
            return QStringLiteral("TechnicianEntry");
        case NamedWidget::ThisComputerButton:
            return QStringLiteral("ThisComputerButton");
        case NamedWidget::ShopServerButton:
            return QStringLiteral("ShopServerButton");
        case NamedWidget::ShopServerGroup:
            return QStringLiteral("ShopServerGroup");
        case NamedWidget::ServerHostEntry:
            return QStringLiteral("ServerHostEntry");
        case NamedWidget::ServerPortBox:
            return QStringLiteral("ServerPortBox");
        case NamedWidget::ServerDatabaseEntry:
            return QStringLiteral("ServerDatabaseEntry");
        case NamedWidget::ServerUserEntry:
            return QStringLiteral("ServerUserEntry");
        case NamedWidget::TestConnectionButton:
            return QStringLiteral("TestConnectionButton");
        case NamedWidget::TestConnectionResult:
            return QStringLiteral("TestConnectionResult");
        case NamedWidget::HistoryOverrideNote:
            return QStringLiteral("HistoryOverrideNote");
        case NamedWidget::BikeReferenceList:
            return QStringLiteral("BikeReferenceList");
        case NamedWidget::HistoryAction:
            return QStringLiteral("HistoryAction");
        case NamedWidget::HistoryDialog:
            return QStringLiteral("HistoryDialog");
        case NamedWidget::HistorySearchEntry:
            return QStringLiteral("HistorySearchEntry");
        case NamedWidget::HistoryBikeList:
            return QStringLiteral("HistoryBikeList");
        case NamedWidget::HistoryVisitList:
            return QStringLiteral("HistoryVisitList");
        case NamedWidget::HistoryVisitDetail:
            return QStringLiteral("HistoryVisitDetail");
        case NamedWidget::HistoryComparison:
            return QStringLiteral("HistoryComparison");
        case NamedWidget::CompareVisitsButton:
            return QStringLiteral("CompareVisitsButton");
        case NamedWidget::ApplyVisitValuesButton:
            return QStringLiteral("ApplyVisitValuesButton");
    }
    return {};
}

QString objectName(Command command) {
    switch (command) {
        case Command::Connect:
            return QStringLiteral("BitBtn1");
        case Command::Close:
            return QStringLiteral("BitBtn11");
        case Command::ReadFlash:
            return QStringLiteral("BitBtn2");
        case Command::WriteFlash:
            return QStringLiteral("BitBtn3");
        case Command::ReadBasic:
            return QStringLiteral("BitBtn5");
        case Command::WriteBasic:
            return QStringLiteral("BitBtn4");
        case Command::ReadPedalAssist:
            return QStringLiteral("BitBtn6");
        case Command::WritePedalAssist:
            return QStringLiteral("BitBtn7");
        case Command::ReadThrottleHandle:
            return QStringLiteral("BitBtn8");
        case Command::WriteThrottleHandle:
            return QStringLiteral("BitBtn9");
        case Command::GetTorque:
            return QStringLiteral("BitBtn12");
        case Command::ContinuousGet:
            return QStringLiteral("BitBtn13");
        case Command::ReadTorque:
            return QStringLiteral("BitBtn14");
        case Command::WriteTorque:
            return QStringLiteral("BitBtn15");
    }
    return {};
}

QString objectName(TorqueReading reading) {
    constexpr int kFirstReading = 92;
    return entryName(kFirstReading + static_cast<int>(reading));
}

QString infoLineObjectName(int line) {
    constexpr int kFirstInfoLabel = 4;
    return QStringLiteral("Label%1").arg(kFirstInfoLabel + line);
}

QString objectName(Page page, std::string_view key) {
    static const FieldNames names = fieldNames();
    const auto it = names.find({page, std::string(key)});
    return it == names.end() ? QString() : it->second;
}

QString objectName(const ParameterField& field) { return objectName(field.page, field.key); }

QString objectName(Page page) { return toQString(pageTitle(page)); }

QStringList allObjectNames() {
    QStringList names;
    for (int i = 0; i < kNamedWidgetCount; ++i) names << objectName(static_cast<NamedWidget>(i));
    for (Command command : kAllCommands) names << objectName(command);
    for (int i = 0; i <= static_cast<int>(TorqueReading::TorqueVoltage); ++i)
        names << objectName(static_cast<TorqueReading>(i));
    for (int line = 0; line < kInfoLineCount; ++line) names << infoLineObjectName(line);
    for (const ParameterField& field : parameterMap()) names << objectName(field);
    for (int page = 0; page < kPageCount; ++page) names << objectName(static_cast<Page>(page));
    return names;
}

}  // namespace ambrel
