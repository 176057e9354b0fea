// Keeping a decision: saved from the windows through the menus, Ctrl+S and the result window,
// opened back into the windows, refused whole when the file is bad, and the program's command
// line.
#include "keep/decisionstate.h"
#include "keep/decisionstore.h"
#include "keep/userstate.h"
#include "platform/files.h"
#include "platform/language.h"
#include "randomdecisions.h"
#include "report/reportactions.h"
#include "wizardsupport.h"
#include "wwconfig.h"

#include <QElapsedTimer>
#include <QDateTime>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// Puts at `file` a name that is no ordinary file: a named pipe, or on Windows, which keeps its
// pipes outside the folders, a folder.
bool makeNotOrdinary(const QString &file)
{
#ifdef Q_OS_WIN
    return QDir().mkpath(file);
#else
    return ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0;
#endif
}

DecisionRecord example()
{
    DecisionRecord r;
    r.description = QStringLiteral("Купить дачу\nза городом");
    r.pluses = { { QStringLiteral("Свежий воздух"), QStringLiteral("существенный"),
                     QStringLiteral("высокая") },
        { QStringLiteral("<b>Жирный</b>"), QStringLiteral("3"), QStringLiteral("30%") } };
    r.minuses = { { QStringLiteral("Дорога"), QStringLiteral("одинаковый"),
        QStringLiteral("достоверно") } };
    r.plusNumber = QStringLiteral("100");
    r.minusNumber = QStringLiteral("50");
    return r;
}

QStringList rowNames(const ItemRow *rows, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << rows[i].TitleEdit->accessibleName() << rows[i].PriorityBox->accessibleName();
    return names;
}

} // namespace

class TestDecisionStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void saveOpenSaveGivesTheSameBytes();
    void openedDecisionWalksThroughTheWizard();
    void saveFromTheMenus();
    void saveFromEveryStep();
    void replaceQuestion();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void uncheckedRowValues_data();
    void uncheckedRowValues();
    void failedSaveKeepsTheOldFile();
    void everySaveKeepsTheUsersFiles_data();
    void everySaveKeepsTheUsersFiles();
    void fileChangedByAnotherProgram_data();
    void fileChangedByAnotherProgram();
    void ownSaveBeforeAnOpenIsNoOtherProgram();
    void dialogsKeepTheFileAccepted();
    void fileDialogAnsweredWhateverTheFocus_data();
    void fileDialogAnsweredWhateverTheFocus();
    void saveRefusesWhatWouldNotOpen_data();
    void saveRefusesWhatWouldNotOpen();
    void largestDecisionSavesAndOpens();
    void restartForgetsTheFile();
    void messagesInEnglish_data();
    void messagesInEnglish();
    void fileDialogsInEnglish();
    void dialogsStartAtHomeWithoutDocuments_data();
    void dialogsStartAtHomeWithoutDocuments();
    void commandLine_data();
    void commandLine();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    std::optional<QTemporaryDir> m_dir; // a fresh folder for each test
};

void TestDecisionStore::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    createWindows(FormBuild::Now);
    Form1->show();
    QVERIFY(activate(Form1));
}

void TestDecisionStore::cleanup()
{
    const QString fault = closeProgram(programWindows());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// What a save writes, opened and saved again, is the same file, for random decisions entered
// into the windows.
void TestDecisionStore::saveOpenSaveGivesTheSameBytes()
{
    MessageLog messages; // "Заменить текущее решение?" answered Yes
    RandomDecisions random(20261216);
    for (int i = 0; i < 40; ++i) {
        const DecisionRecord record = random.next();
        loadDecisionRecord(record);
        const QString first = path(QStringLiteral("first.wwd"));
        QCOMPARE(writeDecisionTo(first), QString());
        QVERIFY2(openDecisionFile(first), qPrintable(messages.texts().join(QLatin1Char('\n'))));
        const QString second = path(QStringLiteral("second.wwd"));
        QCOMPARE(writeDecisionTo(second), QString());
        QCOMPARE(fileBytes(second), fileBytes(first));
    }
    for (const MessageRecord &r : messages.records())
        QCOMPARE(r.kind, MessageKind::Question);
}

// An opened decision is in the windows as if typed: the rows through the list window's own
// code, with their names; "Далее >>" walks through it, and step 3 computes it.
void TestDecisionStore::openedDecisionWalksThroughTheWizard()
{
    const QString file = path(QStringLiteral("дача.wwd"));
    writeFile(file, writeDecisionFile(example()));
    QVERIFY(openDecisionFile(file));
    QCOMPARE(currentDecisionRecord(), example());
    QCOMPARE(currentDecisionFile, QFileInfo(file).absoluteFilePath());
    QVERIFY(Form1->isVisible());
    QCOMPARE(ui(Form1).Memo1->toPlainText(), example().description);
    QCOMPARE(rowNames(PlusRows, PlusCount),
        QStringList({ "Наименование, пункт 1", "Приоритет, пункт 1", "Наименование, пункт 2",
            "Приоритет, пункт 2" }));
    QCOMPARE(PlusRows[0].PriorityBox->currentIndex(), 3); // a list word selects its entry
    QCOMPARE(PlusRows[1].ProbabilityBox->currentText(), QStringLiteral("30%"));
    QCOMPARE(PlusRows[1].TitleEdit->text(), QStringLiteral("<b>Жирный</b>"));

    click(ui(Form1).BitBtn1);
    QVERIFY(PlusForm->isVisible());
    QCOMPARE(titles(), QStringList({ "Свежий воздух", "<b>Жирный</b>" }));
    click(ui(PlusForm).BitBtn4);
    QVERIFY(MinusForm->isVisible());
    QCOMPARE(titles(), QStringList({ "Дорога" }));
    click(ui(MinusForm).BitBtn4);
    QVERIFY(frmReduct->isVisible());
    QCOMPARE(ui(frmReduct).Edit3->text(), QStringLiteral("100"));
    click(ui(frmReduct).BitBtn2);
    QVERIFY(frmResult->isVisible());
    QCOMPARE(PlusValue, 100.0);
    QCOMPARE(Verdict, 1);
}

void TestDecisionStore::saveFromTheMenus()
{
    loadDecisionRecord(example());
    currentDecisionFile.clear(); // as if typed
    const QString file = path(QStringLiteral("menu"));
    {
        FileDialogAnswer answer(file);
        ui(Form1).saveDecisionAction->trigger();
        QVERIFY(answer.asked());
        QCOMPARE(answer.title(), QStringLiteral("Сохранить решение"));
    }
    // The suffix is added to a name typed without one.
    const QString saved = file + QStringLiteral(".wwd");
    QCOMPARE(fileBytes(saved), writeDecisionFile(example()));

    // Named now: "Сохранить решение" writes without asking.
    PlusRows[0].TitleEdit->setText(QStringLiteral("Лес рядом"));
    {
        FileDialogAnswer answer { QString() };
        ui(Form1).saveDecisionAction->trigger();
        QVERIFY(!answer.asked());
    }
    QCOMPARE(
        readDecisionFile(fileBytes(saved)).record->pluses[0].title, QStringLiteral("Лес рядом"));

    // "Сохранить решение как..." asks every time, in the folder of the last file; cancelled,
    // nothing is written.
    {
        FileDialogAnswer answer { QString() };
        ui(Form1).saveDecisionAsAction->trigger();
        QVERIFY(answer.asked());
        QCOMPARE(answer.directory(), m_dir->path());
    }
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList { "menu.wwd" });

    // "Открыть решение..." reads it back.
    loadDecisionRecord({});
    {
        FileDialogAnswer answer(saved);
        ui(Form1).openDecisionAction->trigger();
        QVERIFY(answer.asked());
        QCOMPARE(answer.title(), QStringLiteral("Открыть решение"));
    }
    QCOMPARE(PlusCount, 2);
    QCOMPARE(PlusRows[0].TitleEdit->text(), QStringLiteral("Лес рядом"));
}

// Ctrl+S works in the list windows, on step 3 and on the result window, whose "Сохранить..."
// asks for a name.
void TestDecisionStore::saveFromEveryStep()
{
    const QString file = path(QStringLiteral("steps.wwd"));
    loadDecisionRecord(example());
    decisionKeptIn(file);
    click(ui(Form1).BitBtn1);
    QVERIFY(activate(PlusForm));
    const QList<std::pair<QWidget *, QString>> steps = { { PlusForm, "Шаг 1" },
        { MinusForm, "Шаг 2" }, { frmReduct, "Шаг 3" }, { frmResult, "Результат" } };
    for (const auto &[window, title] : steps) {
        if (window == MinusForm)
            click(ui(PlusForm).BitBtn4);
        else if (window == frmReduct)
            click(ui(MinusForm).BitBtn4);
        else if (window == frmResult)
            click(ui(frmReduct).BitBtn2);
        QVERIFY2(window->isVisible(), qPrintable(title));
        QVERIFY(activate(window));
        QFile::remove(file);
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(QFile::exists(file), qPrintable(title));
    }
    FileDialogAnswer answer(path(QStringLiteral("result.wwd")));
    click(ui(frmResult).saveButton);
    QVERIFY(answer.asked());
    QCOMPARE(fileBytes(path(QStringLiteral("result.wwd"))), fileBytes(file));
}

void TestDecisionStore::replaceQuestion()
{
    MessageLog messages;
    const QString file = path(QStringLiteral("other.wwd"));
    DecisionRecord other = example();
    other.pluses.removeLast();
    writeFile(file, writeDecisionFile(other));
    loadDecisionRecord(example());

    messages.queueAnswer(QMessageBox::No);
    QVERIFY(!openDecisionFile(file));
    QCOMPARE(messages.texts(), QStringList { "Заменить текущее решение?" });
    QCOMPARE(currentDecisionRecord(), example());

    messages.clear();
    messages.queueAnswer(QMessageBox::Yes);
    QVERIFY(openDecisionFile(file));
    QCOMPARE(currentDecisionRecord(), other);

    // With no rows there is nothing to replace, and nothing is asked.
    loadDecisionRecord({});
    messages.clear();
    QVERIFY(openDecisionFile(file));
    QCOMPARE(messages.count(), 0);
}

void TestDecisionStore::badFilesChangeNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // none: the name is not an ordinary file
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing") << "missing.wwd" << QByteArray() << "файл не найден";
    QTest::newRow("a folder") << "folder.wwd" << QByteArray() << "это не обычный файл";
    QTest::newRow("too large") << "large.wwd" << QByteArray(MaxDecisionFileSize + 1, ' ')
                               << "файл слишком большой";
    QTest::newRow("not JSON") << "text.wwd" << QByteArray("Купить дачу")
                              << "это не файл решения: недопустимое значение";
    QByteArray badRow = writeDecisionFile(example());
    badRow.replace("\"3\"", "\"abc\"");
    QTest::newRow("a bad row") << "row.wwd" << badRow
                               << "в списке „плюсов“, пункт 2: приоритет „abc“ — не слово списка "
                                  "и не целое число от 1 до 100";
}

// One message naming the file and the first problem; the decision on screen stays as it was.
void TestDecisionStore::badFilesChangeNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);
    const QString file = path(name);
    if (name == QLatin1String("folder.wwd"))
        QVERIFY(QDir().mkpath(file));
    else if (!content.isNull())
        writeFile(file, content);
    DecisionRecord before = example();
    before.description = QStringLiteral("Решение на экране");
    loadDecisionRecord(before);
    const QString known = currentDecisionFile;

    MessageLog messages;
    QVERIFY(!openDecisionFile(file));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.records().first().kind, MessageKind::Error);
    QCOMPARE(messages.texts().first(),
        QStringLiteral("Не удалось открыть файл решения %1: %2.")
            .arg(QDir::toNativeSeparators(file), problem));
    QCOMPARE(currentDecisionRecord(), before);
    QCOMPARE(currentDecisionFile, known);
}

void TestDecisionStore::uncheckedRowValues_data()
{
    QTest::addColumn<bool>("priority");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("kept"); // what the row shows afterwards
    QTest::newRow("a bad priority") << true << "abc" << false << "одинаковый";
    QTest::newRow("a priority out of range") << true << "101" << false << "одинаковый";
    QTest::newRow("a typed priority") << true << "7" << true << "7";
    QTest::newRow("a probability without %") << false << "30" << true << "30%";
    QTest::newRow("a bad probability") << false << "много" << false << "достоверно";
}

// A value typed into a row drop-down and not yet checked (the focus is still in it) is checked
// before the save, as when the focus leaves it: a save never writes a file that would not open.
void TestDecisionStore::uncheckedRowValues()
{
    QFETCH(bool, priority);
    QFETCH(QString, typed);
    QFETCH(bool, saved);
    QFETCH(QString, kept);
    const QString file = path(QStringLiteral("typed.wwd"));
    loadDecisionRecord(example());
    decisionKeptIn(file);
    click(ui(Form1).BitBtn1);
    QVERIFY(activate(PlusForm));
    QComboBox *box = priority ? PlusRows[0].PriorityBox : PlusRows[0].ProbabilityBox;
    click(box);
    typeOver(box, typed);
    QVERIFY(box->hasFocus());

    MessageLog messages;
    QTest::keyClick(PlusForm, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(QFile::exists(file), saved);
    QCOMPARE(box->currentText(), kept);
    if (saved) {
        QCOMPARE(messages.count(), 0);
        const DecisionRow row = readDecisionFile(fileBytes(file)).record->pluses[0];
        QCOMPARE(priority ? row.priority : row.probability, kept);
    } else {
        QCOMPARE(messages.texts(), QStringList { rowValueMessage() });
        QVERIFY(box->hasFocus());
    }
}

void TestDecisionStore::failedSaveKeepsTheOldFile()
{
    const QString folder = path(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/kept.wwd");
    writeFile(file, "old bytes");
    UnwritableFolder locked(folder);
    if (!locked.reallyUnwritable())
        QSKIP("the folder cannot be made unwritable here");
    loadDecisionRecord(example());
    decisionKeptIn(file);
    MessageLog messages;
    QVERIFY(!saveDecision(Form1, SaveName::AskWhenUnnamed));
    QCOMPARE(messages.count(), 1);
    QVERIFY(
        messages.texts().first().startsWith(QStringLiteral("Не удалось сохранить файл решения %1: ")
                                                .arg(QDir::toNativeSeparators(file))));
    QCOMPARE(fileBytes(file), QByteArray("old bytes"));
    QCOMPARE(currentDecisionRecord(), example());
}

void TestDecisionStore::everySaveKeepsTheUsersFiles_data()
{
    QTest::addColumn<QString>("save");
    for (const char *save : { "Ctrl+S", "save as", "settings OK", "report", "state file",
             "recovery file", "recovery file removed" })
        QTest::newRow(save) << QString::fromLatin1(save);
}

// Every save writes a temporary copy beside its file and cleans up after itself: it removes the
// copy an interrupted save left, and never a file of the user's named like its file and a little
// more ("Переезд.wwd.backup", "d.wwd.before", "ww.ini.orig01").
void TestDecisionStore::everySaveKeepsTheUsersFiles()
{
    QFETCH(QString, save);
    loadDecisionRecord(example());
    QString target;
    if (save == QLatin1String("Ctrl+S") || save == QLatin1String("state file"))
        target = path(QStringLiteral("Переезд.wwd"));
    else if (save == QLatin1String("save as"))
        target = path(QStringLiteral("d.wwd"));
    else if (save == QLatin1String("settings OK"))
        target = settingsFilePath();
    else if (save == QLatin1String("report"))
        target = path(QStringLiteral("Переезд — отчёт.pdf"));
    else
        target = recoveryFilePath();
    if (save == QLatin1String("state file"))
        target = userStateFilePath();
    if (save == QLatin1String("recovery file removed"))
        QCOMPARE(writeRecoveryFile(example()), QString());
    const QDir folder = QFileInfo(target).absoluteDir();
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString name = QFileInfo(target).fileName();
    QStringList users;
    for (const char *more : { ".backup", ".before", ".orig01", ".AbCdEf", "~" })
        users << folder.filePath(name + QLatin1String(more));
    const auto removeUsers = qScopeGuard([&] {
        for (const QString &file : users)
            QFile::remove(file);
    });
    for (const QString &file : users)
        writeFile(file, "the user's " + file.toUtf8());
    const QString leftover = folder.filePath('.' + name + QStringLiteral(".ww-save-k3x9q0ab"));
    writeFile(leftover, "left by a save cut short");
#ifdef Q_OS_WIN
    {
        // There a copy counts as left over once it is a minute old (a save may still be writing
        // a newer one).
        QFile aged(leftover);
        QVERIFY(aged.open(QIODevice::ReadWrite));
        QVERIFY(aged.setFileTime(
            QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
    }
#endif

    MessageLog messages; // «Открыть его?» after the report: No
    if (save == QLatin1String("Ctrl+S")) {
        writeFile(target, writeDecisionFile({}));
        decisionKeptIn(target);
        QVERIFY(activate(Form1));
        QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier);
    } else if (save == QLatin1String("save as")) {
        FileDialogAnswer answer(target);
        ui(Form1).saveDecisionAsAction->trigger();
        QVERIFY(answer.asked());
    } else if (save == QLatin1String("settings OK")) {
        frmSetting->show();
        click(ui(frmSetting).BitBtn1);
        QVERIFY(!frmSetting->isVisible());
    } else if (save == QLatin1String("report")) {
        messages.queueAnswer(QMessageBox::No);
        FileDialogAnswer answer(target);
        TopRatio = CompareScale[SameWeightItem];
        saveReportInteractively(Form1, currentReportInput(decisionInputOf(currentDecisionRecord(), programCoefficients())));
        QVERIFY(answer.asked());
    } else if (save == QLatin1String("state file")) {
        noteRecentFile(path(QStringLiteral("Переезд.wwd")));
    } else if (save == QLatin1String("recovery file")) {
        QCOMPARE(writeRecoveryFile(example()), QString());
    } else {
        removeRecoveryFile();
    }
    for (const MessageRecord &message : messages.records())
        QVERIFY2(message.kind == MessageKind::Question, qPrintable(message.text));
    if (save == QLatin1String("recovery file removed"))
        QVERIFY(!QFileInfo::exists(target));
    else if (save == QLatin1String("Ctrl+S") || save == QLatin1String("save as"))
        QCOMPARE(fileBytes(target), writeDecisionFile(example()));
    else
        QVERIFY(!fileBytes(target).isEmpty());
    for (const QString &file : users)
        QCOMPARE(fileBytes(file), "the user's " + file.toUtf8());
    QVERIFY(!QFileInfo::exists(leftover));
    QVERIFY(saveLeftovers(target).isEmpty());
}

void TestDecisionStore::fileChangedByAnotherProgram_data()
{
    QTest::addColumn<bool>("opened"); // the file opened, or first saved by this program
    QTest::addColumn<QString>("change"); // what another program did to the file since
    QTest::addColumn<int>("answer"); // to «Заменить его?», when it is asked (0: not asked)
    for (const bool opened : { true, false }) {
        const char *since = opened ? "opened" : "saved";
        QTest::addRow("%s, other bytes, Yes", since)
            << opened << "other bytes" << int(QMessageBox::Yes);
        QTest::addRow("%s, other bytes, No", since)
            << opened << "other bytes" << int(QMessageBox::No);
        QTest::addRow("%s, same bytes written later", since) << opened << "same bytes later" << 0;
        QTest::addRow("%s, untouched", since) << opened << "none" << 0;
    }
    QTest::newRow("opened, other bytes of the same size and time, No")
        << true << "same size and time" << int(QMessageBox::No);
    QTest::newRow("opened, removed") << true << "removed" << 0;
}

// Two copies of the program save the same file: before a save over a file whose bytes are no
// longer those this program last read or wrote, the user is asked. «Да» replaces it; «Нет»
// saves nothing, the other program's file and the decision on screen stay as they are, unsaved,
// and the next save asks again. The same bytes written again (a new time only) ask nothing.
void TestDecisionStore::fileChangedByAnotherProgram()
{
    QFETCH(bool, opened);
    QFETCH(QString, change);
    QFETCH(int, answer);
    const QString file = path(QStringLiteral("Переезд.wwd"));
    if (opened) {
        writeFile(file, writeDecisionFile(example()));
        QVERIFY(openDecisionFile(file));
    } else {
        loadDecisionRecord(example());
        currentDecisionFile.clear();
        FileDialogAnswer answer(file);
        QVERIFY(saveDecision(Form1, SaveName::AskWhenUnnamed));
        QVERIFY(answer.asked());
    }
    QCOMPARE(currentDecisionFile, file);
    const QByteArray before = fileBytes(file);
    PlusRows[0].TitleEdit->setText(QStringLiteral("Лес рядом")); // this program's change
    const DecisionRecord mine = currentDecisionRecord();

    DecisionRecord other = example();
    other.pluses[0].title = QStringLiteral("Речка рядом"); // as long as this program's change
    QByteArray theirs = writeDecisionFile(other);
    const QDateTime time = QFileInfo(file).lastModified();
    const auto setTime = [&](const QDateTime &when) {
        QFile touched(file);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(when, QFileDevice::FileModificationTime));
    };
    if (change == QLatin1String("other bytes")) {
        writeFile(file, theirs);
    } else if (change == QLatin1String("same size and time")) {
        DecisionRecord same = example();
        same.pluses[0].title = QStringLiteral("Свежий вездух");
        theirs = writeDecisionFile(same);
        QCOMPARE(theirs.size(), before.size());
        writeFile(file, theirs);
        setTime(time);
    } else if (change == QLatin1String("same bytes later")) {
        theirs = before;
        writeFile(file, theirs);
        setTime(time.addSecs(3600));
    } else if (change == QLatin1String("removed")) {
        QVERIFY(QFile::remove(file));
    } else {
        theirs = before;
    }

    MessageLog messages;
    if (answer)
        messages.queueAnswer(QMessageBox::StandardButton(answer));
    const bool saved = saveDecision(Form1, SaveName::AskWhenUnnamed); // Ctrl+S
    const QString question
        = QStringLiteral("Файл «Переезд.wwd» изменён другой программой. Заменить его?");
    QCOMPARE(messages.texts(), answer ? QStringList { question } : QStringList());
    QCOMPARE(saved, answer != QMessageBox::No);
    QCOMPARE(currentDecisionRecord(), mine);
    QCOMPARE(currentDecisionFile, file);
    if (saved) {
        QCOMPARE(fileBytes(file), writeDecisionFile(mine));
        QVERIFY(!hasUnsavedChanges());
    } else {
        QCOMPARE(fileBytes(file), theirs);
        QVERIFY(hasUnsavedChanges());
    }

    // The next save asks again only when the file is still not what this program knows of it.
    messages.clear();
    QVERIFY(saveDecision(Form1, SaveName::AskWhenUnnamed));
    QCOMPARE(messages.texts(), saved ? QStringList() : QStringList { question });
    QCOMPARE(fileBytes(file), writeDecisionFile(mine));
}

// Opening the decision's own file while it has unsaved changes, «Сохранить» writes them into the
// file before it is opened: that write is this program's own, and a later save asks nothing.
void TestDecisionStore::ownSaveBeforeAnOpenIsNoOtherProgram()
{
    const QString file = path(QStringLiteral("Переезд.wwd"));
    writeFile(file, writeDecisionFile(example()));
    QVERIFY(openDecisionFile(file));
    PlusRows[0].TitleEdit->setText(QStringLiteral("Лес рядом"));
    MessageLog messages;
    messages.queueAnswer(QMessageBox::Save);
    QVERIFY(openDecisionFile(file));
    QCOMPARE(messages.texts(), QStringList { "Сохранить изменения в решении «Переезд»?" });
    messages.clear();
    PlusRows[0].TitleEdit->setText(QStringLiteral("Речка рядом"));
    QVERIFY(saveDecision(Form1, SaveName::AskWhenUnnamed));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(fileBytes(file), writeDecisionFile(currentDecisionRecord()));
}

// The file kept or opened is the one the dialog was accepted with, even when the dialog shows
// another by the time it has closed: while the dialog asks whether to replace the file chosen,
// its folder's listing may arrive and select a file of its own. Here the other file is selected
// by an event that comes after the acceptance.
void TestDecisionStore::dialogsKeepTheFileAccepted()
{
    loadDecisionRecord(example());
    currentDecisionFile.clear();
    const QString chosen = path(QStringLiteral("chosen.wwd"));
    const QString other = path(QStringLiteral("other.wwd"));
    writeFile(chosen, "the file replaced");
    writeFile(other, "the file shown later");
    const auto acceptThenShowOther = [&](const QString &file) {
        return ModalAnswerer([](QWidget *w) { return qobject_cast<QFileDialog *>(w) != nullptr; },
            [file, other](QWidget *w) {
                auto *dialog = static_cast<QFileDialog *>(w);
                QMetaObject::invokeMethod(
                    dialog, [dialog, other] { dialog->selectFile(other); }, Qt::QueuedConnection);
                answerFileDialog(dialog, file);
            });
    };
    {
        const ModalAnswerer answer = acceptThenShowOther(chosen);
        ModalAnswerer replace({ QMessageBox::Yes }); // the dialog's own question
        QVERIFY(saveDecision(Form1, SaveName::Ask));
        QVERIFY(answer.acted());
        QCOMPARE(replace.seen().size(), 1);
    }
    QCOMPARE(fileBytes(chosen), writeDecisionFile(example()));
    QCOMPARE(fileBytes(other), QByteArray("the file shown later"));
    QCOMPARE(currentDecisionFile, chosen);

    MessageLog messages;
    {
        const ModalAnswerer answer = acceptThenShowOther(chosen);
        QVERIFY(openDecisionInteractively(Form1));
        QVERIFY(answer.acted());
    }
    QCOMPARE(currentDecisionFile, chosen);
    QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('\n')));
}

void TestDecisionStore::fileDialogAnsweredWhateverTheFocus_data()
{
    QTest::addColumn<bool>("save"); // the save dialog, or the open one
    QTest::addColumn<bool>("inField"); // the file-name field has the focus, or the list of kinds
    QTest::newRow("save, focus in the name") << true << true;
    QTest::newRow("save, focus elsewhere") << true << false;
    QTest::newRow("open, focus in the name") << false << true;
    QTest::newRow("open, focus elsewhere") << false << false;
}

// The tests' answer to a file dialog names the file it was given, whether the dialog has already
// been made active and given its file-name field the focus or not: how fast the window system
// does that is the machine's affair. Each answer here waits until the focus is where the row
// puts it.
void TestDecisionStore::fileDialogAnsweredWhateverTheFocus()
{
    QFETCH(bool, save);
    QFETCH(bool, inField);
    QElapsedTimer waited;
    waited.start();
    bool focusThere = false;
    const auto focusReady = [&](QWidget *modal) {
        auto *dialog = static_cast<QFileDialog *>(modal);
        QLineEdit *field = fileNameField(dialog);
        auto *kinds = dialog->findChild<QWidget *>(QStringLiteral("fileTypeCombo"));
        if (field && kinds && field->hasFocus() && !inField)
            kinds->setFocus(Qt::TabFocusReason);
        focusThere = field && kinds && (inField ? field->hasFocus() : kinds->hasFocus());
        // A dialog that is never made active is answered anyway, and the test fails.
        return focusThere || waited.elapsed() > 3000;
    };
    const QString file = path(QStringLiteral("named in the dialog.wwd"));
    const ModalAnswerer noBox(QList<QMessageBox::StandardButton> {}); // the dialog's own warnings
    if (save) {
        loadDecisionRecord(example());
        currentDecisionFile.clear(); // the dialog proposes a name of its own
        FileDialogAnswer answer(file, focusReady);
        QVERIFY(saveDecision(Form1, SaveName::Ask));
        QVERIFY(answer.asked());
        QCOMPARE(fileBytes(file), writeDecisionFile(example()));
    } else {
        writeFile(file, writeDecisionFile(example()));
        loadDecisionRecord({});
        MessageLog messages;
        FileDialogAnswer answer(file, focusReady);
        QVERIFY(openDecisionInteractively(Form1));
        QVERIFY(answer.asked());
        QCOMPARE(currentDecisionRecord(), example());
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('\n')));
    }
    QVERIFY2(focusThere, "the dialog did not get the focus where the row puts it");
    QVERIFY2(noBox.seen().isEmpty(), qPrintable(noBox.seen().value(0).text));
    QCOMPARE(currentDecisionFile, file);
    QCOMPARE(
        QDir(m_dir->path()).entryList(QDir::Files), QStringList { QFileInfo(file).fileName() });
}

void TestDecisionStore::saveRefusesWhatWouldNotOpen_data()
{
    QTest::addColumn<bool>("pipe"); // the file's name is a named pipe
    QTest::addColumn<qsizetype>("description");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a description over the limit")
        << false << MaxDescriptionLength + 1 << "описание решения длиннее 10000 символов";
    QTest::newRow("a named pipe") << true << qsizetype(10) << "это не обычный файл";
}

// A save never writes a file the program would refuse to open, nor replaces what is no ordinary
// file: one message naming the file and why; nothing is written and nothing typed is lost.
void TestDecisionStore::saveRefusesWhatWouldNotOpen()
{
    QFETCH(bool, pipe);
    QFETCH(qsizetype, description);
    QFETCH(QString, reason);
    const QString file = path(QStringLiteral("refused.wwd"));
    if (pipe)
        QVERIFY(makeNotOrdinary(file));
    DecisionRecord record = example();
    record.description = QString(description, QChar(0x0436));
    loadDecisionRecord(record);
    decisionKeptIn(file);

    MessageLog messages;
    QVERIFY(!saveDecision(Form1, SaveName::AskWhenUnnamed));
    QCOMPARE(messages.texts(),
        QStringList { QStringLiteral("Не удалось сохранить файл решения %1: %2.")
                          .arg(QDir::toNativeSeparators(file), reason) });
    QCOMPARE(QFileInfo::exists(file), pipe);
    QCOMPARE(QFileInfo(file).isFile(), false);
    QCOMPARE(currentDecisionRecord(), record);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The largest decision the windows hold (every list full, every text at its longest, the longest
// description) saves, and its file opens into the windows as it was.
void TestDecisionStore::largestDecisionSavesAndOpens()
{
    DecisionRecord record;
    record.description = QString(MaxDescriptionLength, QChar(0x0436));
    const QString title(MaxDecisionLineLength, QChar(0x20ac));
    const QString priority = QString(MaxDecisionLineLength - 1, QLatin1Char(' ')) + QLatin1Char('7');
    for (int i = 0; i < MaxRows; ++i) {
        record.pluses.append({ title, priority, QStringLiteral("100%") });
        record.minuses.append({ title, PriorityGrades.last(), ProbabilityGrades.last() });
    }
    record.plusNumber = title;
    record.minusNumber = title;
    loadDecisionRecord(record);
    QVERIFY(currentDecisionRecord() == record);

    const QString file = path(QStringLiteral("largest.wwd"));
    QCOMPARE(writeDecisionTo(file), QString());
    loadDecisionRecord({});
    MessageLog messages;
    QVERIFY2(openDecisionFile(file), qPrintable(messages.texts().join(QLatin1Char('\n'))));
    QVERIFY(currentDecisionRecord() == record);
}

// A new decision after "Вернуться к началу?" is not the old file's: Ctrl+S asks for a name.
void TestDecisionStore::restartForgetsTheFile()
{
    loadDecisionRecord(example());
    decisionKeptIn(path(QStringLiteral("old.wwd")));
    click(ui(Form1).BitBtn1);
    click(ui(PlusForm).BitBtn4);
    click(ui(MinusForm).BitBtn4);
    click(ui(frmReduct).BitBtn2);
    QVERIFY(frmResult->isVisible());
    {
        MessageLog messages; // Yes: a new decision
        click(ui(frmResult).BitBtn2);
    }
    QCOMPARE(currentDecisionFile, QString());
    QVERIFY(activate(Form1));
    FileDialogAnswer answer { QString() };
    QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(answer.asked());
    QVERIFY(!QFile::exists(path(QStringLiteral("old.wwd"))));
}

void TestDecisionStore::messagesInEnglish_data()
{
    QTest::addColumn<QString>("action"); // "open", "save", "replace" or "recovered"
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message"); // %1 the file's path
    QTest::newRow("open, missing")
        << "open"
        << "missing.wwd"
        << "Could not open the decision file %1: the file was not found.";
    QTest::newRow("open, a folder") << "open"
                                    << "folder.wwd"
                                    << "Could not open the decision file %1: this is not an "
                                       "ordinary file.";
    QTest::newRow("open, too large") << "open"
                                     << "large.wwd"
                                     << "Could not open the decision file %1: the file is too "
                                        "large.";
    QTest::newRow("open, a bad row") << "open"
                                     << "row.wwd"
                                     << "Could not open the decision file %1: in the list of pros, "
                                        "item 2: the priority “abc” is neither a list word nor a "
                                        "whole number from 1 to 100.";
    QTest::newRow("save, a named pipe") << "save"
                                        << "pipe.wwd"
                                        << "Could not save the decision file %1: this is not an "
                                           "ordinary file.";
    QTest::newRow("save, a description over the limit")
        << "save"
        << "long.wwd"
        << "Could not save the decision file %1: the decision's description is longer than 10000 "
           "characters.";
    QTest::newRow("open over a decision without a file") << "replace"
                                                         << "good.wwd"
                                                         << "Replace the current decision?";
    QTest::newRow("the unsaved decision gone") << "recovered"
                                               << ""
                                               << "The unsaved decision can no longer be found.";
}

// The messages of a save and an open speak the interface's language, each a whole sentence.
void TestDecisionStore::messagesInEnglish()
{
    QFETCH(QString, action);
    QFETCH(QString, name);
    QFETCH(QString, message);
    const QString file = path(name);
    DecisionRecord record = example();
    if (name == "folder.wwd") {
        QVERIFY(QDir().mkpath(file));
    } else if (name == "large.wwd") {
        writeFile(file, QByteArray(MaxDecisionFileSize + 1, ' '));
    } else if (name == "row.wwd") {
        QByteArray badRow = writeDecisionFile(example());
        badRow.replace("\"3\"", "\"abc\"");
        writeFile(file, badRow);
    } else if (name == "pipe.wwd") {
        QVERIFY(makeNotOrdinary(file));
    } else if (name == "long.wwd") {
        record.description = QString(MaxDescriptionLength + 1, QLatin1Char('x'));
    } else if (name == "good.wwd") {
        writeFile(file, writeDecisionFile(example()));
    }
    loadDecisionRecord(record);
    if (action == "save")
        decisionKeptIn(file);
    if (action == "recovered")
        removeRecoveryFile();

    const LanguageScope english(Language::English);
    MessageLog messages;
    messages.queueAnswer(QMessageBox::No);
    if (action == "save")
        QVERIFY(!saveDecision(Form1, SaveName::AskWhenUnnamed));
    else if (action == "recovered")
        QVERIFY(!openRecoveredDecision());
    else
        QVERIFY(!openDecisionFile(file));
    QCOMPARE(messages.texts(),
        QStringList {
            message.contains("%1") ? message.arg(QDir::toNativeSeparators(file)) : message });
    QCOMPARE(currentDecisionRecord(), record);
}

// The file dialogs in English: their titles, the filter, and the name proposed for a decision
// whose description gives none.
void TestDecisionStore::fileDialogsInEnglish()
{
    const LanguageScope english(Language::English);
    ui(Form1).Memo1->setPlainText(QStringLiteral("  \n"));
    QStringList seen;
    ModalAnswerer answerer(
        [](QWidget *modal) { return qobject_cast<QFileDialog *>(modal) != nullptr; },
        [&](QWidget *modal) {
            auto *dialog = static_cast<QFileDialog *>(modal);
            seen << dialog->windowTitle() << dialog->nameFilters().join(QLatin1Char('|'));
            if (dialog->acceptMode() == QFileDialog::AcceptSave)
                seen << QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->reject();
        });
    QVERIFY(!saveDecision(Form1, SaveName::AskWhenUnnamed));
    QVERIFY(!openDecisionInteractively(Form1));
    QCOMPARE(seen,
        QStringList({ "Save decision", "Weighwise decisions (*.wwd)", "Decision.wwd",
            "Open decision", "Weighwise decisions (*.wwd)" }));
}

void TestDecisionStore::dialogsStartAtHomeWithoutDocuments_data()
{
    QTest::addColumn<bool>("documents"); // whether the home has a documents folder
    QTest::newRow("a documents folder") << true;
    QTest::newRow("no documents folder") << false;
}

// With no folder of a last file, the save, open and report dialogs start in the documents folder;
// without one, in the home folder, never in the working folder (which may be anywhere, the
// program's sources for one).
void TestDecisionStore::dialogsStartAtHomeWithoutDocuments()
{
#ifdef Q_OS_WIN
    QSKIP("the documents and home folders there are the system's shell folders, not under HOME");
#endif
    QFETCH(bool, documents);
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    const auto restoreHome = qScopeGuard([&] { qputenv("HOME", oldHome); });
    const QString documentsFolder
        = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(documentsFolder.startsWith(home.path() + QLatin1Char('/')));
    if (documents)
        QVERIFY(QDir().mkpath(documentsFolder));
    const QString expected = documents ? documentsFolder : home.path();
    QVERIFY(QDir::currentPath() != expected);
    rememberFileDialogFolder(path(QStringLiteral("gone/x.wwd"))); // a folder that is not there

    loadDecisionRecord(example());
    currentDecisionFile.clear();
    TopRatio = CompareScale[SameWeightItem];
    QStringList folders;
    for (int dialog = 0; dialog < 3; ++dialog) {
        FileDialogAnswer answer { QString() };
        if (dialog == 0)
            QVERIFY(!saveDecision(Form1, SaveName::Ask));
        else if (dialog == 1)
            QVERIFY(!openDecisionInteractively(Form1));
        else
            saveReportInteractively(Form1, currentReportInput(decisionInputOf(currentDecisionRecord(), programCoefficients())));
        QVERIFY(answer.asked());
        folders << answer.directory();
    }
    QCOMPARE(folders, QStringList(3, expected));
}

void TestDecisionStore::commandLine_data()
{
    QTest::addColumn<QString>("language"); // as the program's settings file chooses it
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // printed on the standard output
    QTest::addColumn<QString>("error"); // printed on the error output
    const QString version = QStringLiteral("Weighwise " WW_VERSION "\n");
    QTest::newRow("version") << "ru" << QStringList { "--version" } << 0 << version << "";
    QTest::newRow("help") << "ru" << QStringList { "--help" } << 0
                          << "файл решения (.wwd), который нужно открыть"
                          << "";
    QTest::newRow("help in English")
        << "en" << QStringList { "--help" } << 0 << "The decision file (.wwd) to open"
        << "";
    // Short options run together: the version is answered before the help.
    QTest::newRow("-vh") << "ru" << QStringList { "-vh" } << 0 << version << "";
    QTest::newRow("-hv") << "ru" << QStringList { "-hv" } << 0 << version << "";
    QTest::newRow("-h and a file")
        << "en" << QStringList { "-h", "a.wwd" } << 0 << "The decision file (.wwd) to open"
        << "";
    QTest::newRow("an unknown option") << "ru" << QStringList { "--bogus" } << 1 << ""
                                       << "bogus";
    QTest::newRow("an unknown short option") << "en" << QStringList { "-x", "a.wwd" } << 1 << ""
                                             << "x";
    // Qt's own options are taken out of the command line before the program reads it.
    QTest::newRow("Qt's options") << "ru"
                                  << QStringList { "-platform", "xcb", "--style=Fusion", "-reverse",
                                         "-v" }
                                  << 0 << version << "";
}

// The program itself (not a window of this test): every command line that needs no window is
// answered from a terminal with no display at all, as with one: --version and --help print and
// end the program, and a wrong option is named with exit code 1.
void TestDecisionStore::commandLine()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);
#ifdef Q_OS_WIN
    // The settings file there is the user's own (%LOCALAPPDATA%), which a test cannot move for the
    // program it starts: the program speaks the system's language.
    const Language wanted = language == QLatin1String("en") ? Language::English : Language::Russian;
    if ((arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h")))
        && resolvedLanguage(LanguageChoice::System) != wanted)
        QSKIP("on Windows the program's settings file cannot be set for it: it speaks the system's "
              "language");
#endif
    QProcess program;
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        noDisplay.remove(QString::fromLatin1(name));
    // A settings file of its own, which chooses the language: neither the user's file nor the
    // system's locale decides what the program prints.
    const QString config = path(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(config + QStringLiteral("/Weighwise")));
    writeFile(config + QStringLiteral("/Weighwise/ww.ini"),
        QStringLiteral("[%1]\n%2=%3\n")
            .arg(QLatin1String(LanguageSection), QLatin1String(LanguageKey), language)
            .toUtf8());
    noDisplay.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    program.setProcessEnvironment(noDisplay);
    program.start(QStringLiteral(WW_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(20000));
#ifdef Q_OS_WIN
    // Qt writes the text in the system's code page there, with Windows line ends.
    const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput())
                                .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError())
                               .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#else
    const QString printed = QString::fromUtf8(program.readAllStandardOutput());
    const QString errors = QString::fromUtf8(program.readAllStandardError());
#endif
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == exitCode, qPrintable(errors));
    QVERIFY2(output.isEmpty() ? printed.isEmpty() : printed.contains(output), qPrintable(printed));
    QVERIFY2(errors.contains(error), qPrintable(errors));
}

WW_TEST_MAIN(TestDecisionStore)
#include "tst_decisionstore.moc"
