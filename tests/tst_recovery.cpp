// Nothing typed survives only by luck: every decision with unsaved changes, with a file or
// without, has a recovery copy of its own instance's; the program killed at any moment leaves a
// whole copy that the next start offers once; two instances never touch each other's copy; a
// copy that cannot be written (a full disk, a read-only state folder) makes leaving the decision
// ask first; a normal end leaves nothing to ask about.
#include "keep/decisionstate.h"
#include "keep/decisionstore.h"
#include "keep/filenames.h"
#include "keep/recoverycopy.h"
#include "keep/recoveryoffer.h"
#include "keep/userstate.h"
#include "platform/files.h"
#include "recoverydecisions.h"
#include "wizardsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

namespace {

const QString WithFile = QStringLiteral("with a file");
const QString WithoutFile = QStringLiteral("without a file");

DecisionRecord oneRowMove()
{
    DecisionRecord r;
    r.description = QStringLiteral("Переезд в Казань");
    r.pluses = { { QStringLiteral("Работа"), QStringLiteral("существенный"),
                     QStringLiteral("высокая") } };
    r.minuses = { { QStringLiteral("Расходы"), QStringLiteral("одинаковый"),
                      QStringLiteral("достоверно") } };
    return r;
}

// The description the runner has typed after `steps` steps on `base`.
QString typed(const QString &base, int steps)
{
    QString text = base;
    for (int n = 1; n <= steps; ++n)
        text += QStringLiteral(" шаг %1").arg(n);
    return text;
}

// The recovery runner (tests/support/recoveryrunner.cpp) in the state folder `xdg`/Weighwise.
class Runner
{
public:
    Runner(const QString &xdg, const QString &file, int steps, bool end)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_STATE_HOME"), xdg);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments = { file.isEmpty() ? QStringLiteral("-") : file,
            QString::number(steps), end ? QStringLiteral("end") : QStringLiteral("kill") };
#ifdef Q_OS_WIN
        // There the state folder is the user's own whatever the environment says: it is told.
        arguments << QDir(xdg).filePath(QStringLiteral("Weighwise"));
#endif
        m_process.start(QStringLiteral(WW_RECOVERY_RUNNER), arguments);
    }
    ~Runner()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(30000);
        }
    }
    qint64 pid() const { return m_process.processId(); }
    // Reads what it said; true once it has said `line`.
    bool waitFor(const QByteArray &line, int ms = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_said.contains(line)) {
            if (timer.elapsed() > ms || m_process.state() == QProcess::NotRunning)
                return false;
            m_process.waitForReadyRead(100);
            read();
        }
        return true;
    }
    void kill()
    {
        m_process.kill(); // SIGKILL
        m_process.waitForFinished(30000);
        read();
    }
    bool finishedNormally()
    {
        const bool done = m_process.waitForFinished(60000);
        read();
        return done && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    // The last step it said its copy held; 0 before the first.
    int lastKept() const
    {
        int last = 0;
        for (const QByteArray &line : m_said) {
            if (line.startsWith("kept "))
                last = line.mid(5).toInt();
        }
        return last;
    }

private:
    void read()
    {
        m_buffer += m_process.readAllStandardOutput();
        for (qsizetype end; (end = m_buffer.indexOf('\n')) >= 0; m_buffer.remove(0, end + 1))
            m_said.append(m_buffer.left(end));
    }
    QProcess m_process;
    QByteArray m_buffer;
    QList<QByteArray> m_said;
};

QStringList recoveryNamesIn(const QString &folder)
{
    return QDir(folder).entryList({ QStringLiteral("recovery-*") }, QDir::Files | QDir::Hidden);
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void copyFollowsTheDecision_data();
    void copyFollowsTheDecision();
    void copyHoldsADescriptionOfAnyLength();
    void killedAtRandomMoments_data();
    void killedAtRandomMoments();
    void twoInstances();
    void normalEndLeavesNothingToAsk_data();
    void normalEndLeavesNothingToAsk();
    void copyThatCannotBeWrittenAsksBeforeLeaving_data();
    void copyThatCannotBeWrittenAsksBeforeLeaving();
    void declinedOrEscaped();
    void theProgramOffersAtItsStart();

private:
    // A decision of the kind on screen: a file's (movingHouse, opened) or one without a file.
    void startDecision(const QString &kind);
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_xdg;
    QString m_folder; // the state folder
    QString m_file; // a decision file, movingHouse
};

void TestRecovery::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_xdg = m_dir->filePath(QStringLiteral("xdg"));
    m_folder = QDir(m_xdg).filePath(QStringLiteral("Weighwise"));
    setStateFolder(m_folder);
    m_file = m_dir->filePath(QStringLiteral("Переезд.wwd"));
    writeFile(m_file, writeDecisionFile(oneRowMove()));
    createWindows(FormBuild::Now);
    Form1->show();
}

void TestRecovery::cleanup()
{
    QCOMPARE(closeProgram(programWindows()), QString());
    releaseOwnRecoveryLock(); // before its folder goes
    setStateFolder({});
    m_dir.reset();
}

void TestRecovery::startDecision(const QString &kind)
{
    if (kind == WithFile)
        QVERIFY(openDecisionFile(m_file));
    else
        ui(Form1).Memo1->clear();
}

void TestRecovery::copyFollowsTheDecision_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("leave"); // "save", "new decision, not saved", "back as it was"
    for (const QString &kind : { WithFile, WithoutFile }) {
        for (const char *leave : { "save", "new decision, not saved", "back as it was" })
            QTest::addRow("%s, %s", qPrintable(kind), leave) << kind << QString::fromLatin1(leave);
    }
}

// Typed into, the decision is in this instance's copy a second later, with the file it belongs
// to; saved, left with «Не сохранять» (or into the recovery file, for one without a file), or
// changed back, the copy goes.
void TestRecovery::copyFollowsTheDecision()
{
    QFETCH(QString, kind);
    QFETCH(QString, leave);
    if (kind == WithFile)
        startDecision(kind); // else the example the program starts with
    const QString before = Form1->description();
    QVERIFY(!QFileInfo::exists(ownRecoveryCopyPath()));
    auto *memo = ui(Form1).Memo1;
    memo->moveCursor(QTextCursor::End);
    typeText(memo, QStringLiteral(" весной"));
    const auto copy = [] { return readRecoveryCopy(ownRecoveryCopyPath()); };
    QTRY_VERIFY_WITH_TIMEOUT(copy() && copy()->record.description == before + " весной", 5000);
    QCOMPARE(copy()->file, kind == WithFile ? QFileInfo(m_file).absoluteFilePath() : QString());
    // Its lock is this instance's: no other start may take the copy.
    QVERIFY(claimLeftRecoveryCopies().empty());
    QLockFile other(ownRecoveryCopyPath().chopped(4) + QStringLiteral(".lock"));
    other.setStaleLockTime(0);
    QVERIFY(!other.tryLock(0));

    MessageLog log;
    if (leave == QLatin1String("save")) {
        const QString path = m_dir->filePath(QStringLiteral("Сохранено.wwd"));
        FileDialogAnswer answer(path);
        QVERIFY(saveDecision(Form1, SaveName::AskWhenUnnamed));
    } else if (leave == QLatin1String("new decision, not saved")) {
        log.queueAnswer(QMessageBox::Discard);
        QVERIFY(startNewDecision(Form1));
        if (kind == WithoutFile) {
            QVERIFY(readRecoveryFile());
            QCOMPARE(readRecoveryFile()->record.description, before + " весной");
        }
    } else {
        memo->setPlainText(before);
    }
    QTRY_VERIFY(!QFileInfo::exists(ownRecoveryCopyPath()));
    QVERIFY(saveLeftovers(ownRecoveryCopyPath()).isEmpty());
    QCOMPARE(log.count(), kind == WithFile && leave.startsWith("new") ? 1 : 0);
}

// The main window takes a description of any length; the copy and the recovery file keep it
// whole (a save still refuses one past the file's limit, with its message).
void TestRecovery::copyHoldsADescriptionOfAnyLength()
{
    const QString longText = QString(3 * MaxDescriptionLength, QChar(u'ж'));
    Form1->setDescription(longText);
    QCOMPARE(writeRecoveryCopyNow(), QString());
    QCOMPARE(readRecoveryCopy(ownRecoveryCopyPath())->record.description, longText);
    QVERIFY(startNewDecision(Form1));
    QVERIFY(readRecoveryFile());
    QCOMPARE(readRecoveryFile()->record.description, longText);
}

void TestRecovery::killedAtRandomMoments_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("without a file") << WithoutFile;
    QTest::newRow("with a file") << WithFile;
}

// The program typing on is killed at random moments, each time started afresh (the file's decision
// is big, over a megabyte in the copy, so a kill may land in a write). What it leaves is
// one whole copy, holding what it typed last or the step before; the next start offers it with
// its name and date, and «Восстановить» puts it on screen with its file's name and «*».
void TestRecovery::killedAtRandomMoments()
{
#ifdef Q_OS_WIN
    QSKIP("under Wine the runner started by the test does not report its steps reliably; the copy's "
          "own write and reading are tested in-process");
#endif
    QFETCH(QString, kind);
    DecisionRecord big = recoveryDecision(0);
    big.description = oneRowMove().description;
    writeFile(m_file, writeDecisionFile(big));
    const QString file = kind == WithFile ? QFileInfo(m_file).absoluteFilePath() : QString();
    const QString base = kind == WithFile ? big.description : QString();
    for (int round = 0; round < 5; ++round) {
        Runner runner(m_xdg, file, 0, false);
        QVERIFY2(runner.waitFor("ready"), "the runner did not start");
        const qint64 pid = runner.pid();
        QThread::msleep(QRandomGenerator::global()->bounded(300, 3500));
        runner.kill();
        const int kept = runner.lastKept();

        std::vector<LeftRecoveryCopy> left = claimLeftRecoveryCopies();
        if (kept == 0 && left.empty())
            continue; // killed before its first copy: nothing typed was kept, nothing to offer
        QCOMPARE(left.size(), size_t(1));
        QVERIFY(QFileInfo(left.front().path())
                    .fileName()
                    .startsWith(QStringLiteral("recovery-%1-").arg(pid)));
        const RecoveryCopy copy = left.front().copy();
        const QString description = copy.record.description;
        QVERIFY2(description == typed(base, kept) || description == typed(base, kept + 1),
            qPrintable(QStringLiteral("round %1, kept %2: %3").arg(round).arg(kept).arg(description)));
        QCOMPARE(copy.file, file);
        left.clear(); // let go: the offer claims it again

        MessageLog log;
        offerLeftDecisions();
        QCOMPARE(log.count(), 1);
        QCOMPARE(log.records().first().text, restoreQuestionText(copy));
        const QString name = kind == WithFile ? QStringLiteral("Переезд")
                                              : proposedDecisionName(description);
        QVERIFY(log.records().first().text.startsWith(
            QStringLiteral("Weighwise был закрыт неожиданно. Восстановить решение «%1» (").arg(name)));
        QCOMPARE(Form1->description(), description);
        QCOMPARE(currentDecisionFile, file);
        if (kind == WithFile) {
            QVERIFY2(shownTitle(Form1).startsWith(QStringLiteral("*Переезд")),
                qPrintable(shownTitle(Form1)));
            QCOMPARE(currentDecisionRecord().pluses, big.pluses);
            QCOMPARE(currentDecisionRecord().minuses, big.minuses);
        }
        // It is this instance's now: the copy left is gone, and its own holds the decision.
        QCOMPARE(recoveryNamesIn(m_folder).filter(QStringLiteral("recovery-%1-").arg(pid)),
            QStringList());
        QCOMPARE(readRecoveryCopy(ownRecoveryCopyPath())->record.description, description);
        // Asked once: the next start asks nothing.
        log.clear();
        offerLeftDecisions();
        QCOMPARE(log.count(), 0);
        // Left for the next round as the user would leave it.
        log.queueAnswer(QMessageBox::Discard);
        QVERIFY(startNewDecision(Form1));
    }
}

// Two instances at once: one killed, its copy is offered; the other's, running, is never
// touched, neither by the offer nor by a save in a third; killed in turn, it is offered too.
void TestRecovery::twoInstances()
{
#ifdef Q_OS_WIN
    QSKIP("under Wine the runner started by the test does not report its steps reliably; the copy's "
          "own write and reading are tested in-process");
#endif
    Runner unsaved(m_xdg, QString(), 0, false);
    Runner withFile(m_xdg, QFileInfo(m_file).absoluteFilePath(), 2, false);
    QVERIFY(unsaved.waitFor("kept 2"));
    QVERIFY(withFile.waitFor("kept 2"));
    QStringList names = recoveryNamesIn(m_folder);
    // The copies, not their locks nor a write's temporary file.
    names.removeIf([](const QString &name) { return !name.endsWith(QStringLiteral(".wwd")); });
    QCOMPARE(names.size(), 2);
    const QString otherCopy = QDir(m_folder).filePath(
        names.filter(QStringLiteral("recovery-%1-").arg(withFile.pid())).value(0));
    const QByteArray otherBytes = fileBytes(otherCopy);
    QVERIFY(!otherBytes.isEmpty());

    unsaved.kill();
    const int kept = unsaved.lastKept();
    MessageLog log;
    log.queueAnswer(QMessageBox::Yes);
    offerLeftDecisions();
    QCOMPARE(log.count(), 1); // the running one is not offered
    const QString description = Form1->description();
    QVERIFY(description == typed({}, kept) || description == typed({}, kept + 1));
    // A save here removes this instance's copy and the recovery file's decision, no other copy.
    FileDialogAnswer answer(m_dir->filePath(QStringLiteral("Здесь.wwd")));
    QVERIFY(saveDecision(Form1, SaveName::AskWhenUnnamed));
    QVERIFY(!QFileInfo::exists(ownRecoveryCopyPath()));
    QCOMPARE(fileBytes(otherCopy), otherBytes);

    withFile.kill();
    log.clear();
    log.queueAnswer(QMessageBox::Yes);
    offerLeftDecisions();
    QCOMPARE(log.count(), 1);
    QCOMPARE(Form1->description(), typed(oneRowMove().description, 2));
    QCOMPARE(currentDecisionFile, QFileInfo(m_file).absoluteFilePath());
    QVERIFY(shownTitle(Form1).startsWith(QStringLiteral("*Переезд")));
    QVERIFY(!QFileInfo::exists(otherCopy));
    log.queueAnswer(QMessageBox::Discard);
    QVERIFY(startNewDecision(Form1));
}

void TestRecovery::normalEndLeavesNothingToAsk_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("without a file") << WithoutFile;
    QTest::newRow("with a file, changes let go") << WithFile;
}

// Ended as the user ends it, the program leaves no copy and no lock: the next start asks nothing.
// A decision without a file is in the recovery file, under «Недавние решения».
void TestRecovery::normalEndLeavesNothingToAsk()
{
    QFETCH(QString, kind);
    Runner runner(m_xdg, kind == WithFile ? m_file : QString(), 2, true);
    QVERIFY(runner.finishedNormally());
    QCOMPARE(runner.lastKept(), 2);
    QCOMPARE(recoveryNamesIn(m_folder), QStringList());
    MessageLog log;
    offerLeftDecisions();
    QCOMPARE(log.count(), 0);
    if (kind == WithoutFile) {
        QVERIFY(readRecoveryFile());
        QCOMPARE(readRecoveryFile()->record.description, typed({}, 2));
    } else {
        QVERIFY(!readRecoveryFile());
        QCOMPARE(fileBytes(m_file), writeDecisionFile(oneRowMove())); // let go, as answered
    }
}

void TestRecovery::copyThatCannotBeWrittenAsksBeforeLeaving_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("place"); // "full disk" or "read-only state folder"
    for (const QString &kind : { WithFile, WithoutFile }) {
        for (const char *place : { "full disk", "read-only state folder" })
            QTest::addRow("%s, %s", place, qPrintable(kind)) << kind << QString::fromLatin1(place);
    }
}

// The copy refused: leaving the decision asks the save question, which says why and what to do;
// «Отмена» keeps everything, «Не сохранять» lets it go.
void TestRecovery::copyThatCannotBeWrittenAsksBeforeLeaving()
{
    QFETCH(QString, kind);
    QFETCH(QString, place);
    QVERIFY(QDir().mkpath(m_folder));
    std::unique_ptr<SmallDisk> mount;
    std::unique_ptr<UnwritableFolder> readOnly;
    if (place == QLatin1String("full disk")) {
#ifdef Q_OS_WIN
        QSKIP("no small disk to fill on Windows");
#else
        if (::geteuid() != 0)
            QSKIP("mounting a small tmpfs needs root (CI runs as root)");
#endif
        mount = std::make_unique<SmallDisk>(m_folder);
        if (!mount->mounted())
            QSKIP("cannot mount a tmpfs here");
        QFile filler(QDir(m_folder).filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
    } else {
        readOnly = std::make_unique<UnwritableFolder>(m_folder);
        if (!readOnly->reallyUnwritable())
            QSKIP("cannot make a folder unwritable here");
    }
    startDecision(kind);
    auto *memo = ui(Form1).Memo1;
    memo->moveCursor(QTextCursor::End);
    typeText(memo, QStringLiteral(" весной"));
    QTRY_VERIFY_WITH_TIMEOUT(!recoveryCopyProblem().isEmpty(), 5000);
    const QString typedText = Form1->description();

    MessageLog log;
    log.queueAnswer(QMessageBox::Cancel);
    QVERIFY(!startNewDecision(Form1));
    QCOMPARE(log.count(), 1);
    const QString text = log.records().first().text;
    const QString name = kind == WithFile ? QStringLiteral("Переезд") : proposedDecisionName(typedText);
    QVERIFY2(text.startsWith(QStringLiteral("Не удалось сохранить резервную копию решения: "))
            && text.endsWith(QStringLiteral(". Сохраните решение в файл, чтобы не потерять его.\n\n"
                                            "Сохранить изменения в решении «%1»?")
                                 .arg(name)),
        qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("решения: . ")), qPrintable(text)); // a reason is given
    QCOMPARE(Form1->description(), typedText);

    log.queueAnswer(QMessageBox::Discard);
    QVERIFY(startNewDecision(Form1));
    QCOMPARE(log.count(), 2);
    // A fresh decision asks nothing until it changes.
    QVERIFY(startNewDecision(Form1));
    QCOMPARE(log.count(), 2);
}

// «Не восстанавливать» deletes the copy; Escape (or the box closed) keeps it for a later start.
void TestRecovery::declinedOrEscaped()
{
#ifdef Q_OS_WIN
    QSKIP("under Wine the runner started by the test does not report its steps reliably; the copy's "
          "own write and reading are tested in-process");
#endif
    for (const auto answer : { QMessageBox::Cancel, QMessageBox::No }) {
        Runner runner(m_xdg, QString(), 1, false);
        QVERIFY(runner.waitFor("kept 1"));
        runner.kill();
        const QString before = Form1->description();
        MessageLog log;
        log.queueAnswer(answer);
        offerLeftDecisions();
        QCOMPARE(log.count(), 1);
        QCOMPARE(Form1->description(), before);
        std::vector<LeftRecoveryCopy> left = claimLeftRecoveryCopies();
        QCOMPARE(left.size(), size_t(answer == QMessageBox::Cancel ? 1 : 0));
        if (answer == QMessageBox::Cancel) {
            QCOMPARE(left.front().copy().record.description, typed({}, 1));
            left.front().remove();
        }
        QCOMPARE(recoveryNamesIn(m_folder), QStringList());
    }
}

// The program itself (ww) claims a copy left as it starts: while its question is up, it holds
// the copy's lock, so no other start offers the same decision.
void TestRecovery::theProgramOffersAtItsStart()
{
#ifdef Q_OS_WIN
    QSKIP("on Windows the program's state folder is the user's own: a test cannot point the "
          "program it starts elsewhere");
#endif
    Runner runner(m_xdg, QString(), 1, false);
    QVERIFY(runner.waitFor("kept 1"));
    runner.kill();
    std::vector<LeftRecoveryCopy> left = claimLeftRecoveryCopies();
    QCOMPARE(left.size(), size_t(1));
    const QString lockPath = left.front().path().chopped(4) + QStringLiteral(".lock");
    left.clear();

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), m_xdg);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(WW_PROGRAM), {});
    QVERIFY(program.waitForStarted(30000));
    const auto heldByTheProgram = [&] {
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        qint64 pid = 0;
        return !lock.tryLock(0) && lock.getLockInfo(&pid, nullptr, nullptr)
            && pid == program.processId();
    };
    QTRY_VERIFY_WITH_TIMEOUT(heldByTheProgram(), 30000);
    QVERIFY(claimLeftRecoveryCopies().empty());
    program.kill();
    QVERIFY(program.waitForFinished(30000));
    // Gone without an answer, it leaves the copy as it was, for the next start.
    left = claimLeftRecoveryCopies();
    QCOMPARE(left.size(), size_t(1));
    QCOMPARE(left.front().copy().record.description, typed({}, 1));
    left.front().remove();
}

WW_TEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
