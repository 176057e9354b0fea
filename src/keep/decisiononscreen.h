// The decision on screen as a record, and a record put on screen: the bridge between the windows
// and the decision file's plain data. Keeping a decision reaches the windows only through the
// DecisionScreen that the program installs when it makes its windows (biwindows), never through a
// window's own unit: the windows call keeping, keeping does not call them back by name.
#pragma once

#include "decisionfile.h"

class QWidget;

// What keeping a decision needs of the windows.
class DecisionScreen
{
public:
    virtual ~DecisionScreen() = default;

    // The main window: the owner of keeping's questions when no window of the program is active,
    // and where a decision opened or started begins.
    virtual QWidget *mainWindow() const = 0;
    // See currentDecisionRecord and loadDecisionRecord.
    virtual DecisionRecord record() const = 0;
    virtual void show(const DecisionRecord &record) = 0;
    // A fresh decision on screen, as the restart's "Да" makes one: the wizard's steps after the
    // main window hidden, both list windows gone with their rows and the decision data cleared
    // (clearDecision); the description and step 3's numbers stay.
    virtual void startFresh() = 0;
    // A new decision ("Новое решение"): fresh as above, and nothing of the decision left stays:
    // the example description comes back and step 3 has no numbers.
    virtual void startBlank() = 0;
    // Every row value a drop-down holds unchecked is checked now, as when the focus leaves it
    // (checkListRows): true when every row of both lists passed.
    virtual bool checkRows() = 0;
    // The main window's title for the decision's file `path` (empty: none) and whether the
    // decision differs from it.
    virtual void showFile(const QString &path, bool changed) = 0;
};

// The screen keeping works with; none (after setDecisionScreen(nullptr), or before any) is a
// screen without windows: an empty decision, nothing shown, every row passing.
void setDecisionScreen(DecisionScreen *screen);
DecisionScreen &decisionScreen();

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
