// The program as its user runs it, typing on, for the tests that kill it at random moments:
//   ww_recoveryrunner FILE|- STEPS kill|end
// starts as the program does (its state folder where its environment says, XDG_STATE_HOME), with
// the decision file FILE opened or ("-") a decision without a file whose description it clears.
// Then, step after step, it types « шаг N» at the end of the description in the main window,
// waits until its recovery copy holds the decision and says "kept N". After STEPS steps (0: no
// end) it waits to be killed ("kill") or ends as the user does ("end": «Выход», answering
// «Не сохранять» to the save question).
#include "bimain.h"
#include "biwindows.h"
#include "bivars.h"
#include "keep/decisionstate.h"
#include "keep/decisionstore.h"
#include "keep/recoverycopy.h"
#include "keep/userstate.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "testsupport.h"
#include "windowcontrols.h"

#include <QTemporaryDir>

#include <cstdio>

namespace {

bool copyHoldsTheDecision()
{
    const std::optional<RecoveryCopy> copy = readRecoveryCopy(ownRecoveryCopyPath());
    return copy && copy->record.description == Form1->description();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A fourth argument, the state folder, where the environment cannot say it (Windows).
    if (argc != 4 && argc != 5)
        return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    const int steps = QByteArray(argv[2]).toInt();
    const bool end = QByteArray(argv[3]) == "end";
    if (argc == 5)
        setStateFolder(QString::fromLocal8Bit(argv[4]));
    QTemporaryDir settings;
    setSettingsFilePath(settings.filePath(QStringLiteral("ww.ini")));
    initializeDecisionData();
    WwApplication app(argc, argv, Language::Russian);
    createFixedWindows(FormBuild::Now);
    Form1->show();
    // Whatever is asked is answered as the user who lets the changes go.
    setMessageInterceptor([](const MessageRecord &message) -> std::optional<QMessageBox::StandardButton> {
        if (message.kind == MessageKind::Question)
            return QMessageBox::Discard;
        std::fprintf(stderr, "message: %s\n", qPrintable(message.text));
        return QMessageBox::Ok;
    });
    auto *memo = ui(Form1).Memo1;
    if (file == QLatin1String("-")) {
        memo->clear();
    } else if (!openDecisionFile(file)) {
        return 3;
    }
    std::puts("ready");
    std::fflush(stdout);
    for (int n = 1; steps == 0 || n <= steps; ++n) {
        memo->moveCursor(QTextCursor::End);
        typeText(memo, QStringLiteral(" шаг %1").arg(n));
        if (!QTest::qWaitFor(copyHoldsTheDecision, 20000)) {
            std::fprintf(stderr, "the copy does not hold step %d\n", n);
            return 4;
        }
        std::printf("kept %d\n", n);
        std::fflush(stdout);
    }
    if (!end) {
        for (;;)
            QTest::qWait(1000);
    }
    Form1->close();
    keepDecisionAtEnd();
    destroyFixedWindows();
    return 0;
}
