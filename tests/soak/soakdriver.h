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
    qint64 runs = 0; // seeds run, each from a fresh start of the program
    qint64 actions = 0; // user actions, sub-actions inside the dialogs included
    qint64 checks = 0; // invariant and expectation checks made
    qint64 messages = 0; // message boxes answered
    qint64 refusals = 0; // of them, refused custom values (rows, step 3, settings)
    qint64 errorReports = 0;
    qint64 computations = 0; // verdicts reached
    qint64 verdicts[3] = {}; // -1, 0, 1
    qint64 restarts = 0; // "Вернуться к началу?" answered Yes
    qint64 programEnds = 0; // the program ended (and was started again)
    qint64 settingsSessions = 0;
    qint64 fullListAdds = 0; // adds refused by a full list
    int mostRows = 0; // the longest list met
    qint64 saves = 0; // decision files written by a save
    qint64 opens = 0; // decisions opened (files and the unsaved decision)
    qint64 refusedFiles = 0; // damaged or missing files refused
    qint64 cancelledDialogs = 0; // file dialogs cancelled
    qint64 saveQuestions[3] = {}; // "Сохранить изменения...?" answered Save, Discard, Cancel
    qint64 replaceQuestions[2] = {}; // "Заменить текущее решение?" answered Yes, No
    qint64 newDecisions = 0; // «Новое решение» made
    qint64 recoveryWrites = 0; // the recovery file written on the soak's call
    qint64 recoveryChecks = 0; // the recovery file read and checked
    qint64 reports = 0; // reports written by «Отчёт...»
    qint64 undos = 0; // steps of the decision undone
    qint64 redos = 0; // and redone
    qint64 ownUndos = 0; // a text field's own typing undone or redone by the keys
    qint64 undoRefusals = 0; // undos stopped by a row value's check
    qint64 undoneToStart = 0; // decisions undone back to how they were opened or started
    qint64 comparisons = 0; // «Сравнить решения...» of files the soak saved
    qint64 languageChanges = 0; // the language dialog's «ОК» brought another language
    qint64 englishActions = 0; // actions begun with the program speaking English
    // Showings of step 3 that kept a comparison other than equal weight, and that took one back
    // to equal weight for another top item (with the notice).
    qint64 comparisonsKept = 0;
    qint64 comparisonResets = 0;
    QMap<QString, qint64> actionCounts; // by kind of action
    QStringList failures; // each with its seed, the action and the actions before it

    void add(const SoakReport &other);
    // One paragraph of figures, for the tools and for the test log.
    QString summary() const;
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
