// Entry: the start-up order and the message loop.
#include "bimain.h"
#include "bivars.h"
#include "biwindows.h"
#include "compare/comparisonwindow.h"
#include "keep/decisionstate.h"
#include "keep/decisionstore.h"
#include "keep/recoveryoffer.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/instances.h"
#include "platform/language.h"
#include "wwconfig.h"

#include <QCommandLineParser>
#include <QIcon>
#include <QSet>

#include <algorithm>
#include <cstdio>

#ifdef WW_QUIT_AFTER_FIRST_PAINT
// Only in the start-up benchmark's own build of this file (ww_startup_probe): the program ends
// as soon as its main window has been painted once. The shipped program has no such path.
#include "quitafterfirstpaint.h"
#endif

namespace {

// "ww [файл]" ("ww [file]" in English), with --help, --version and --compare.
void describeCommandLine(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine",
        "Weighwise: взвешивает плюсы и минусы решения и даёт рекомендацию."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QCoreApplication::translate("CommandLine", "файл"),
        QCoreApplication::translate("CommandLine", "файл решения (.wwd), который нужно открыть"),
        QCoreApplication::translate("CommandLine", "[файл]"));
    // Several decisions side by side: `ww --compare FILE FILE...`.
    parser.addOption(QCommandLineOption(QStringLiteral("compare"),
        QCoreApplication::translate("CommandLine",
            "сравнить решения из файлов (от 2 до %1) в окне «Сравнение решений»")
            .arg(MaxComparedOptions)));
}

// What the command line asks for: the files it names, and whether they are to be compared.
struct CommandLine
{
    QStringList files;
    bool compare = false;
};

// --help, --version and a wrong command line print and end the program.
CommandLine readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.process(arguments);
    return { parser.positionalArguments(), parser.isSet(QStringLiteral("compare")) };
}

// What is wrong with the number of files --compare was given; empty when nothing is.
QString compareCountProblem(const CommandLine &line)
{
    if (!line.compare || (line.files.size() >= 2 && line.files.size() <= MaxComparedOptions))
        return {};
    return QCoreApplication::translate("CommandLine",
        "ww: --compare сравнивает от 2 до %1 файлов решений, а указано %2.\n")
        .arg(MaxComparedOptions)
        .arg(line.files.size());
}

// The command line as the program sees it once the application object has taken Qt's own options
// out of it (the platform, the style, X11's display and the like, with their values): the same
// options, also with two dashes, and with a value only when one follows, as Qt takes them.
QStringList withoutQtOptions(int argc, char *argv[])
{
    static const QSet<QByteArray> withValue = { "platform", "platformpluginpath", "platformtheme",
        "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "plugin",
        "session", "style", "stylesheet", "qmljsdebugger", "display", "name", "visual" };
    static const QSet<QByteArray> alone = { "reverse", "testability", "widgetcount", "qdevel",
        "qdebug", "sync", "nograb", "dograb", "cmap" };
    static const QList<QByteArray> joined
        = { "session=", "style=", "stylesheet=", "qmljsdebugger=" };
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        QByteArray option(argv[i]);
        if (i > 0 && option.startsWith('-')) {
            option.remove(0, option.startsWith("--") ? 2 : 1);
            if (withValue.contains(option) && i + 1 < argc) {
                ++i;
                continue;
            }
            if (alone.contains(option)
                || std::any_of(joined.begin(), joined.end(),
                    [&](const QByteArray &start) { return option.startsWith(start); }))
                continue;
        }
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// Whether the command line is answered in text alone: --help, --version, or what is wrong with
// it (--compare with too few or too many files too). Those need no window system, so they are
// answered before the program connects to one, and work from a terminal with no display.
bool answeredInText(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeCommandLine(parser);
    if (!parser.parse(arguments) || parser.isSet(QStringLiteral("help"))
        || parser.isSet(QStringLiteral("help-all")) || parser.isSet(QStringLiteral("version")))
        return true;
    return !compareCountProblem({ parser.positionalArguments(),
        parser.isSet(QStringLiteral("compare")) })
                .isEmpty();
}

} // namespace

int main(int argc, char *argv[])
{
    // The coefficient table (and with it the interface's language) is loaded before the
    // application object and any window exist.
    initializeDecisionData();
    const Language language = resolvedLanguage(keptLanguageChoice());
    if (const QStringList arguments = withoutQtOptions(argc, argv); answeredInText(arguments)) {
        QCoreApplication text(argc, argv);
        nameApplication();
        applyLanguage(language, &text);
        // --help, --version and a wrong command line print and end the program here.
        const CommandLine line = readCommandLine(arguments);
        std::fputs(qPrintable(compareCountProblem(line)), stderr);
        return 2;
    }

    WwApplication app(argc, argv, language);
    QGuiApplication::setDesktopFileName(QStringLiteral(WW_APP_ID));
    const CommandLine line = readCommandLine(QCoreApplication::arguments());
    QStringList files = line.files;
    QIcon icon;
    for (int size : { 16, 32, 48, 64, 128, 256 })
        icon.addFile(QStringLiteral(":/icons/weighwise-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    // The fixed windows, created hidden in this order; Form1 is the main window. The hidden ones
    // build their controls when they are first shown.
    createFixedWindows(FormBuild::OnFirstShow);
    // A second copy of the program does not open exactly over the first.
    const InstanceNumber instance;
    Form1->setCascade(instance.number());

#ifdef WW_QUIT_AFTER_FIRST_PAINT
    QuitAfterFirstPaint quitter;
    Form1->installEventFilter(&quitter);
#endif

    Form1->show();
    // What a run that did not end normally left is offered first.
    runGuarded(offerLeftDecisions);
    // A decision file given on the command line (or by the file manager) opens at once; several
    // files (the file manager's "open with" for more than one, or --compare) are compared.
    if (line.compare || files.size() > 1) {
        runGuarded([&] {
            if (files.size() > MaxComparedOptions) {
                ShowMessage(QCoreApplication::translate("ComparisonWindow",
                    "Сравнить можно не больше %n решений: остальные файлы не добавлены.", nullptr,
                    MaxComparedOptions));
                files = files.mid(0, MaxComparedOptions);
            }
            compareDecisionFiles(Form1, files);
        });
    } else if (!files.isEmpty()) {
        runGuarded([&] { openDecisionFile(files.first()); });
    }
    const int code = app.exec();
    // A decision without a file is kept in the recovery file however the program ends; the
    // recovery copy goes with the lock, unless it holds changes kept nowhere else.
    runGuarded(keepDecisionAtEnd);

    destroyFixedWindows();
    return code;
}
