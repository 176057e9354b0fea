#include "decisionstate.h"

#include "bicalc.h"
#include "bivars.h"
#include "decisiononscreen.h"
#include "userstate.h"

#include <QFileInfo>
#include <QTimer>

#include <optional>

namespace {

// What is kept of the decision on screen.
struct KeptDecision
{
    // As it was opened, saved or started: a decision with a file differs from its file exactly
    // when it differs from this.
    DecisionRecord base;
    // What the recovery file holds of this decision; none while it holds an earlier one.
    std::optional<DecisionRecord> recovered;
    QTimer *look = nullptr; // the comparison after the event at hand
    QTimer *recovery = nullptr; // the recovery file's write, shortly after a change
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
QTimer *recoveryTimer()
{
    return singleShotTimer(kept().recovery, RecoveryDelayMs, keepUnsavedDecisionNow);
}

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

// The decision as the recovery file should hold it, when it should hold something new.
std::optional<DecisionRecord> recoveryDue()
{
    if (!currentDecisionFile.isEmpty())
        return std::nullopt;
    const KeptDecision &state = kept();
    DecisionRecord now = recoverableRecord();
    if (now == (state.recovered ? *state.recovered : state.base))
        return std::nullopt;
    return now;
}

void startAfresh()
{
    KeptDecision &state = kept();
    if (state.recovery)
        state.recovery->stop();
    state.base = currentDecisionRecord();
    state.recovered.reset();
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
    showTitle(false);
}

void decisionStartedUnsaved(bool recovered)
{
    currentDecisionFile.clear();
    startAfresh();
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

void keepUnsavedDecisionNow()
{
    if (kept().recovery)
        kept().recovery->stop();
    const std::optional<DecisionRecord> due = recoveryDue();
    if (due && writeRecoveryFile(*due).isEmpty())
        kept().recovered = *due;
}

void refreshDecisionState()
{
    lookTimer()->stop();
    showTitle(hasUnsavedChanges());
    QTimer *recovery = recoveryTimer();
    // Not restarted by every change: while the user types on, the file is written once a second.
    if (!recovery->isActive() && recoveryDue())
        recovery->start();
}
