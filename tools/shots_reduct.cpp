// Step 3 with both lists filled, and the result window with each verdict.
#include "screenshots.h"

#include "bicalc.h"
#include "bireduct.h"
#include "biresult.h"
#include "bivars.h"

#include <QTextDocument>

namespace {

QWidget *g_rows = nullptr; // the stand-in rows' controls
QTextDocument *g_description = nullptr;

// The box becomes a child of g_rows, so g_rows must exist before this is called; index counts from
// 0 within grades.
QComboBox *gradeBox(const QStringList &grades, int index)
{
    auto *box = new QComboBox(g_rows);
    box->setEditable(true);
    box->addItems(grades);
    box->setCurrentIndex(index);
    return box;
}

void addRow(ItemRow &row, const QString &title, int priority, int probability)
{
    row = { new QLineEdit(title, g_rows), gradeBox(PriorityGrades, priority),
        gradeBox(ProbabilityGrades, probability) };
}

// Pair each call with clearDecision(): a second fill would overwrite g_rows and lose the first set
// of controls.
void fillDecision()
{
    g_rows = new QWidget;
    addRow(PlusRows[0], QStringLiteral("Отпуск на море"), 3, 1);
    addRow(PlusRows[1], QStringLiteral("Загар"), 0, 2);
    // The counts must match the rows filled from index 0: here PlusRows[0] and PlusRows[1].
    PlusCount = 2;
    addRow(MinusRows[0], QStringLiteral("Расходы на дорогу"), 0, 0);
    MinusCount = 1;
}

void clearDecision()
{
    // The rows hold plain pointers to children of g_rows, so they are emptied before the delete
    // below frees those controls.
    for (ItemRow &row : PlusRows)
        row = {};
    for (ItemRow &row : MinusRows)
        row = {};
    PlusCount = 0;
    MinusCount = 0;
    delete g_rows;
    g_rows = nullptr;
}

// The callers pass 1 for accept, -1 for reject and 0 for a tie; the rows are not filled here.
QWidget *showResult(int verdict)
{
    // Made once and shared by the three result shots. DescriptionLines still points to it after
    // their cleanup, so it is not deleted there.
    if (!g_description)
        g_description = new QTextDocument(
            QStringLiteral("Поехать летом в отпуск на море или остаться дома и сэкономить."));
    DescriptionLines = g_description;
    Verdict = verdict;
    frmResult->show();
    return frmResult;
}

ShotRegistrar step3(40,
    { QStringLiteral("step3"),
        [] {
            fillDecision();
            frmReduct->show();
            frmReduct->ComboBox1->setCurrentIndex(7);
            return static_cast<QWidget *>(frmReduct);
        },
        [] {
            frmReduct->hide();
            clearDecision();
        } });

ShotRegistrar accept(
    50, { QStringLiteral("result"), [] { return showResult(1); }, [] { frmResult->hide(); } });
ShotRegistrar reject(51,
    { QStringLiteral("result-reject"), [] { return showResult(-1); }, [] { frmResult->hide(); } });
ShotRegistrar tie(
    52, { QStringLiteral("result-tie"), [] { return showResult(0); }, [] { frmResult->hide(); } });

} // namespace
