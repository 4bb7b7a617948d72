/*
 * Builds a service report and writes it as a PDF or an HTML file. runReport fills the report's
 * header from the shop details and options, takes the earlier values from a parameter file or the
 * controller's matching backup, and takes the current values from a parameter file or by reading
 * the controller. It then hands the report to writeReport, which picks the format by the file's
 * extension. Each step's Failure goes through one lambda that prints its message and returns its
 * exit code, so the first failing step ends the command.
 */
#include "cli/ReportCommand.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <cstdio>

#include "cli/CommandController.h"
#include "cli/JsonText.h"
#include "cli/PageValues.h"
#include "cli/Plural.h"
#include "files/BackupStore.h"
#include "files/ShopDetails.h"
#include "protocol/Profiles.h"
#include "report/ReportDocument.h"

namespace ambrel::cli {

namespace {

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// A parameter file as the report's values; its missing keys read as the reader's defaults, which
// the technician is told.
std::optional<Failure> loadValues(const QString& path, const BuildProfile& profile,
                                  ParameterSet& values, const Messages& messages) {
    // gaps collects the keys the file lacks. A file with gaps still loads; only a failure to read
    // it ends the command.
    ParameterFileGaps gaps;
    if (auto failure = loadParameterFile(path, profile, values, gaps)) return failure;
    if (!gaps.complete())
        messages.warning(path.toStdString() + " lacks " +
                         counted(gaps.missingKeys.size(), "key", "keys") +
                         "; the report shows the defaults the reader gives them");
    return std::nullopt;
}

// The newest backup of the controller, by the name the backups are stored under.
std::optional<BackupEntry> newestBackup(const ControllerInfo& info) {
    // The name a backup taken now would get is cut to its first two dash-separated fields and
    // compared with each entry's manufacturer-model. The first entry in list() order that matches
    // is returned; no match gives nullopt.
    const BackupStore store;
    const QString name = BackupStore::fileName(fromStd(info.manufacturer), fromStd(info.model),
                                               QDateTime::currentDateTime())
                             .section(QLatin1Char('-'), 0, 1);
    for (const BackupEntry& entry : store.list())
        if (entry.manufacturer + QLatin1Char('-') + entry.model == name) return entry;
    return std::nullopt;
}

// With --json, what was written: {"file": the path as given, "size": bytes, "pages": of a PDF,
// null for an HTML page}.
std::string writtenJson(const QString& path, bool html, int pages) {
    // The size is read from the file after it was written, so it counts the bytes on disk. pages
    // is the writer's count, used only for a PDF.
    return "{\"file\":" + jsonString(path.toStdString()) +
           ",\"size\":" + std::to_string(QFileInfo(path).size()) +
           ",\"pages\":" + (html ? std::string("null") : std::to_string(pages)) + "}\n";
}

std::optional<Failure> writeReport(const ServiceReport& report, const QString& path, bool json,
                                   const Messages& messages) {
    // Only a .html ending, in any case, gives HTML: report.HTML is HTML, while report.htm and
    // report.pdf are PDF, laid out on the page size of the system locale.
    const bool html = path.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive);
    const ReportFileResult result =
        html ? writeServiceReportHtml(report, path)
             : writeServiceReportPdf(report, path, localePageSize(QLocale()));
    if (!result.ok()) return Failure{ExitCode::FileOrCheck, result.error.toStdString()};
    // The JSON goes to standard output and is flushed before the progress line goes to standard
    // error, so a script reading stdout gets it whole.
    if (json) {
        const std::string text = writtenJson(path, html, result.pages);
        std::fputs(text.c_str(), stdout);
        std::fflush(stdout);
    }
    messages.progress(
        "written: " + path.toStdString() +
        (html ? std::string()
              : ", " + counted(static_cast<std::size_t>(result.pages), "page", "pages")));
    return std::nullopt;
}

}  // namespace

ExitCode runReport(const CommandLine& line, const Messages& messages) {
    const auto fail = [&](const Failure& failure) {
        messages.error(failure.message);
        return failure.code;
    };
    const BuildProfile& profile = line.legacy ? legacyProfile() : ambrelProfile();
    const ReportOptions& options = line.report;
    ServiceReport report;
    // The shop the window's report keeps, unless one is given (an empty one too).
    const ShopDetails shop =
        options.shop
            ? ShopDetails{fromStd(*options.shop), {}}
            : loadShopDetails(QString::fromUtf8(
                  profile.programName.data(), static_cast<qsizetype>(profile.programName.size())));
    report.header = {shop.name, shop.address, fromStd(options.technician),
                     fromStd(options.reference), fromStd(options.note)};
    report.created = QDateTime::currentDateTime();
    report.program = QStringLiteral("ambrel-cli " AMBREL_VERSION);
    report.pages = profile.pages;

    // A before file wins over --before-backup. The backup can only be looked up after connecting,
    // in the controller branch below, because its name comes from the controller's manufacturer
    // and model; so no source text is set here for it.
    if (!options.before.empty()) {
        const QString path = fromStd(options.before);
        ParameterSet before;
        if (auto failure = loadValues(path, profile, before, messages)) return fail(*failure);
        report.before = before;
        report.beforeSource = QStringLiteral("Before: the parameter file %1.").arg(path);
    } else if (!options.beforeBackup) {
        report.beforeSource = QStringLiteral("no earlier values were given.");
    }

    if (!options.from.empty()) {
        const QString path = fromStd(options.from);
        if (auto failure = loadValues(path, profile, report.values, messages))
            return fail(*failure);
        report.valuesSource =
            QStringLiteral("The values of the parameter file %1; no controller was read.")
                .arg(path);
    } else {
        // Connecting comes first. The backup is loaded before the pages are read, so a missing
        // backup ends the command without reading the controller.
        Controller controller(line, messages);
        if (auto failure = controller.connect()) return fail(*failure);
        const ControllerInfo& info = controller.info();
        if (options.beforeBackup) {
            const auto backup = newestBackup(info);
            if (!backup)
                return fail({ExitCode::FileOrCheck, "no backup of " + info.manufacturer + " " +
                                                        info.model + " in " +
                                                        BackupStore().folder().toStdString()});
            ParameterSet before;
            if (auto failure = loadValues(backup->path, profile, before, messages))
                return fail(*failure);
            report.before = before;
            report.beforeSource =
                QStringLiteral("Before: the backup %1 of %2.")
                    .arg(backup->path,
                         backup->taken.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        }
        if (auto failure = controller.readPages(profile.pages, report.values))
            return fail(*failure);
        // The session is closed once the pages are read, before the report is laid out and
        // written.
        controller.session().close();
        report.controller = info;
        report.port = controller.device();
        report.speed = profile.switchSpeed;
        report.valuesSource = QStringLiteral("Read from the controller.");
    }
    report.shown = report.values;
    if (auto failure = writeReport(report, fromStd(line.file), line.json, messages))
        return fail(*failure);
    return ExitCode::Success;
}

}  // namespace ambrel::cli
