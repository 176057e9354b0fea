#include "decisionstate.h"

#include "bicalc.h"
#include "bivars.h"
#include "decisiononscreen.h"
#include "recoverycopy.h"
#include "userstate.h"

#include <QFileInfo>
#include <QTimer>

#include <optional>

namespace {

DecisionStateHook g_historyStarted = nullptr;
DecisionStateHook g_historyChanged = nullptr;

void historyStarted()
{
    if (g_historyStarted)
        g_historyStarted();
}

// What is kept of the decision on screen.
struct KeptDecision
{
    // As it was opened, saved or started: a decision with a file differs from its file exactly
    // when it differs from this.
    DecisionRecord base;
    // What the recovery file holds of this decision; none while it holds an earlier one.
    std::optional<DecisionRecord> recovered;
    // What this instance's recovery copy holds of this decision; none while it has no copy.
    std::optional<DecisionRecord> copied;
    // Why the copy's last write failed; empty once a write succeeds.
    QString copyProblem;
    // The user's answer to the save question let the changes go.
    bool letGo = false;
    QTimer *look = nullptr; // the comparison after the event at hand
    QTimer *recovery = nullptr; // the recovery copy's write, shortly after a change
};

KeptDecision &kept()
{
    static KeptDecision state;
    return state;
}

QTimer *singleShotTimer(QTimer *&timer, int interval, void (*action)())
{
    if (!timer) {
        timer = new QTimer;
        timer->setSingleShot(true);
        timer->setInterval(interval);
        QObject::connect(timer, &QTimer::timeout, action);
    }
    return timer;
}

QTimer *lookTimer() { return singleShotTimer(kept().look, 0, refreshDecisionState); }
void writeCopy() { (void)writeRecoveryCopyNow(); }
QTimer *recoveryTimer() { return singleShotTimer(kept().recovery, RecoveryDelayMs, writeCopy); }

void showTitle(bool changed) { decisionScreen().showFile(currentDecisionFile, changed); }

// A row drop-down the focus has not left yet may hold a value its check has not seen. The
// recovery file holds what the check would leave of it ("30" as "30%", a refused value as the
// first list word): a value no decision file may hold would make the whole file unreadable, and
// the decision in it lost.
QString checkedGrade(const QString &text, bool priority)
{
    const QStringList &words = priority ? PriorityGrades : ProbabilityGrades;
    if (words.contains(text))
        return text;
    if (priority)
        return isRowPriority(text) ? text : words.first();
    int value = 0;
    if (readTypedProbability(text, value) && value >= 0 && value <= MaxCustomProbability)
        return customProbabilityText(value);
    return words.first();
}

DecisionRecord recoverableRecord()
{
    DecisionRecord record = currentDecisionRecord();
    for (QList<DecisionRow> *rows : { &record.pluses, &record.minuses }) {
        for (DecisionRow &row : *rows) {
            row.priority = checkedGrade(row.priority, true);
            row.probability = checkedGrade(row.probability, false);
        }
    }
    return record;
}

// The decision as the recovery file should hold it, when it should hold something new: a decision
// without a file that changed since it started, or that was opened from the file and is no longer
// there (another instance left its own decision there meanwhile).
std::optional<DecisionRecord> recoveryDue()
{
    if (!currentDecisionFile.isEmpty())
        return std::nullopt;
    const KeptDecision &state = kept();
    DecisionRecord now = recoverableRecord();
    if (state.recovered && now == *state.recovered) {
        const std::optional<RecoveredDecision> held = readRecoveryFile();
        return held && held->record == now ? std::nullopt : std::optional(now);
    }
    if (now == state.base)
        return std::nullopt;
    return now;
}

// What this instance's recovery copy should hold: the decision on screen while it has changes of
// its own (a decision without a file since it started, one with a file since its file was read or
// written), unless the user let them go.
std::optional<DecisionRecord> copyWanted()
{
    const KeptDecision &state = kept();
    if (state.letGo)
        return std::nullopt;
    DecisionRecord now = recoverableRecord();
    if (now == state.base)
        return std::nullopt;
    return now;
}

void dropCopy()
{
    KeptDecision &state = kept();
    if (state.recovery)
        state.recovery->stop();
    removeOwnRecoveryCopy();
    state.copied.reset();
    state.copyProblem.clear();
}

void startAfresh()
{
    KeptDecision &state = kept();
    dropCopy();
    state.base = currentDecisionRecord();
    state.recovered.reset();
    state.letGo = false;
}

} // namespace

void noteDecisionEdited()
{
    QTimer *look = lookTimer();
    if (!look->isActive())
        look->start();
}

void editDecisionOnScreen(const DecisionRecord &record)
{
    // Showing a record clears the decision data, its file's name with it.
    const QString file = currentDecisionFile;
    loadDecisionRecord(record);
    currentDecisionFile = file;
    noteDecisionEdited();
}

void decisionKeptIn(const QString &path, KeptHow how)
{
    // Saved, the decision the recovery file holds has its own file now. Unless another copy of
    // the program has put its own decision there since: that one stays.
    if (how == KeptHow::Saved && kept().recovered) {
        const std::optional<RecoveredDecision> holds = readRecoveryFile();
        if (holds && holds->record == *kept().recovered)
            removeRecoveryFile();
    }
    currentDecisionFile = QFileInfo(path).absoluteFilePath();
    startAfresh();
    if (how == KeptHow::Opened)
        historyStarted();
    showTitle(false);
}

void decisionStartedUnsaved(bool recovered)
{
    currentDecisionFile.clear();
    startAfresh();
    historyStarted();
    if (recovered)
        kept().recovered = kept().base;
    showTitle(false);
}

bool hasUnsavedChanges()
{
    return !currentDecisionFile.isEmpty() && currentDecisionRecord() != kept().base;
}

QString decisionName()
{
    return currentDecisionFile.isEmpty() ? QString()
                                         : QFileInfo(currentDecisionFile).completeBaseName();
}

QString keepUnsavedDecisionNow()
{
    const std::optional<DecisionRecord> due = recoveryDue();
    if (!due)
        return {};
    const QString reason = writeRecoveryFile(*due);
    if (reason.isEmpty())
        kept().recovered = *due;
    return reason;
}

QString writeRecoveryCopyNow()
{
    KeptDecision &state = kept();
    if (state.recovery)
        state.recovery->stop();
    const std::optional<DecisionRecord> wanted = copyWanted();
    if (!wanted) {
        dropCopy();
        return {};
    }
    if (wanted == state.copied)
        return {};
    state.copyProblem = writeOwnRecoveryCopy(*wanted, currentDecisionFile);
    if (state.copyProblem.isEmpty())
        state.copied = *wanted;
    return state.copyProblem;
}

QString recoveryCopyProblem() { return copyWanted() ? kept().copyProblem : QString(); }

QString keepDecisionBeforeLeaving()
{
    if (kept().letGo)
        return {};
    if (currentDecisionFile.isEmpty())
        return keepUnsavedDecisionNow();
    // Brought up to date first: the last change may not have been tried yet.
    return writeRecoveryCopyNow();
}

void letUnsavedChangesGo()
{
    dropCopy();
    kept().letGo = true;
}

void keepDecisionAtEnd()
{
    // Kept safe elsewhere, or let go by the user's answer, the copy goes; otherwise (the program
    // ended without the question, or the recovery file could not be written) it stays, and the
    // next start offers it.
    bool safe = true;
    if (!kept().letGo && currentDecisionFile.isEmpty())
        safe = keepUnsavedDecisionNow().isEmpty();
    else if (!kept().letGo)
        safe = !hasUnsavedChanges();
    if (safe)
        dropCopy();
    else
        (void)writeRecoveryCopyNow();
    releaseOwnRecoveryLock();
}

bool decisionRestored(const QString &file, const std::optional<DecisionRecord> &fileHolds)
{
    currentDecisionFile = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
    startAfresh();
    // Its changes are the whole decision when it has no file or its file does not read.
    kept().base = file.isEmpty() || !fileHolds ? DecisionRecord {} : *fileHolds;
    historyStarted();
    showTitle(hasUnsavedChanges());
    return writeRecoveryCopyNow().isEmpty();
}

void refreshDecisionState()
{
    lookTimer()->stop();
    if (g_historyChanged)
        g_historyChanged();
    showTitle(hasUnsavedChanges());
    QTimer *recovery = recoveryTimer();
    // Not restarted by every change: while the user types on, the copy is written once a second.
    if (!recovery->isActive() && copyWanted() != kept().copied)
        recovery->start();
}

void setDecisionHistoryHooks(DecisionStateHook started, DecisionStateHook changed)
{
    g_historyStarted = started;
    g_historyChanged = changed;
}
