// Runs the figures side by side with their floors and prints one table: our
// median, the floor's median, their ratio, the budget, PASS or MISS.
//
//   korvanel-bench [--smoke] [--rounds N] [--only 1,3,5] [--startup-platform NAME] [--wine-folder DIR]
//
// --wine-folder: figure 4 also for the Windows build, its drivers run under Wine from
// DIR (bench/run lays it out where Wine and the Windows Qt are present).
//
// Exit status: 0 when every figure ran (and, outside a smoke run, met its budget),
// 1 when a budget was missed, 2 when a figure's work went wrong.
#include "BankFigures.h"
#include "BankFixture.h"
#include "BenchCheck.h"
#include "BenchOptions.h"
#include "EachRepaintFigure.h"
#include "EditorFigures.h"
#include "FigureTable.h"
#include "FindFigures.h"
#include "ImportFigures.h"
#include "OffscreenScreens.h"
#include "PlayFigures.h"
#include "StartupFigures.h"
#include "services/GameFont.h"
#include "services/ProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {
void printUsage()
{
    std::fputs("usage: korvanel-bench [--smoke] [--rounds N] [--only 1,3,8] [--startup-platform NAME]"
               " [--wine-folder DIR]\n",
               stderr);
}

std::optional<BenchOptions> parseOptions(const QStringList &arguments, QString &startupPlatform)
{
    BenchOptions options;
    options.programFolder = QStringLiteral(KORVANEL_BENCH_PROGRAM_DIR);
    bool roundsGiven = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--smoke")) {
            options.smoke = true;
        } else if (argument == QLatin1String("--rounds") && hasValue) {
            options.rounds = arguments[++i].toInt();
            roundsGiven = true;
            if (options.rounds < 1)
                return std::nullopt;
        } else if (argument == QLatin1String("--only") && hasValue) {
            for (const QString &figure : arguments[++i].split(u',')) {
                const int number = figure.toInt();
                if (number < 1 || number > 8)
                    return std::nullopt;
                options.only.insert(number);
            }
        } else if (argument == QLatin1String("--startup-platform") && hasValue) {
            startupPlatform = arguments[++i];
        } else if (argument == QLatin1String("--wine-folder") && hasValue) {
            options.wineFolder = arguments[++i];
        } else {
            return std::nullopt;
        }
    }
    if (options.smoke && !roundsGiven)
        options.rounds = 3;
    return options;
}

std::string loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return "unknown";
    return file.readLine().trimmed().toStdString();
}

void runFigures(const BenchOptions &options, std::vector<FigureResult> &figures)
{
    const auto add = [&figures](std::vector<FigureResult> more) {
        figures.insert(figures.end(), more.begin(), more.end());
    };
    if (options.wants(1) || options.wants(2) || options.wants(3)) {
        const BankFixture bank;
        if (options.wants(1))
            figures.push_back(figureBankRead(options, bank));
        if (options.wants(2))
            figures.push_back(figureBankWrite(options, bank));
        if (options.wants(3)) {
            figures.push_back(figureEditorOpen(options, bank));
            figures.push_back(figureEditorScroll(options, bank));
        }
    }
    if (options.wants(4))
        add(figureStartup(options));
    if (options.wants(5)) {
        add(figurePlay(options));
        figures.push_back(figureEachRepaint(options));
    }
    if (options.wants(6))
        figures.push_back(figureClock(options));
    if (options.wants(7)) {
        const BankFixture bank;
        add(figureFind(options, bank));
    }
    if (options.wants(8))
        add(figureImport(options));
}
} // namespace

int main(int argc, char *argv[])
{
    // The in-process figures are taken offscreen, as the tests run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setOffscreenScreens({desktopScreen()});
    QString startupPlatform = QStringLiteral("offscreen");
    const std::optional<BenchOptions> parsed = parseOptions(QApplication::arguments(), startupPlatform);
    if (!parsed) {
        printUsage();
        return 2;
    }
    const BenchOptions &options = *parsed;
    // The start-up drivers are started with this platform.
    qputenv("QT_QPA_PLATFORM", startupPlatform.toLocal8Bit());
    // Wine hands no QT_ variable to a Windows program; WINEQT_ reaches it as QT_.
    qputenv("WINEQT_QPA_PLATFORM", startupPlatform.toLocal8Bit());

    // The screens are measured with the game font as the program registers it.
    ProgramFolder::setPathForTesting(options.programFolder);
    gameFont::loadGameFont();

    std::printf("Korvanel benchmarks (%s build, %d rounds%s), load average %s\n\n", KORVANEL_BENCH_BUILD_TYPE,
                options.rounds, options.smoke ? ", smoke" : "", loadAverage().c_str());
    std::fflush(stdout);
    std::vector<FigureResult> figures;
    try {
        runFigures(options, figures);
    } catch (const BenchFailure &failure) {
        printFigureTable(figures, stdout);
        std::fprintf(stderr, "ERROR: %s\n", failure.what());
        return 2;
    }
    printFigureTable(figures, stdout);
    std::printf("load average after: %s\n", loadAverage().c_str());
    const bool allMet = std::all_of(figures.begin(), figures.end(), [](const FigureResult &f) { return f.pass; });
    return options.smoke || allMet ? 0 : 1;
}
