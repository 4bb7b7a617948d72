#pragma once

// The one table of the window's objectNames. Each widget keeps the name it has always had
// ("Edit84", "BitBtn13", "ComboBox7"): style sheets, screen-reader scripts and automation refer
// to them. Code reaches a widget through a typed name and looks its objectName up here.

#include <QString>
#include <QStringList>
#include <string_view>

#include "protocol/Command.h"
#include "protocol/ParameterMap.h"

namespace ambrel {

// Named widgets that are neither a parameter field nor a command button.
enum class NamedWidget {
    MainWindow,
    Content,
    Notebook,
    RightPanel,
    MakerLabel,
    VersionLabel,
    WebLabel,
    NetworkGroup,
    PortList,
    SpeedList,
    InfoGroup,
    MonitorGroup,
    FileMenu,
    SaveAction,
    LoadAction,
    HelpAction,
    AboutDialog,
    AboutBlankLabel,
    AboutCompanyLabel,
    SaveDialog,
    LoadDialog,
    // The Save and Load dialogs' own controls; each dialog has one of each.
    FileNameEntry,
    FolderList,
    FileList,
    FilterList,
    DriveList,
    FileActionButton,
    FileCancelButton,
    // Beyond the earlier program: the menus and windows added since, and the status bar.
    RestoreBackupAction,
    CompareWithFileAction,
    RecentFilesMenu,
    ToolsMenu,
    TorqueChartAction,
    SensorCheckAction,
    SensorCheckDialog,
    ShopChecksPreferencesPage,
    BikeClassList,
    LinkStatus,
    LinkStatusLine,
    RecordingStatusLine,
    RestoreBackupDialog,
    BackupList,
    RestoreButton,
    DifferencesDialog,
    DifferenceList,
    ApplySelectedButton,
    BackupDifferenceList,
    ApplySelectedBackupButton,
    TorqueChartDialog,
    TorqueChart,
    TorqueFigures,
    RecordingStatus,
    ImageStatus,
    PageScrollArea,
    CheckConnectionLink,
    // The connection check's menu item and window.
    ConnectionCheckDialog,
    ConnectionCheckPort,
    ConnectionCheckReport,
    ConnectionCheckState,
    CopyReportButton,
    CheckAgainButton,
    ConnectionCheckCloseButton,
    CheckConnectionAction,
    // The Edit menu, the field help and Find Field.
    EditMenu,
    RevertFieldAction,
    RevertPageAction,
    RevertAllAction,
    UndoRevertAction,
    FindFieldAction,
    FieldHelpAction,
    FieldHelpDock,
    FieldHelpHeading,
    FieldHelpText,
    FindFieldBar,
    FindFieldEntry,
    FindFieldMatches,
    // The service report's menu item and window.
    ServiceReportAction,
    ServiceReportDialog,
    ReportPreview,
    SavePdfButton,
    SaveHtmlButton,
    PrintReportButton,
    // Review Changes: its menu item and window.
    ReviewChangesAction,
    ReviewDialog,
    ReviewList,
    ReviewLog,
    WriteSelectedButton,
    // Preferences: its menu item, window and the service history's page.
    PreferencesAction,
    PreferencesDialog,
    PreferencesProblem,
    HistoryPreferencesPage,
    TechnicianEntry,
    ThisComputerButton,
    ShopServerButton,
    ShopServerGroup,
    ServerHostEntry,
    ServerPortBox,
    ServerDatabaseEntry,
    ServerUserEntry,
    TestConnectionButton,
    TestConnectionResult,
    HistoryOverrideNote,
    // Preferences: the language's page and its list.
    LanguagePreferencesPage,
    LanguageList,
    // The service history: the "Bike:" field, the menu item and the History window.
    BikeReferenceList,
    HistoryAction,
    HistoryDialog,
    HistorySearchEntry,
    HistoryBikeList,
    HistoryVisitList,
    HistoryVisitDetail,
    HistoryComparison,
    CompareVisitsButton,
    ApplyVisitValuesButton,
};
inline constexpr int kNamedWidgetCount = static_cast<int>(NamedWidget::ApplyVisitValuesButton) + 1;

// The torque monitor's read-only display fields ("About Tq"), top to bottom.
enum class TorqueReading {
    SpeedSignalAcc,
    SpeedSignalLevel,
    LevelHighTime,
    LevelLowTime,
    TorqueVoltage
};

QString objectName(NamedWidget widget);
QString objectName(Command command);
QString objectName(TorqueReading reading);
// A page of the notebook: its tab caption.
QString objectName(Page page);
// The "Controller Info" labels, top to bottom from 0.
inline constexpr int kInfoLineCount = 6;
QString infoLineObjectName(int line);
// Every field of the parameter map; empty for a key the page does not have.
QString objectName(Page page, std::string_view key);
QString objectName(const ParameterField& field);
// Every name of the table, for the check that no widget is named elsewhere.
QStringList allObjectNames();

}  // namespace ambrel
