// Whether the decision on screen differs from what is kept of it, and what follows from that:
// the main window's title names the decision's file and marks unsaved changes, and a decision
// without a file is kept in the recovery file; every decision with unsaved changes has a recovery
// copy while the program runs.
#pragma once

#include "decisionfile.h"

#include <QString>

#include <optional>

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

// A decision with unsaved changes (one without a file that changed since it started, one with a
// file that differs from it) is kept in this instance's recovery copy (recoverycopy.h) shortly
// after each change (RecoveryDelayMs); the copy goes once the decision is saved, left or let go.
constexpr int RecoveryDelayMs = 1000;
// Writes the copy now when it should hold something new (or removes it when there is nothing to
// keep). Empty when the copy holds the decision, else why its write failed; the next change tries
// again.
QString writeRecoveryCopyNow();
// Why the copy does not hold the decision's changes (its last write failed); empty when it does
// or there is nothing to keep.
QString recoveryCopyProblem();

// A decision without a file goes into the recovery file (userstate.h) when it is left and when
// the program ends, when it changed since it started (or the file no longer holds it). Empty on
// success or when nothing is due, else the reason.
QString keepUnsavedDecisionNow();

// Before the decision on screen is left: a decision without a file goes into the recovery file,
// one with a file brings its copy up to date. Empty when its changes are kept (or it has none),
// else why they are not: then leaving it is asked about like leaving unsaved changes.
QString keepDecisionBeforeLeaving();
// The user's answer to the save question let the decision's changes go: its copy goes, and
// nothing more is kept of it.
void letUnsavedChangesGo();
// At the program's normal end: what is kept safe elsewhere (or let go) loses its copy, and the
// instance's lock goes. A copy that still holds changes kept nowhere else stays, for the next
// start to offer.
void keepDecisionAtEnd();

// A decision brought back from a recovery copy is on screen: it belongs to `file` (none: it has
// no file), whose decision is `fileHolds` (none: the file no longer reads), and its changes are
// what it differs by. Its copy is written at once; false when that failed.
bool decisionRestored(const QString &file, const std::optional<DecisionRecord> &fileHolds);

// Brings the main window's title up to date now rather than after the event at hand, and starts
// the recovery file's write when it is due.
void refreshDecisionState();

// Who follows the decision's history (undo, installed with the windows): `started` when a
// decision is opened, started afresh or brought back, `changed` once per event after a change.
// Either may be none.
using DecisionStateHook = void (*)();
void setDecisionHistoryHooks(DecisionStateHook started, DecisionStateHook changed);
