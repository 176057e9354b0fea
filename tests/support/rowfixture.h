// Consequence rows made of bare controls, for tests of the windows that only read the lists
// (step 3, the result): a title edit and two editable drop-downs holding the grade words, as the
// list window makes them, put straight into PlusRows or MinusRows.
#pragma once

#include "bicalc.h"
#include "bivars.h"

#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QWidget>

struct RowTexts
{
    QString title;
    QString priority;
    QString probability;
};

inline QComboBox *makeGradeBox(const QStringList &grades, const QString &text, QWidget *holder)
{
    auto *box = new QComboBox(holder);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(grades);
    const int index = grades.indexOf(text);
    if (index >= 0)
        box->setCurrentIndex(index);
    else
        box->setEditText(text); // a custom value, shown with no list entry selected
    return box;
}

// Fills entries 1..texts.size() of rows and sets count; the controls belong to holder.
inline void fillRows(ItemRow *rows, int &count, const QList<RowTexts> &texts, QWidget *holder)
{
    count = int(texts.size());
    for (int i = 0; i < count; ++i) {
        auto *title = new QLineEdit(texts[i].title, holder);
        title->setObjectName(QStringLiteral("le%1").arg(i + 1));
        QComboBox *priority = makeGradeBox(PriorityGrades, texts[i].priority, holder);
        priority->setObjectName(QStringLiteral("c1%1").arg(i + 1));
        QComboBox *probability = makeGradeBox(ProbabilityGrades, texts[i].probability, holder);
        probability->setObjectName(QStringLiteral("c2%1").arg(i + 1));
        rows[i] = { title, priority, probability };
    }
}

inline void clearRows()
{
    for (ItemRow &row : PlusRows)
        row = {};
    for (ItemRow &row : MinusRows)
        row = {};
    PlusCount = 0;
    MinusCount = 0;
}

// The lists of the worked examples, top row first.
inline QList<RowTexts> exampleOnePluses()
{
    return { { QStringLiteral("Отпуск"), QStringLiteral("существенный"),
                 QStringLiteral("высокая") },
        { QStringLiteral("Загар"), QStringLiteral("одинаковый"), QStringLiteral("50 на 50") } };
}

inline QList<RowTexts> exampleOneMinuses()
{
    return { { QStringLiteral("Расходы"), QStringLiteral("одинаковый"),
        QStringLiteral("достоверно") } };
}

// The two list windows as the wizard owns them: PlusForm by Form1, MinusForm by PlusForm, each
// a window of its own.
#include "bimain.h"
#include "bipmwin.h"

inline TForm2 *makeListWindow(QWidget *owner)
{
    auto *window = new TForm2(owner);
    window->setWindowFlag(Qt::Window);
    return window;
}

inline void makeListWindows()
{
    PlusForm = makeListWindow(Form1);
    MinusForm = makeListWindow(PlusForm);
}
