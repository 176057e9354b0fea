// The decision on screen as a record, and a record put on screen: the bridge between the windows
// and the decision file's plain data.
#pragma once

#include "decisionfile.h"

// The decision as the windows hold it now: the main window's description, both lists' rows as
// their controls show them, step 3's comparison (the one it shows, or the one it will show next)
// and the texts of its two number fields. Builds no window.
DecisionRecord currentDecisionRecord();

// Replaces the decision with `record`, as a restart and the typing of it would: the list windows
// made anew and their rows added by the list window's own code, the description in the main
// window, the numbers on step 3 and its comparison for the next showing of step 3; every other
// window of the wizard hidden and the main window brought to the front, so that "Далее >>" walks
// through the decision.
void loadDecisionRecord(const DecisionRecord &record);
