// Undo and redo of the decision on screen: the history of keep/decisionhistory kept for the
// decision the wizard shows, its keys in every window of the wizard, and a record put back where
// its change was made. Installed with the windows (installDecisionHistory): the decision state
// tells it when a decision starts and when it changed, so keeping a decision never calls a window.
#pragma once

#include "keep/decisionhistory.h"

// Has the decision state start the history when a decision is opened, started afresh ("Новое
// решение", the restart) or brought back from the recovery file or a recovery copy, and note a
// step once per event after a change.
void installDecisionHistory();

// The decision on screen starts its history here: when it is opened, started afresh ("Новое
// решение", the restart) or brought back from the recovery file. The first call also sets up the
// keys in every window of the wizard (the main window, both list windows, step 3 and the result):
// Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo. In a text field that still has typing of its own to
// undo (or redo), the key does that first.
void startDecisionHistory();
// The decision state calls this once per event after a change (refreshDecisionState).
void noteDecisionHistory();
// Ctrl+Z and Ctrl+Shift+Z of the decision itself (a text field's own typing aside). The value
// typed in the row drop-down the focus is in is checked first, as when the focus leaves it; a
// refused one stops the undo with the check's message. False when there was nothing to undo or
// redo.
bool undoDecisionChange();
bool redoDecisionChange();
// For the tests: the history of the decision on screen.
const DecisionHistory &decisionHistory();
