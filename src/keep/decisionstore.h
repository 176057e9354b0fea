// Keeping a decision in a file and bringing it back: the bridge between the windows and the
// decision file (decisionfile.h). Every save goes through the one checked atomic save; a file is
// read and checked whole before anything of the decision on screen changes.
#pragma once

#include "decisionfile.h"

#include <QString>

class QWidget;

// The decision as the windows hold it now: the main window's description, both lists' rows as
// their controls show them, and the texts of step 3's two number fields.
DecisionRecord currentDecisionRecord();

// Replaces the decision with `record`, as a restart and the typing of it would: the list windows
// made anew and their rows added by the list window's own code, the description in the main
// window, the numbers on step 3; every other window of the wizard hidden and the main window
// brought to the front, so that "Далее >>" walks through the decision.
void loadDecisionRecord(const DecisionRecord &record);

// A row drop-down may still hold a value its check has not seen (the focus has not left it, or
// left for another window). Each such value is checked now, as when the focus leaves it: a value
// the check rewrites ("30" to "30%") passes, one it refuses gets the check's message and stops
// the save. True when every row holds what a decision file may hold.
bool checkRowsBeforeSave();

enum class SaveName { AskWhenUnnamed, Ask };
// "Сохранить решение" (asks for a name the first time) and "Сохранить решение как...". An error
// names the file and the system's reason; the decision on screen never changes.
bool saveDecision(QWidget *parent, SaveName name);
// The save itself, after the rows' checks: empty on success, else the reason.
QString writeDecisionTo(const QString &path);

// "Открыть решение...": asks for a file and opens it.
bool openDecisionInteractively(QWidget *parent);
// Reads and checks the whole file: any problem gives one message naming the file and the first
// problem, and nothing changes. With rows in the current decision it then asks "Заменить текущее
// решение?"; No changes nothing.
bool openDecisionFile(const QString &path);

// Ctrl+S in `window` saves the decision as "Сохранить решение" does.
void addSaveShortcut(QWidget *window);
