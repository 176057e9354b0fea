// Keeping a decision in a file and bringing it back: the bridge between the windows and the
// decision file (decisionfile.h). Every save goes through the one checked atomic save; a file is
// read and checked whole before anything of the decision on screen changes.
#pragma once

#include "decisiononscreen.h"

#include <QByteArray>
#include <QKeySequence>
#include <QString>

class QWidget;

// The keys of the file actions, the same in the main window's menu and in every other window of
// the wizard: Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Shift+S.
extern const QKeySequence NewDecisionKey;
extern const QKeySequence OpenDecisionKey;
extern const QKeySequence SaveDecisionKey;
extern const QKeySequence SaveDecisionAsKey;

// A row drop-down may still hold a value its check has not seen (the focus has not left it, or
// left for another window). Each such value is checked now, as when the focus leaves it: a value
// the check rewrites ("30" to "30%") passes, one it refuses gets the check's message and stops
// the save. True when every row holds what a decision file may hold.
bool checkRowsBeforeSave();

// Reads the decision file at `path` into `content`: empty when it was read, else why not, in the
// words the open's message uses («файл не найден», «файл слишком большой», the system's reason).
QString decisionFileReadProblem(const QString &path, QByteArray &content);

enum class SaveName { AskWhenUnnamed, Ask };
// "Сохранить решение" (asks for a name the first time) and "Сохранить решение как...". An error
// names the file and the system's reason; the decision on screen never changes. A save over a
// file opened or saved in this run whose bytes another program (another copy of this one) has
// changed since asks «Файл «NAME» изменён другой программой. Заменить его?»: "Нет" saves nothing.
bool saveDecision(QWidget *parent, SaveName name);
// The save itself, after the rows' checks and with no question: empty on success, else the
// reason.
QString writeDecisionTo(const QString &path);

// Before the decision on screen is left for another one or the program ends. A decision that has
// a file and differs from it asks "Сохранить изменения в решении «NAME»?": "Сохранить" saves it
// (a save that fails or is not made counts as "Отмена"), "Не сохранять" lets the changes go,
// "Отмена" stays. A decision without a file asks nothing: the recovery file keeps it. When the
// recovery file (or the recovery copy of a decision with a file) cannot be written, the question
// is asked of either kind, after recoveryCopyFailureText. True when the decision may be left.
bool mayLeaveDecision(QWidget *parent);
// «Не удалось сохранить резервную копию решения: REASON. Сохраните решение в файл, чтобы не
// потерять его.»
QString recoveryCopyFailureText(const QString &reason);

// "Открыть решение...": asks for a file and opens it.
bool openDecisionInteractively(QWidget *parent);
// Reads and checks the whole file: any problem gives one message naming the file and the first
// problem, and nothing changes (and the file leaves the recent decisions). Then the decision on
// screen is left: with unsaved changes to its file the save question is asked (mayLeaveDecision);
// a decision without a file that has rows asks "Заменить текущее решение?". "Отмена" or "Нет"
// changes nothing. A file opened or saved goes to the top of the recent decisions.
bool openDecisionFile(const QString &path);

// "Несохранённое решение" of "Недавние решения": the recovery file's decision, opened as a file
// is (the same questions first), and still without a file of its own.
bool openRecoveredDecision();

// "Новое решение": after mayLeaveDecision, a new decision on the main window: the example
// description (selected when the description first takes the focus), no rows, no step-3 numbers
// and the middle comparison. (The restart's "Да" keeps the description and the numbers.)
bool startNewDecision(QWidget *parent);

// The file keys of the menu "Файл" in a window of the wizard other than the main window, whose
// menu has them: Ctrl+S, Ctrl+Shift+S, Ctrl+O and Ctrl+N.
void addFileShortcuts(QWidget *window);
