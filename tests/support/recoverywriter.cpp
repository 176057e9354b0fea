// Writes the recovery file over and over, a big decision and a small one in turn
// (recoverydecisions.h), into the state folder its environment names (XDG_STATE_HOME), until it
// is killed. Says "ready" once the first is written. For the test that kills it in mid-write.
#include "keep/userstate.h"
#include "recoverydecisions.h"

#include <cstdio>

int main()
{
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
