// Entry: the start-up order and the message loop.
#include "bimain.h"
#include "bivars.h"
#include "biwindows.h"
#include "compare/comparisonwindow.h"
#include "keep/decisionstate.h"
#include "keep/decisionstore.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/language.h"
#include "wwconfig.h"

#include <QCommandLineParser>
#include <QIcon>

#include <cstdio>

#ifdef WW_QUIT_AFTER_FIRST_PAINT
// Only in the start-up benchmark's own build of this file (ww_startup_probe): the program ends
// as soon as its main window has been painted once. The shipped program has no such path.
#include "quitafterfirstpaint.h"
#endif

namespace {

// "ww [файл]" ("ww [file]" in English), with --help and --version; both print and end the program.
// `compare` tells whether --compare was given.
QStringList commandLineFiles(const QCoreApplication &app, bool *compare = nullptr)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine",
        "Weighwise: взвешивает плюсы и минусы решения и даёт рекомендацию."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QCoreApplication::translate("CommandLine", "файл"),
        QCoreApplication::translate("CommandLine", "файл решения (.wwd), который нужно открыть"),
        QCoreApplication::translate("CommandLine", "[файл]"));
    // Several decisions side by side: `ww --compare FILE FILE...`.
    const QCommandLineOption compareOption(QStringLiteral("compare"),
        QCoreApplication::translate("CommandLine",
            "сравнить решения из файлов (от 2 до %1) в окне «Сравнение решений»")
            .arg(MaxComparedOptions));
    parser.addOption(compareOption);
    parser.process(app);
    if (compare)
        *compare = parser.isSet(compareOption);
    return parser.positionalArguments();
}

// --help and --version need no window system: they are answered before the program connects to
// one, so that they work from a terminal with no display.
bool asksForTextOnly(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray option(argv[i]);
        if (option == "--")
            break;
        if (option == "-h" || option == "--help" || option == "--help-all" || option == "-?"
            || option == "-v" || option == "--version")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // The coefficient table (and with it the interface's language) is loaded before the
    // application object and any window exist.
    initializeDecisionData();
    const Language language = resolvedLanguage(keptLanguageChoice());
    if (asksForTextOnly(argc, argv)) {
        QCoreApplication text(argc, argv);
        nameApplication();
        applyLanguage(language, &text);
        commandLineFiles(text); // prints and ends the program
    }

    WwApplication app(argc, argv, language);
    QGuiApplication::setDesktopFileName(QStringLiteral(WW_APP_ID));
    bool compare = false;
    QStringList files = commandLineFiles(app, &compare);
    if (compare && (files.size() < 2 || files.size() > MaxComparedOptions)) {
        std::fputs(qPrintable(QCoreApplication::translate("CommandLine",
                       "ww: --compare сравнивает от 2 до %1 файлов решений, а указано %2.\n")
                                  .arg(MaxComparedOptions)
                                  .arg(files.size())),
            stderr);
        return 2;
    }
    QIcon icon;
    for (int size : { 16, 32, 48, 64, 128, 256 })
        icon.addFile(QStringLiteral(":/icons/weighwise-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    // The fixed windows, created hidden in this order; Form1 is the main window. The hidden ones
    // build their controls when they are first shown.
    createFixedWindows(FormBuild::OnFirstShow);

#ifdef WW_QUIT_AFTER_FIRST_PAINT
    QuitAfterFirstPaint quitter;
    Form1->installEventFilter(&quitter);
#endif

    Form1->show();
    // A decision file given on the command line (or by the file manager) opens at once; several
    // files (the file manager's "open with" for more than one, or --compare) are compared.
    if (compare || files.size() > 1) {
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
    // A decision without a file is kept in the recovery file however the program ends.
    runGuarded(keepUnsavedDecisionNow);

    destroyFixedWindows();
    return code;
}
