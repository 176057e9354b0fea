// Whether the decision on screen differs from what is kept of it, and what follows from that:
// the main window's title names the decision's file and marks unsaved changes, and a decision
// without a file is kept in the recovery file.
#pragma once

#include "decisionfile.h"

#include <QString>

// Every control of the decision calls this when its value changes. Cheap: the decision is
// compared with what is kept of it once the event at hand is done, whatever number of changes
// it made.
void noteDecisionEdited();

// The decision on screen replaced by `record` as an edit of it ("Перенести в решение" of
// «Почему?»'s what-if): shown as loadDecisionRecord shows a record, but the decision keeps its
// file and what is kept of it, so that it counts as changed against them (the «*», the save
// question, the recovery file for a decision without a file).
void editDecisionOnScreen(const DecisionRecord &record);

enum class KeptHow { Opened, Saved };
// The decision on screen is now what the file `path` holds: just opened from it or saved to it.
// A decision saved is no longer kept in the recovery file.
void decisionKeptIn(const QString &path, KeptHow how = KeptHow::Opened);
// A decision without a file is now the one on screen: at start-up, after a restart or "Новое
// решение", or brought back from the recovery file (`recovered`: the file holds it already).
// The recovery file keeps the previous one until this one changes.
void decisionStartedUnsaved(bool recovered = false);

// True when the decision has a file and differs from what the file holds (the description, any
// row, step 3's comparison or numbers).
bool hasUnsavedChanges();
// The decision's name: its file's name without the suffix; empty for a decision without a file.
QString decisionName();

// A decision without a file that has changed since it started is written to the recovery file
// shortly after each change (RecoveryDelayMs), before it is left and when the program ends.
constexpr int RecoveryDelayMs = 1000;
// Writes the recovery file now when the decision on screen has no file and changes the file does
// not hold yet; a failure is not reported (the next change tries again).
void keepUnsavedDecisionNow();

// Brings the main window's title up to date now rather than after the event at hand, and starts
// the recovery file's write when it is due.
void refreshDecisionState();
