// Keeping a decision: saved from the windows through the menus, Ctrl+S and the result window,
// opened back into the windows, refused whole when the file is bad, and the program's command
// line.
#include "keep/decisionstate.h"
#include "keep/decisionstore.h"
#include "keep/userstate.h"
#include "platform/files.h"
#include "platform/language.h"
#include "randomdecisions.h"
#include "wizardsupport.h"
#include "wwconfig.h"

#include <QProcess>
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
    void dialogsKeepTheFileAccepted();
    void saveRefusesWhatWouldNotOpen_data();
    void saveRefusesWhatWouldNotOpen();
    void largestDecisionSavesAndOpens();
    void restartForgetsTheFile();
    void messagesInEnglish_data();
    void messagesInEnglish();
    void fileDialogsInEnglish();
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
    QCOMPARE(Form1->Memo1->toPlainText(), example().description);
    QCOMPARE(rowNames(PlusRows, PlusCount),
        QStringList({ "Наименование, пункт 1", "Приоритет, пункт 1", "Наименование, пункт 2",
            "Приоритет, пункт 2" }));
    QCOMPARE(PlusRows[0].PriorityBox->currentIndex(), 3); // a list word selects its entry
    QCOMPARE(PlusRows[1].ProbabilityBox->currentText(), QStringLiteral("30%"));
    QCOMPARE(PlusRows[1].TitleEdit->text(), QStringLiteral("<b>Жирный</b>"));

    click(Form1->BitBtn1);
    QVERIFY(PlusForm->isVisible());
    QCOMPARE(titles(), QStringList({ "Свежий воздух", "<b>Жирный</b>" }));
    click(PlusForm->BitBtn4);
    QVERIFY(MinusForm->isVisible());
    QCOMPARE(titles(), QStringList({ "Дорога" }));
    click(MinusForm->BitBtn4);
    QVERIFY(frmReduct->isVisible());
    QCOMPARE(frmReduct->Edit3->text(), QStringLiteral("100"));
    click(frmReduct->BitBtn2);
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
        Form1->saveDecisionAction->trigger();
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
        Form1->saveDecisionAction->trigger();
        QVERIFY(!answer.asked());
    }
    QCOMPARE(
        readDecisionFile(fileBytes(saved)).record->pluses[0].title, QStringLiteral("Лес рядом"));

    // "Сохранить решение как..." asks every time, in the folder of the last file; cancelled,
    // nothing is written.
    {
        FileDialogAnswer answer { QString() };
        Form1->saveDecisionAsAction->trigger();
        QVERIFY(answer.asked());
        QCOMPARE(answer.directory(), m_dir->path());
    }
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList { "menu.wwd" });

    // "Открыть решение..." reads it back.
    loadDecisionRecord({});
    {
        FileDialogAnswer answer(saved);
        Form1->openDecisionAction->trigger();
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
    click(Form1->BitBtn1);
    QVERIFY(activate(PlusForm));
    const QList<std::pair<QWidget *, QString>> steps = { { PlusForm, "Шаг 1" },
        { MinusForm, "Шаг 2" }, { frmReduct, "Шаг 3" }, { frmResult, "Результат" } };
    for (const auto &[window, title] : steps) {
        if (window == MinusForm)
            click(PlusForm->BitBtn4);
        else if (window == frmReduct)
            click(MinusForm->BitBtn4);
        else if (window == frmResult)
            click(frmReduct->BitBtn2);
        QVERIFY2(window->isVisible(), qPrintable(title));
        QVERIFY(activate(window));
        QFile::remove(file);
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(QFile::exists(file), qPrintable(title));
    }
    FileDialogAnswer answer(path(QStringLiteral("result.wwd")));
    click(frmResult->saveButton);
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
    click(Form1->BitBtn1);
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
                dialog->selectFile(file);
                QMetaObject::invokeMethod(
                    dialog, [dialog, other] { dialog->selectFile(other); }, Qt::QueuedConnection);
                static_cast<QDialog *>(dialog)->accept(); // as the "Save" or "Open" button does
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
    click(Form1->BitBtn1);
    click(PlusForm->BitBtn4);
    click(MinusForm->BitBtn4);
    click(frmReduct->BitBtn2);
    QVERIFY(frmResult->isVisible());
    {
        MessageLog messages; // Yes: a new decision
        click(frmResult->BitBtn2);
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
    Form1->Memo1->setPlainText(QStringLiteral("  \n"));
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

void TestDecisionStore::commandLine_data()
{
    QTest::addColumn<QString>("language"); // as the program's settings file chooses it
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("output");
    QTest::newRow("version") << "ru"
                             << "--version"
                             << "Weighwise " WW_VERSION "\n";
    QTest::newRow("help") << "ru"
                          << "--help"
                          << "файл решения (.wwd), который нужно открыть";
    QTest::newRow("help in English") << "en"
                                     << "--help"
                                     << "The decision file (.wwd) to open";
}

// The program itself (not a window of this test): --version and --help print and end it, also
// from a terminal with no display at all.
void TestDecisionStore::commandLine()
{
    QFETCH(QString, language);
    QFETCH(QString, option);
    QFETCH(QString, output);
#ifdef Q_OS_WIN
    // The settings file there is the user's own (%LOCALAPPDATA%), which a test cannot move for the
    // program it starts: the program speaks the system's language.
    const Language wanted = language == QLatin1String("en") ? Language::English : Language::Russian;
    if (option == QLatin1String("--help") && resolvedLanguage(LanguageChoice::System) != wanted)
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
    program.start(QStringLiteral(WW_PROGRAM), { option });
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), 0);
#ifdef Q_OS_WIN
    // Qt writes the text in the system's code page there, with Windows line ends.
    const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput())
                                .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#else
    const QString printed = QString::fromUtf8(program.readAllStandardOutput());
#endif
    QVERIFY2(printed.contains(output), qPrintable(output));
}

WW_TEST_MAIN(TestDecisionStore)
#include "tst_decisionstore.moc"
