// ambrel-cli: the controller from a shell or a script (see UsageText.h).

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Messages.h"
#include "cli/StandardError.h"
#include "cli/StopSignal.h"
#include "cli/UsageText.h"
#include "translations/Language.h"

int main(int argc, char* argv[]) {
    using namespace ambrel::cli;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    if (!parsed.ok()) {
        std::fprintf(stderr, "ambrel-cli: %s\n%sTry 'ambrel-cli --help' for more.\n",
                     parsed.error.c_str(), kUsageLine);
        return static_cast<int>(ExitCode::UsageError);
    }
    if (parsed.commandLine.help) {
        std::fputs(kHelpText, stdout);
        return 0;
    }
    if (parsed.commandLine.version) {
        std::printf("ambrel-cli %s\n", AMBREL_VERSION);
        return 0;
    }

    installStopHandlers();
    static const Messages messages(parsed.commandLine.quiet, standardErrorIsTerminal());
    // Qt's own diagnostics (a missing runtime folder under cron, say) are progress, not errors;
    // the platform's start-up speaks before the application exists.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        messages.note(text.toStdString());
    });
    // The report lays out text and paints, which needs Qt Gui's fonts but never a display.
    std::unique_ptr<QCoreApplication> app;
    if (parsed.commandLine.command == Command::Report) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("ambrel-cli"));
    // Its messages follow the locale; what it writes to standard output never changes with it.
    ambrel::installStartLanguage(*app, false);
    return static_cast<int>(runCommand(parsed.commandLine, messages));
}
