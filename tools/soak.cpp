// The long soak of the whole program, headless: scripts/soak.sh [actions] [seed].
// The actions run in runs of at most 10,000, each from a fresh start of the program with the next
// seed (the first one given, or a random one that is printed), so that any failure can be
// replayed alone with its seed.
#include "bivars.h"
#include "keep/recoverycopy.h"
#include "keep/userstate.h"
#include "platform/application.h"
#include "soakdriver.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <random>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTextStream out(stdout);
    bool ok = true;
    const qint64 actions = argc > 1 ? QByteArray(argv[1]).toLongLong(&ok) : 100000;
    std::uint32_t seed = std::random_device {}();
    if (ok && argc > 2)
        seed = QByteArray(argv[2]).toUInt(&ok);
    if (!ok || actions < 1) {
        out << "usage: ww_soak [actions, default 100000] [first seed, default random]\n";
        return 2;
    }
    constexpr qint64 PerRun = 10000;

    // The settings file in a scratch folder: the user's own is never touched.
    QTemporaryDir scratch;
    setSettingsFilePath(scratch.filePath(QStringLiteral("ww.ini")));
    setStateFolder(scratch.filePath(QStringLiteral("state")));
    useRussianSystem();
    initializeDecisionData();
    // Qt's own file dialogs, which the soak answers (a desktop's own dialog is no widget of ours).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    WwApplication app(argc, argv);

    SoakReport total;
    QStringList seeds;
    QElapsedTimer clock;
    clock.start();
    for (qint64 left = actions; left > 0; ++seed) {
        QElapsedTimer runClock;
        runClock.start();
        const SoakReport run = RunSoak(seed, qMin(left, PerRun));
        left -= run.actions;
        total.add(run);
        seeds << QString::number(seed);
        out << "seed " << seed << ": " << run.actions << " actions, " << run.checks << " checks, "
            << run.failures.size() << " failures, " << runClock.elapsed() << " ms" << Qt::endl;
        for (const QString &failure : run.failures)
            out << "FAILURE " << failure << Qt::endl;
        if (!run.failures.isEmpty())
            break;
    }
    const double seconds = double(clock.elapsed()) / 1000;
    out << "\nactions run:      " << total.actions
        << "\nseeds:            " << seeds.join(QLatin1Char(' '))
        << "\ninvariant checks: " << total.checks
        << "\ntime:             " << QString::number(seconds, 'f', 1) << " s ("
        << qint64(double(total.actions) / qMax(seconds, 0.001)) << " actions/s)"
        << "\nfailures:         " << total.failures.size() << "\n\n"
        << total.summary() << "\n\nactions by kind:\n";
    for (auto it = total.actionCounts.cbegin(); it != total.actionCounts.cend(); ++it)
        out << "  " << it.value() << "\t" << it.key() << "\n";
    out.flush();
    releaseOwnRecoveryLock(); // while the scratch folder is still there
    return total.failures.isEmpty() ? 0 : 1;
}
