// Writes the recovery file over and over, a big decision and a small one in turn
// (recoverydecisions.h), into the state folder its environment names (XDG_STATE_HOME), or on
// Windows the folder given as its argument, until it is killed. Says "ready" once the first is
// written. For the test that kills it in mid-write.
#include "keep/userstate.h"
#include "recoverydecisions.h"

#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // Windows has no variable for the state folder: it is the user's local application data.
    if (argc > 1)
        setStateFolder(QString::fromLocal8Bit(argv[1]));
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
    for (quint64 n = 0;; ++n) {
        const QString reason = writeRecoveryFile(recoveryDecision(n));
        if (!reason.isEmpty()) {
            std::fprintf(stderr, "recovery file not written: %s\n", qPrintable(reason));
            return 1;
        }
        if (n == 0) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
