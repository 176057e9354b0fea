// The random user keeping decisions: saving (Ctrl+S, Ctrl+Shift+S, the menu, the result window's
// «Сохранить...»), opening (the dialog, «Недавние решения», the unsaved decision, damaged and
// missing files), «Новое решение», and the questions asked before a decision is left. The model
// knows the decision's file and what it holds, what the recovery file may hold and the recent
// files; after every action the window title, the files and the decision on screen are checked
// against it.
#include "soakrun.h"

#include "bimain.h"
#include "biresult.h"
#include "keep/decisiononscreen.h"
#include "keep/decisionstate.h"
#include "keep/decisionstore.h"
#include "keep/recoverycopy.h"
#include "keep/userstate.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace soak {

namespace {

// The texts of keeping, in the language now in use.
QString mainTitle(const QString &shownName)
{
    return shownName.isEmpty()
        ? QCoreApplication::translate("TForm1", "Weighwise v1.1")
        : QCoreApplication::translate("TForm1", "%1 — Weighwise v1.1").arg(shownName);
}

QString replaceQuestion()
{
    return QCoreApplication::translate("DecisionStore", "Заменить текущее решение?");
}

QString saveQuestion(const QString &file)
{
    return QCoreApplication::translate("DecisionStore", "Сохранить изменения в решении «%1»?")
        .arg(QFileInfo(file).completeBaseName());
}

QString openFailure(const QString &path, const QString &problem)
{
    return withFullStop(
        QCoreApplication::translate("DecisionStore", "Не удалось открыть файл решения %1: %2")
            .arg(QDir::toNativeSeparators(path), problem));
}

QString fileMissing() { return QCoreApplication::translate("DecisionStore", "файл не найден"); }

// A drop-down filled from a file: a list word shown in the language now in use.
Box boxShowing(const QString &stored, bool priority)
{
    const QString text = shownGrade(stored);
    return { text, qMax(0, shownIndex(priority, text)) };
}

QString describe(const std::optional<DecisionRecord> &r)
{
    return r ? QStringLiteral("\"%1\" with %2 + %3 rows")
                   .arg(r->description.left(30))
                   .arg(r->pluses.size())
                   .arg(r->minuses.size())
             : QStringLiteral("nothing");
}

// What the row checks leave of a record: the recovery file holds a value the focus has not left
// yet as its check would leave it.
DecisionRecord checkedRecord(DecisionRecord record)
{
    for (QList<DecisionRow> *rows : { &record.pluses, &record.minuses }) {
        for (DecisionRow &row : *rows) {
            row.priority = rowCheck(true, row.priority).text;
            row.probability = rowCheck(false, row.probability).text;
        }
    }
    return record;
}

} // namespace

// Where two records part, for a failure's text.
QString difference(const DecisionRecord &a, const DecisionRecord &b)
{
    if (a.description != b.description)
        return QStringLiteral("description \"%1\" / \"%2\"").arg(a.description, b.description);
    for (const auto &[name, x, y] : { std::tuple { "pluses", &a.pluses, &b.pluses },
             std::tuple { "minuses", &a.minuses, &b.minuses } }) {
        if (x->size() != y->size())
            return QStringLiteral("%1: %2 rows / %3").arg(name).arg(x->size()).arg(y->size());
        for (qsizetype i = 0; i < x->size(); ++i) {
            const DecisionRow &r = x->at(i);
            const DecisionRow &s = y->at(i);
            if (!(r == s))
                return QStringLiteral("%1 row %2: \"%3\"/\"%4\"/\"%5\" / \"%6\"/\"%7\"/\"%8\"")
                    .arg(name)
                    .arg(i + 1)
                    .arg(r.title, r.priority, r.probability, s.title, s.priority, s.probability);
        }
    }
    if (a.comparison != b.comparison)
        return QStringLiteral("comparison \"%1\" / \"%2\"").arg(a.comparison, b.comparison);
    return QStringLiteral("numbers \"%1\", \"%2\" / \"%3\", \"%4\"")
        .arg(a.plusNumber, a.minusNumber, b.plusNumber, b.minusNumber);
}

// The decision as the model has it, in the form a decision file holds it.
DecisionRecord Soak::modelRecord() const
{
    DecisionRecord r;
    r.description = m.description;
    for (int list = 0; list < 2; ++list) {
        for (const Row &row : m.lists[list])
            (list == 0 ? r.pluses : r.minuses)
                .append({ row.title, storedGrade(row.priority.text),
                    storedGrade(row.probability.text) });
    }
    r.comparison = ComparisonItems.at(m.decisionComparison());
    r.plusNumber = m.numbers[0];
    r.minusNumber = m.numbers[1];
    return r;
}

// ---- the answers an action brings -----------------------------------------------------------

// The questions of a keeping action are answered in the order they come; a fresh log, so that an
// answer a fault left unused answers nothing later.
void Soak::freshAnswers()
{
    m_answers.clear();
    m_dialogAnswer.reset();
    m_savedExpected.reset();
    if (!m_realBoxes) {
        m_log.emplace();
        m_logMark = 0;
    }
}

void Soak::expectAnswer(MessageKind kind, const QString &text, QMessageBox::StandardButton answer)
{
    expect(kind, text);
    m_answers.append(answer);
    if (!m_realBoxes && kind == MessageKind::Question)
        m_log->queueAnswer(answer);
}

void Soak::armAnswers()
{
    if (m_realBoxes)
        m_answerer.emplace(m_answers + QList<QMessageBox::StandardButton>(40, QMessageBox::Ok));
}

void Soak::beginKeepAction(const QString &kind, const QString &what)
{
    beginAction(kind, what);
    freshAnswers();
    m_before = modelRecord();
}

// A file key pressed where the focus is, as the user presses it; Ctrl+O and Ctrl+N run once the
// key's event is done.
void Soak::pressFileKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// ---- what keeping does, as the model has it -------------------------------------------------

void Soak::noteRecent(const QString &path)
{
    m_recent.removeAll(path);
    m_recent.prepend(path);
    while (m_recent.size() > MaxRecentFiles)
        m_recent.removeLast();
}

// A save: a row drop-down the focus is still in is checked first, as when the focus leaves it (a
// refused value stops the save); a name is asked when the decision has none or `ask`
// (`dialogPath` answers, empty: cancelled); then the file holds the decision. True when saved.
bool Soak::modelSave(bool ask, const QString &dialogPath)
{
    if (m_pending && m_pending->box) {
        Pending &p = *m_pending;
        const CheckOutcome outcome = shownRowCheck(p.priority, p.text);
        // The focus stays: a refused value gives way to the first entry, selected; any other
        // keeps the drop-down's selection until the edit ends.
        Box &b = modelBox(p.list, p.row, p.priority);
        b.text = outcome.text;
        if (outcome.refused)
            b.index = 0;
        p.text = outcome.text;
        if (outcome.refused) {
            expectAnswer(MessageKind::Plain, rowValueMessage());
            ++m_report.refusals;
            return false;
        }
    }
    QString path = m.file;
    if (path.isEmpty() || ask) {
        m_dialogAnswer = dialogPath;
        if (dialogPath.isEmpty()) {
            ++m_report.cancelledDialogs;
            return false;
        }
        path = QFileInfo(dialogPath).absoluteFilePath();
    }
    if (m.file.isEmpty()) {
        // Saved, a decision without a file needs the recovery file no more, if it held this one.
        if (m_recoveryHolds == Holds::Yes)
            m_recoveryMay = { std::nullopt };
        else if (m_recoveryHolds == Holds::Maybe || m_dirty)
            m_recoveryMay.append(std::nullopt);
        m_observeRecovery = true;
    }
    m_savedExpected = modelRecord();
    m_savedPath = path;
    m.file = path;
    m_fileRecord = *m_savedExpected;
    noteRecent(path);
    if (!m_fileNames.contains(path))
        m_fileNames << path;
    ++m_report.saves;
    return true;
}

// A decision without a file is left (or kept now): the recovery file is written when the
// decision is not as it started, or when the file already holds a version of it.
void Soak::modelLeftUnsaved(const DecisionRecord &onScreen)
{
    const DecisionRecord left = checkedRecord(onScreen);
    m_observeRecovery = true;
    if (left != m_unsavedBase || m_recoveryHolds == Holds::Yes)
        m_recoveryMay = { left };
    else if (m_dirty || m_recoveryHolds == Holds::Maybe)
        m_recoveryMay.append(left); // an earlier version may have been written meanwhile
}

// Before the decision on screen is left: the save question when it differs from its file. True
// when it may be left.
bool Soak::modelMayLeave()
{
    const DecisionRecord now = modelRecord();
    if (m.file.isEmpty()) {
        modelLeftUnsaved(now);
        return true;
    }
    if (now == m_fileRecord)
        return true;
    const int r = rnd(0, 99);
    const QMessageBox::StandardButton answer = r < 40 ? QMessageBox::Save
        : r < 75                                     ? QMessageBox::Discard
                                                     : QMessageBox::Cancel;
    expectAnswer(MessageKind::Question, saveQuestion(m.file), answer);
    ++(answer == QMessageBox::Save        ? m_report.saveQuestionSave
            : answer == QMessageBox::Discard ? m_report.saveQuestionDiscard
                                             : m_report.saveQuestionCancel);
    if (answer == QMessageBox::Save)
        return modelSave(false, QString());
    return answer == QMessageBox::Discard;
}

// Before another decision is opened: "Заменить текущее решение?" for rows without a file, then
// the save question.
bool Soak::modelMayReplace()
{
    if (m.file.isEmpty() && m.lists[0].size() + m.lists[1].size() > 0) {
        const bool yes = chance(75);
        expectAnswer(
            MessageKind::Question, replaceQuestion(), yes ? QMessageBox::Yes : QMessageBox::No);
        ++(yes ? m_report.replaceQuestionYes : m_report.replaceQuestionNo);
        if (!yes)
            return false;
    }
    return modelMayLeave();
}

// The decision `record` is on screen, entered as if typed, on the main window; `path` is its file
// (empty: the recovery file's decision, still without one).
void Soak::modelOpened(const QString &path, const DecisionRecord &record)
{
    m.restart();
    for (int list = 0; list < 2; ++list) {
        m.listWindow[list] = true;
        for (const DecisionRow &row : list == 0 ? record.pluses : record.minuses)
            m.lists[list].append(
                { row.title, boxShowing(row.priority, true), boxShowing(row.probability, false) });
    }
    m.activeList = 0;
    m.description = record.description;
    m.numbers[0] = record.plusNumber;
    m.numbers[1] = record.minusNumber;
    const int item = int(ComparisonItems.indexOf(record.comparison));
    m.compareItem = item >= 0 ? item : 5;
    m.comparedTops = m.topTitles();
    m.file = path;
    m_fileRecord = record;
    m_historyStart = record;
    m_pending.reset();
    m_visit.reset();
    m_rowLimit = MaxRows;
    ++m_report.opens;
}

// «Перенести в решение» of «Почему?»'s what-if: `record` is on screen as an opened one is, but the
// decision keeps its file and what the file holds.
void Soak::modelApplied(const DecisionRecord &record)
{
    const QString file = m.file;
    const DecisionRecord fileRecord = m_fileRecord;
    modelOpened(file, record);
    m_fileRecord = fileRecord;
    --m_report.opens;
}

// A decision without a file starts: at start-up, after a restart, «Новое решение».
void Soak::modelStartedUnsaved()
{
    m_unsavedBase = modelRecord();
    m_historyStart = m_unsavedBase;
    m_recoveryHolds = Holds::No;
    m_dirty = false;
}

// ---- the actions ----------------------------------------------------------------------------

void Soak::actKeep()
{
    const int r = rnd(0, 99);
    if (r < 32)
        keepSave(m.visible == Window::Result && chance(60) ? 2 : rnd(0, 1));
    else if (r < 64)
        keepOpen(rnd(0, 5));
    else if (r < 72)
        keepOpenRecovered();
    else if (r < 90)
        keepNew();
    else
        keepRecoveryNow();
}

// A name in the soak's folder: now and then a new one, mostly one used before.
QString Soak::pickFileName()
{
    static const QStringList names = { "Переезд.wwd", "решение 2.wwd", "a & b.wwd",
        "Отпуск летом.wwd", "x.wwd" };
    const QString name = chance(10) ? QStringLiteral("новое %1.wwd").arg(m_report.actions)
                                    : oneOf(names);
    return m_files->filePath(name);
}

// 0: "Сохранить решение", 1: "Сохранить решение как...", 2: the result window's «Сохранить...».
void Soak::keepSave(int how)
{
    QWidget *window = uiWindow(m.visible);
    if (how == 2 && m.visible != Window::Result)
        how = 1;
    const bool menu = m.visible == Window::Main && chance(50);
    const QString path = chance(12) ? QString() : pickFileName();
    static const char *kinds[] = { "keep: save", "keep: save as", "result: Сохранить..." };
    static const char *ways[] = { "Ctrl+S", "Ctrl+Shift+S", "\"Сохранить...\"" };
    beginKeepAction(QString::fromUtf8(kinds[how]),
        QStringLiteral("%1 in window %2%3, the dialog answered \"%4\"")
            .arg(menu ? (how == 0 ? "menu \"Сохранить решение\"" : "menu \"Сохранить решение как...\"")
                      : ways[how])
            .arg(int(m.visible))
            .arg(m.file.isEmpty() ? QString() : QStringLiteral(" (file ") + m.file + ')')
            .arg(path));
    modelSave(how != 0, path);
    // The file dialog's own question before it replaces a file is no part of the program's:
    // a name chosen in the dialog is a free one.
    if (m_dialogAnswer && !m_dialogAnswer->isEmpty())
        QFile::remove(*m_dialogAnswer);
    armAnswers();
    FileDialogAnswer dialog(m_dialogAnswer.value_or(QString()));
    if (how == 2)
        click(ui(frmResult).saveButton);
    else if (menu)
        (how == 0 ? ui(Form1).saveDecisionAction : ui(Form1).saveDecisionAsAction)->trigger();
    else
        pressFileKey(window, Qt::Key_S,
            how == 0 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
    check(dialog.asked() == m_dialogAnswer.has_value(), [&] {
        return QStringLiteral("the file dialog %1").arg(dialog.asked() ? "came" : "did not come");
    });
    m_dialogAsked = dialog.asked();
}

// A file to open and what is wrong with it (empty: nothing): one saved earlier, a damaged one or
// a missing one.
QString Soak::fileToOpen(QString *problem)
{
    QStringList good;
    for (const QString &f : std::as_const(m_fileNames))
        if (QFileInfo::exists(f) && !f.contains(QLatin1String("испорчено")))
            good << f;
    const int r = rnd(0, 99);
    if (r < 80 && !good.isEmpty()) {
        const QString path = oneOf(good);
        const DecisionFileResult read = readDecisionFile(fileBytes(path));
        *problem = read.problem;
        return path;
    }
    if (r < 90) {
        QByteArray bytes;
        switch (rnd(0, 4)) {
        case 0:
            bytes = QByteArray("\x00\xff{[", 5);
            break;
        case 1:
            bytes = writeDecisionFile(modelRecord());
            bytes.truncate(rnd(0, int(bytes.size()) - 1));
            break;
        case 2: {
            DecisionRecord record = modelRecord();
            record.minuses.append({ QStringLiteral("Долги"), QStringLiteral("важный"),
                QStringLiteral("30") });
            bytes = writeDecisionFile(record);
            break;
        }
        case 3:
            bytes = writeDecisionFile(modelRecord());
            bytes.replace("\"version\": 2", "\"version\": 99");
            break;
        default:
            break; // empty
        }
        const QString path = m_files->filePath(QStringLiteral("испорчено.wwd"));
        writeFile(path, bytes);
        if (!m_fileNames.contains(path))
            m_fileNames << path;
        *problem = readDecisionFile(bytes).problem;
        check(!problem->isEmpty(), "a damaged file reads as a decision");
        return path;
    }
    // A file gone: one the soak saved and now removes (not the decision's own), or none at all.
    good.removeAll(m.file);
    const QString path = good.isEmpty() || chance(30)
        ? m_files->filePath(QStringLiteral("нет такого.wwd"))
        : oneOf(good);
    QFile::remove(path);
    *problem = fileMissing();
    return path;
}

// 0, 5: the dialog (5: cancelled), 1: openDecisionFile, 2: «Недавние решения», 3, 4: as 0 and 1.
void Soak::keepOpen(int how)
{
    QWidget *window = uiWindow(m.visible);
    const bool recent
        = (how == 2 || how == 3) && m.visible == Window::Main && !m_recent.isEmpty();
    QString problem;
    QString path = recent ? oneOf(m_recent) : fileToOpen(&problem);
    if (recent) {
        if (!QFileInfo::exists(path))
            problem = fileMissing();
        else
            problem = readDecisionFile(fileBytes(path)).problem;
    }
    // The open dialog itself refuses a file that is not there: a missing file comes from the
    // recent list, or from openDecisionFile as the command line's does.
    const bool cancel = how == 5 && !recent;
    const bool direct = !recent && !cancel && (how == 1 || how == 4 || !QFileInfo::exists(path));
    const bool menu = !recent && !direct && m.visible == Window::Main && chance(50);
    const QString way = recent ? QStringLiteral("«Недавние решения»")
        : direct               ? QStringLiteral("openDecisionFile")
        : menu                 ? QStringLiteral("menu \"Открыть решение...\"")
                               : QStringLiteral("Ctrl+O");
    beginKeepAction(recent ? QStringLiteral("keep: open a recent decision")
            : cancel       ? QStringLiteral("keep: open, dialog cancelled")
            : problem.isEmpty() ? QStringLiteral("keep: open")
                                : QStringLiteral("keep: open a refused file"),
        QStringLiteral("%1 in window %2: \"%3\"%4")
            .arg(way)
            .arg(int(m.visible))
            .arg(cancel ? QStringLiteral("(cancelled)") : path,
                problem.isEmpty() ? QString() : QStringLiteral(" (") + problem + ')'));
    if (!direct && !recent)
        m_dialogAnswer = cancel ? QString() : path;
    if (cancel) {
        ++m_report.cancelledDialogs;
    } else if (!problem.isEmpty()) {
        // One message, the file off the list, nothing else changed.
        expectAnswer(MessageKind::Error, openFailure(path, problem));
        m_recent.removeAll(QFileInfo(path).absoluteFilePath());
        ++m_report.refusedFiles;
    } else if (modelMayReplace()) {
        const DecisionRecord record = *readDecisionFile(fileBytes(path)).record;
        modelOpened(QFileInfo(path).absoluteFilePath(), record);
        noteRecent(QFileInfo(path).absoluteFilePath());
    }
    armAnswers();
    FileDialogAnswer dialog(m_dialogAnswer.value_or(QString()));
    if (recent) {
        Form1->fillRecentDecisions();
        QStringList shown;
        QAction *entry = nullptr;
        for (QAction *a : ui(Form1).recentDecisionsMenu->actions()) {
            if (a->isSeparator() || a->toolTip().isEmpty() || !QDir::isAbsolutePath(a->toolTip()))
                continue;
            shown << QDir::fromNativeSeparators(a->toolTip());
            if (a->toolTip() == QDir::toNativeSeparators(path))
                entry = a;
        }
        if (check(entry != nullptr, "the recent file is not in «Недавние решения»"))
            entry->trigger();
    } else if (direct) {
        openDecisionFile(path);
    } else if (menu) {
        ui(Form1).openDecisionAction->trigger();
    } else {
        pressFileKey(window, Qt::Key_O, Qt::ControlModifier);
    }
    check(dialog.asked() == m_dialogAnswer.has_value(), [&] {
        return QStringLiteral("the file dialog %1").arg(dialog.asked() ? "came" : "did not come");
    });
    m_dialogAsked = dialog.asked();
}

// «Несохранённое решение» of «Недавние решения» in the main window, openRecoveredDecision
// elsewhere (the entry is only in the main window's menu).
void Soak::keepOpenRecovered()
{
    const std::optional<RecoveredDecision> recovered = readRecoveryFile();
    const bool menu = m.visible == Window::Main && recovered;
    beginKeepAction(QStringLiteral("keep: open the unsaved decision"),
        QStringLiteral("%1 in window %2: %3")
            .arg(menu ? "«Несохранённое решение»" : "openRecoveredDecision")
            .arg(int(m.visible))
            .arg(describe(recovered ? std::optional(recovered->record) : std::nullopt)));
    bool opened = false;
    if (!recovered) {
        expectAnswer(MessageKind::Error,
            withFullStop(QCoreApplication::translate(
                "DecisionStore", "Несохранённое решение больше не найдено")));
    } else if (modelMayReplace()) {
        modelOpened(QString(), recovered->record);
        opened = true;
    }
    armAnswers();
    if (menu) {
        Form1->fillRecentDecisions();
        const QList<QAction *> entries = ui(Form1).recentDecisionsMenu->actions();
        const QString entry
            = QCoreApplication::translate("UserState", "Несохранённое решение, %1").section('%', 0, 0);
        if (check(!entries.isEmpty() && entries.first()->text().startsWith(entry),
                "«Недавние решения» does not offer the unsaved decision"))
            entries.first()->trigger();
    } else {
        openRecoveredDecision();
    }
    if (opened) {
        modelStartedUnsaved();
        // The recovery file holds the decision opened from it, unless the one left went there.
        const std::optional<DecisionRecord> held = recovered->record;
        m_recoveryHolds = m_recoveryMay == QList { held } ? Holds::Yes
            : m_recoveryMay.contains(held)                ? Holds::Maybe
                                                          : Holds::No;
    }
}

// «Новое решение»: the menu in the main window, Ctrl+N anywhere.
void Soak::keepNew()
{
    QWidget *window = uiWindow(m.visible);
    const bool menu = m.visible == Window::Main && chance(50);
    beginKeepAction(QStringLiteral("keep: Новое решение"),
        QStringLiteral("%1 in window %2").arg(menu ? "menu \"Новое решение\"" : "Ctrl+N").arg(int(m.visible)));
    const bool leaves = modelMayLeave();
    armAnswers();
    if (menu)
        ui(Form1).newDecisionAction->trigger();
    else
        pressFileKey(window, Qt::Key_N, Qt::ControlModifier);
    if (!leaves)
        return;
    m.restart();
    // Nothing of the decision left stays: the example in the language in use, no step-3 numbers.
    m.description = exampleDescription();
    m.numbers[0].clear();
    m.numbers[1].clear();
    newDecision();
    m_pending.reset();
    m_visit.reset();
    ++m_report.newDecisions;
    check(!PlusForm && !MinusForm, "a list window survived «Новое решение»");
    modelStartedUnsaved();
}

// The recovery file's write, as its timer makes it a second after a change.
void Soak::keepRecoveryNow()
{
    beginKeepAction(QStringLiteral("keep: recovery file written now"),
        QStringLiteral("keepUnsavedDecisionNow() with %1").arg(m.file.isEmpty() ? "no file" : m.file));
    const DecisionRecord now = checkedRecord(modelRecord());
    if (m.file.isEmpty())
        modelLeftUnsaved(now);
    else
        m_observeRecovery = true;
    keepUnsavedDecisionNow();
    if (m.file.isEmpty() && (now != m_unsavedBase || m_recoveryHolds == Holds::Yes))
        m_recoveryHolds = Holds::Yes;
    ++m_report.recoveryWrites;

    // The recovery copy, as its timer writes it a second after a change: it holds the decision
    // exactly while it differs from its start (or its file), with the file it belongs to.
    const QString problem = writeRecoveryCopyNow();
    check(problem.isEmpty(), [&] { return QStringLiteral("the recovery copy failed: ") + problem; });
    const DecisionRecord base = m.file.isEmpty() ? m_unsavedBase : m_fileRecord;
    const std::optional<RecoveryCopy> copy = readRecoveryCopy(ownRecoveryCopyPath());
    ++m_report.recoveryChecks;
    if (now == base) {
        check(!copy, "a recovery copy is kept of a decision without changes");
        return;
    }
    check(copy && copy->record == now, [&] {
        return QStringLiteral("the recovery copy holds %1, not %2")
            .arg(describe(copy ? std::optional(copy->record) : std::nullopt), describe(now));
    });
    const QString file = m.file.isEmpty() ? QString() : QFileInfo(m.file).absoluteFilePath();
    check(!copy || copy->file == file, [&] {
        return QStringLiteral("the recovery copy belongs to \"%1\", not \"%2\"").arg(copy->file, file);
    });
}

// ---- the checks -----------------------------------------------------------------------------

// After every action: the decision on screen is the model's; the title names its file and marks
// changes exactly when it differs from what the file holds; a save wrote what was on screen; the
// recovery file holds what it may; the recent files are the model's.
void Soak::checkKeeping()
{
    const DecisionRecord expected = modelRecord();
    const DecisionRecord onScreen = currentDecisionRecord();
    check(onScreen == expected, [&] {
        return QStringLiteral("the decision on screen differs from the one entered: ")
            + difference(onScreen, expected);
    });
    if (m.file.isEmpty() && expected != m_unsavedBase)
        m_dirty = true;

    const bool changed = !m.file.isEmpty() && expected != m_fileRecord;
    const QString title = mainTitle(m.file.isEmpty()
            ? QString()
            : (changed ? QStringLiteral("*") : QString()) + QFileInfo(m.file).completeBaseName());
    // The title follows once the event at hand is done.
    for (int i = 0; i < 10 && shownTitle(Form1) != title; ++i)
        QCoreApplication::processEvents();
    check(shownTitle(Form1) == title, [&] {
        return QStringLiteral("the title reads \"%1\", expected \"%2\"")
            .arg(shownTitle(Form1), title);
    });
    check(currentDecisionFile == m.file && hasUnsavedChanges() == changed, [&] {
        return QStringLiteral("the decision's file \"%1\" (changed %2), expected \"%3\" (%4)")
            .arg(currentDecisionFile)
            .arg(hasUnsavedChanges())
            .arg(m.file)
            .arg(changed);
    });

    if (m_savedExpected) {
        checkSavedFile();
        m_savedExpected.reset();
    }
    if (m_observeRecovery) {
        observeRecovery();
        m_observeRecovery = false;
    }
    check(recentFiles() == m_recent, [&] {
        return QStringLiteral("recent files %1, expected %2")
            .arg(recentFiles().join(QLatin1Char('|')), m_recent.join(QLatin1Char('|')));
    });
}

// A saved file reads back as the decision saved, and that record written again gives the same
// bytes.
void Soak::checkSavedFile()
{
    const QByteArray bytes = fileBytes(m_savedPath);
    const DecisionFileResult read = readDecisionFile(bytes);
    if (!check(read.record.has_value(), [&] {
            return QStringLiteral("the saved file %1 does not open: %2").arg(m_savedPath, read.problem);
        }))
        return;
    check(*read.record == *m_savedExpected, [&] {
        return QStringLiteral("the saved file holds another decision: ")
            + difference(*read.record, *m_savedExpected);
    });
    check(writeDecisionFile(*read.record) == bytes, "saved again, the file's bytes differ");
}

// The recovery file, when there, opens, and holds what the model allows.
void Soak::observeRecovery()
{
    ++m_report.recoveryChecks;
    const std::optional<RecoveredDecision> read = readRecoveryFile();
    check(read.has_value() == QFileInfo::exists(recoveryFilePath()),
        "the recovery file is there but does not open");
    const std::optional<DecisionRecord> holds
        = read ? std::optional(read->record) : std::nullopt;
    check(m_recoveryMay.contains(holds), [&] {
        QStringList may;
        for (const auto &r : std::as_const(m_recoveryMay))
            may << describe(r);
        return QStringLiteral("the recovery file holds %1, expected %2")
            .arg(describe(holds), may.join(QStringLiteral(" or ")));
    });
    m_recoveryMay = { holds };
}

} // namespace soak
