// Renders the program's windows into PNG files for the README.
// Usage: ww_screenshots <output folder>   (run by scripts/screenshots.sh under Xvfb)
//        ww_screenshots --tour            (run by tests/atspi/atspi_check.py: shows each window
//                                          in turn, writes its name as a line on standard output
//                                          and goes on when a line comes on standard input)
#include "screenshots.h"

#include "biabout.h"
#include "bimain.h"
#include "bireduct.h"
#include "biresult.h"
#include "biset.h"
#include "bivars.h"
#include "biwindows.h"
#include "platform/application.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QScreen>
#include <QSocketNotifier>
#include <QTest>

#include <cstdio>

namespace {
QMap<int, Shot> &shots()
{
    static QMap<int, Shot> map;
    return map;
}

// Announces the window on standard output and waits for the go-ahead on standard input, with the
// event loop running so that the accessibility bus gets its answers meanwhile. False once the
// input has ended.
bool holdForTour(const QString &name)
{
    std::fputs(qPrintable(name + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
    static QFile input;
    if (!input.isOpen() && !input.open(0, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    QSocketNotifier notifier(0, QSocketNotifier::Read);
    QEventLoop loop;
    bool more = true;
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
        // A line at a time: a bigger read on a pipe waits until it is filled.
        more = !input.readLine().isEmpty();
        loop.quit();
    });
    loop.exec();
    return more;
}
} // namespace

ShotRegistrar::ShotRegistrar(int order, Shot shot) { shots().insert(order, std::move(shot)); }

int main(int argc, char *argv[])
{
    // Pictures show the standard coefficients, whatever the user's own file holds.
    setSettingsFilePath(QDir::temp().filePath(QStringLiteral("ww-screenshots/ww.ini")));
    QFile::remove(settingsFilePath());
    initializeDecisionData();
    WwApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    const bool tour = out == QLatin1String("--tour");
    if (!tour)
        QDir().mkpath(out);

    createFixedWindows(FormBuild::Now);

    int failures = 0;
    for (const Shot &shot : shots()) {
        QWidget *w = shot.prepare();
        if (!w) {
            ++failures;
            continue;
        }
        QTest::qWait(200);
        if (tour) {
            const bool more = holdForTour(shot.name);
            if (shot.cleanup)
                shot.cleanup();
            if (!more)
                break;
            continue;
        }
        const QString file = QDir(out).filePath(shot.name + QStringLiteral(".png"));
        if (!w->grab().save(file))
            ++failures;
        if (shot.cleanup)
            shot.cleanup();
        QTest::qWait(50);
    }
    return failures;
}
