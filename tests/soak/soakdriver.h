// The randomized soak of the whole program: seeded, reproducible runs of random user actions
// across all windows, with the decision's invariants and the expected outcome of every action
// checked after each one. The test suite runs it briefly (tst_soak); tools/soak.cpp runs it long.
#pragma once

#include <QChar>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>

struct SoakReport
{
    // The counts, each said once in SoakCounts below (its words in the summary, and whether the
    // fixed seeds must reach it).
    qint64 runs = 0;
    qint64 actions = 0;
    qint64 checks = 0;
    qint64 messages = 0;
    qint64 refusals = 0;
    qint64 errorReports = 0;
    qint64 computations = 0;
    qint64 verdictsTake = 0;
    qint64 verdictsEven = 0;
    qint64 verdictsDoNot = 0;
    qint64 restarts = 0;
    qint64 programEnds = 0;
    qint64 settingsSessions = 0;
    qint64 fullListAdds = 0;
    qint64 saves = 0;
    qint64 opens = 0;
    qint64 refusedFiles = 0;
    qint64 cancelledDialogs = 0;
    qint64 saveQuestionSave = 0;
    qint64 saveQuestionDiscard = 0;
    qint64 saveQuestionCancel = 0;
    qint64 replaceQuestionYes = 0;
    qint64 replaceQuestionNo = 0;
    qint64 newDecisions = 0;
    qint64 recoveryWrites = 0;
    qint64 recoveryChecks = 0;
    qint64 reports = 0;
    qint64 undos = 0;
    qint64 redos = 0;
    qint64 ownUndos = 0;
    qint64 undoRefusals = 0;
    qint64 undoneToStart = 0;
    qint64 comparisons = 0;
    qint64 languageChanges = 0;
    qint64 englishActions = 0;
    qint64 comparisonsKept = 0;
    qint64 comparisonResets = 0;

    int mostRows = 0; // the longest list met
    QMap<QString, qint64> actionCounts; // by kind of action
    QStringList failures; // each with its seed, the action and the actions before it

    // A verdict reached: -1, 0 or 1.
    void countVerdict(int verdict)
    {
        ++(verdict > 0 ? verdictsTake : verdict < 0 ? verdictsDoNot : verdictsEven);
    }
    void add(const SoakReport &other);
    // One paragraph of figures, for the tools and for the test log.
    QString summary() const;
};

// Every count of SoakReport once: the member, what it counts as the summary says it, and whether
// the short soak's fixed seeds must reach it (the counts checked otherwise, or that may stay 0,
// do not).
struct SoakCount
{
    qint64 SoakReport::*member;
    const char *counts;
    bool mustBeReached;
};
inline constexpr SoakCount SoakCounts[] = {
    { &SoakReport::actions, "actions (sub-actions inside the dialogs included)", false },
    { &SoakReport::runs, "runs (seeds, each from a fresh start)", false },
    { &SoakReport::checks, "checks of invariants and expectations", false },
    { &SoakReport::messages, "message boxes answered", false },
    { &SoakReport::refusals, "refused custom values (rows, step 3, settings)", true },
    { &SoakReport::errorReports, "error reports", true },
    { &SoakReport::computations, "verdicts reached", false },
    { &SoakReport::verdictsTake, "verdicts «Принять»", true },
    { &SoakReport::verdictsEven, "verdicts «50/50»", true },
    { &SoakReport::verdictsDoNot, "verdicts «Не принимать»", true },
    { &SoakReport::restarts, "restarts («Вернуться к началу?» answered Yes)", true },
    { &SoakReport::programEnds, "program ends (and starts again)", true },
    { &SoakReport::settingsSessions, "settings sessions", true },
    { &SoakReport::fullListAdds, "adds refused by a full list", true },
    { &SoakReport::saves, "decision files written by a save", true },
    { &SoakReport::opens, "decisions opened (files and the unsaved decision)", true },
    { &SoakReport::refusedFiles, "damaged or missing files refused", true },
    { &SoakReport::cancelledDialogs, "file dialogs cancelled", true },
    { &SoakReport::saveQuestionSave, "save questions answered «Сохранить»", true },
    { &SoakReport::saveQuestionDiscard, "save questions answered «Не сохранять»", true },
    { &SoakReport::saveQuestionCancel, "save questions answered «Отмена»", true },
    { &SoakReport::replaceQuestionYes, "«Заменить текущее решение?» answered Да", true },
    { &SoakReport::replaceQuestionNo, "«Заменить текущее решение?» answered Нет", true },
    { &SoakReport::newDecisions, "«Новое решение» made", true },
    { &SoakReport::recoveryWrites, "recovery file writes on the soak's call", false },
    { &SoakReport::recoveryChecks, "recovery file reads checked", true },
    { &SoakReport::reports, "reports written by «Отчёт...»", true },
    { &SoakReport::undos, "steps of the decision undone", true },
    { &SoakReport::redos, "steps redone", true },
    { &SoakReport::ownUndos, "a text field's own typing undone or redone by the keys", true },
    { &SoakReport::undoRefusals, "undos stopped by a row value's check", false },
    { &SoakReport::undoneToStart, "decisions undone back to how they were opened or started",
        true },
    { &SoakReport::comparisons, "«Сравнить решения...» of files the soak saved", true },
    { &SoakReport::languageChanges, "changes of language by the dialog's «ОК»", true },
    { &SoakReport::englishActions, "actions begun in English", false },
    { &SoakReport::comparisonsKept,
        "showings of step 3 that kept a comparison other than equal weight", true },
    { &SoakReport::comparisonResets,
        "showings of step 3 that took one back to equal weight for another top item", true },
};

// Runs `actions` random user actions with `seed`, from a fresh start of the program to its end:
// no settings file at first (the file lives where settingsFilePath() points, which must be a
// scratch folder), so the program starts in Russian on the soak's Russian system
// (useRussianSystem), and the decimal separator ',' for even seeds and '.' for odd ones. Needs the
// application object and no window of the program; leaves none, and leaves the program speaking
// Russian. Stops at the first failure.
SoakReport RunSoak(std::uint32_t seed, qint64 actions);

// The soak's system speaks Russian whatever the machine's locale, so that a run is the same
// everywhere: "as the system" means Russian, and a seed with no settings file starts in Russian.
// Call before the application object exists (the system's languages are read once).
void useRussianSystem();
