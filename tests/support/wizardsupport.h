// The test-support library, part two: the program's own windows as the tests and the tools meet
// them: the program's start and end around a test, the road through the wizard, and the rows of
// the consequence lists with the checks on them.
#pragma once

#include "biabout.h"
#include "bicalc.h"
#include "bimain.h"
#include "bipmwin.h"
#include "bireduct.h"
#include "biresult.h"
#include "biset.h"
#include "bivars.h"
#include "biwindows.h"
#include "keep/decisionfile.h"
#include "platform/formbuild.h"
#include "testsupport.h"
#include "texts.h"
#include "windowcontrols.h"

#include <QList>
#include <QString>
#include <QStringList>

// ---- the program's start and end around a test ----------------------------------------------

// As the program starts: an empty decision on the plus list with no description to refer to, and
// the five fixed windows created hidden in their start-up order (createFixedWindows).
void createWindows(FormBuild hiddenWindows);

// The five fixed windows, the list windows and the explanation window, those that exist: the
// windows of the program.
QList<QWidget *> programWindows();

// What a test left open: a modal window (closed here either way) and every window shown besides
// `mayStayOpen`, as text; empty when there is none.
QString leftOpen(const QList<QWidget *> &mayStayOpen);

// As the program ends: the fixed windows destroyed (with the main window the list windows and
// their rows), the decision cleared and the wizard back on the plus list. Returns what the test
// left behind (leftOpen), and a window that outlived the program's own.
QString closeProgram(const QList<QWidget *> &mayStayOpen);

// Back to the start without ending the program: a modal window closed, every window hidden, the
// list windows gone with their rows, the decision cleared and the wizard on the plus list. The
// fixed windows stay, showing what they show.
void windBack();

// ---- the rows of the consequence lists -----------------------------------------------------

// Shows `text` in a row drop-down: selects the list word when it is one, and shows anything else
// as if typed, with no entry selected.
void showGrade(QComboBox *box, const QString &text);

// Rows made of bare controls, as the list window makes them (a title edit and two editable
// drop-downs holding the grade words, named after their row), put straight into `rows` with
// `count` set: for the tests and tools that read the lists without a list window. The controls
// belong to `holder`.
void fillRows(ItemRow *rows, int &count, const QList<RowTexts> &texts, QWidget *holder);

// A list as the weighing reads it, written "priority|probability" per row, rows separated by ';',
// top row first (the titles empty).
ListTexts listTexts(const QString &table);
// The pluses of the first worked example in that form.
inline const QString ExampleOnePlusTable
    = QStringLiteral("существенный|высокая;одинаковый|50 на 50");

// The lists of the first worked example, top row first.
QList<RowTexts> exampleOnePluses();
QList<RowTexts> exampleOneMinuses();
// A decision as a file holds it: "Переезд в Казань" in two lines, two pluses and two minuses.
DecisionRecord movingHouse();
// `record` written as the decision file `name` in `dir` through the one save; its path. Ends the
// program when it cannot be written (for the tools, which have no test to fail).
QString savedDecision(const QTemporaryDir &dir, const QString &name, const DecisionRecord &record);
// One plus and one minus, both certain, balanced by step 3's numbers "plus:minus" ("202:100"
// weighs the pluses 2,02 times as much as the minuses).
DecisionRecord balancedDecision(const QString &numbers, const QString &description = QString());

// The list the list windows work on now (ActiveList), and its row count.
ItemRow *activeRows();
int activeCount();

// Adds rows the way the user does: the title into Edit1, then "Добавить".
void addRows(TForm2 *form, const QStringList &titles);
// "1", "2", ... `count`.
QStringList numbered(int count);
// The titles of the active list, top first.
QStringList titles();
// "title/priority/probability" of every row of the active list, as the rows show them.
QStringList rowTexts();

// Checks every invariant of the list `rows` with `count` rows shown in `form`; returns the first
// fault found, or an empty text.
QString rowFault(TForm2 *form, const ItemRow *rows, int count);
// The same for the active list.
QString rowFault(TForm2 *form);

// Leaves the focused control with Tab: a real loss of focus within the window.
void tabAway();

// ---- the road through the wizard -----------------------------------------------------------

// A decision as the user enters it on the way through the wizard.
struct Decision
{
    QString description; // typed into the main window; none (a null text): the memo as it is
    QList<RowTexts> pluses;
    QList<RowTexts> minuses;
    QString nextPlus; // typed into step 1's entry field and not yet added
    int comparison = 5; // step 3's drop-down; every showing of step 3 starts on 5, equal weight
};

// Brings one window of the program up the way the user gets there and returns it, active; none
// when the way breaks off. "main"; "about" and "settings", shown rather than run modally (whoever
// looks at them needs no modal loop); or "step 1", "step 2", "step 3" and "result", reached from
// the main window through "Далее >>" with each list of `decision` entered on the way; or "why",
// the result window's "Почему?"; "guide", the main window's «?» → «Справка»; or "compare",
// «Сравнение решений» with `decision` as its one option and a missing file as a problem line.
// Starts from the program as createWindows leaves it.
QWidget *bringUp(const QString &window, const Decision &decision = {});

// From the main window to step 1 through "Далее >>": the active step-1 window, or none.
TForm2 *openStepOne();
