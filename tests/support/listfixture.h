// The road to the list windows and the row invariants, shared by the list-window tests.
#pragma once

#include "bimain.h"
#include "bipmwin.h"
#include "bireduct.h"
#include "bivars.h"
#include "testsupport.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QScrollBar>

namespace listfixture {

inline ItemRow *activeRows() { return ActiveList == 0 ? PlusRows : MinusRows; }
inline int activeCount() { return ActiveList == 0 ? PlusCount : MinusCount; }

// The main window and step 3 as the start-up creates them; the list windows come on the road.
inline void createWindows()
{
    frmReduct = new TfrmReduct;
    Form1 = new TForm1;
}

// Goes from the main window to step 1 through "Далее >>" and returns the active step-1 window.
inline TForm2 *openStepOne()
{
    Form1->show();
    if (!activate(Form1))
        return nullptr;
    QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
    if (!PlusForm || !activate(PlusForm))
        return nullptr;
    return PlusForm;
}

// Adds rows the way the user does: the title into Edit1, then "Добавить".
inline void addRows(TForm2 *form, const QStringList &titles)
{
    for (const QString &title : titles) {
        form->Edit1->setText(title);
        QTest::mouseClick(form->btnAdd, Qt::LeftButton);
    }
}

inline QStringList numbered(int count)
{
    QStringList titles;
    for (int n = 1; n <= count; ++n)
        titles << QString::number(n);
    return titles;
}

inline QStringList titles()
{
    QStringList list;
    for (int n = 0; n < activeCount(); ++n)
        list << activeRows()[n].TitleEdit->text();
    return list;
}

// "title/priority/probability" of every row of the active list, as the rows show them.
inline QStringList rowTexts()
{
    QStringList list;
    for (int n = 0; n < activeCount(); ++n) {
        const ItemRow &row = activeRows()[n];
        list << row.TitleEdit->text() + QLatin1Char('/') + row.PriorityBox->currentText()
                + QLatin1Char('/') + row.ProbabilityBox->currentText();
    }
    return list;
}

// Checks every invariant of the list `rows` with `count` rows shown in `form`; returns the first
// fault found, or an empty text.
inline QString rowFault(TForm2 *form, const ItemRow *rows, int count)
{
    QWidget *area = form->ScrollBox1->widget();
    // The row controls are the list area's own children; each name must be there once.
    QHash<QString, int> names;
    for (const QObject *child : area->children())
        ++names[child->objectName()];
    if (count < 0 || count > MaxRows)
        return QStringLiteral("count %1").arg(count);
    for (int n = 1; n <= count; ++n) {
        const ItemRow &row = rows[n - 1];
        if (!row.TitleEdit || !row.PriorityBox || !row.ProbabilityBox)
            return QStringLiteral("slot %1 is not filled").arg(n);
        const int top = 20 * (n - 1) + 1;
        const struct
        {
            QWidget *w;
            QString name;
            QRect place;
        } expected[] = {
            { row.TitleEdit, QStringLiteral("le%1").arg(n), QRect(1, top, 210, 20) },
            { row.PriorityBox, QStringLiteral("c1%1").arg(n), QRect(211, top, 100, 20) },
            { row.ProbabilityBox, QStringLiteral("c2%1").arg(n), QRect(311, top, 100, 20) },
        };
        for (const auto &e : expected) {
            if (e.w->objectName() != e.name)
                return QStringLiteral("row %1 has %2 for %3").arg(n).arg(e.w->objectName(), e.name);
            if (e.w->parentWidget() != area || !e.w->isVisibleTo(area))
                return QStringLiteral("%1 is not shown in the list area").arg(e.name);
            if (e.w->geometry() != e.place)
                return QStringLiteral("%1 is not at its place").arg(e.name);
            if (names.value(e.name) != 1)
                return QStringLiteral("%1 is not unique").arg(e.name);
        }
        if (row.PriorityBox->count() != 5 || row.ProbabilityBox->count() != 3)
            return QStringLiteral("row %1 lists have grown").arg(n);
    }
    for (int n = count + 1; n <= MaxRows; ++n) {
        const ItemRow &row = rows[n - 1];
        if (row.TitleEdit || row.PriorityBox || row.ProbabilityBox)
            return QStringLiteral("slot %1 past the count is filled").arg(n);
    }
    if (names.contains(QStringLiteral("le%1").arg(count + 1)))
        return QStringLiteral("a row past the count exists");
    if (area->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly).size() != count)
        return QStringLiteral("stray row controls");
    if (area->height() != 20 * count + 1)
        return QStringLiteral("list area height %1").arg(area->height());
    return {};
}

// The same for the active list.
inline QString rowFault(TForm2 *form) { return rowFault(form, activeRows(), activeCount()); }

// Puts the keyboard focus into a row control with the mouse, as the user does.
inline void clickInto(QWidget *control)
{
    auto *box = qobject_cast<QComboBox *>(control);
    QTest::mouseClick(box ? static_cast<QWidget *>(box->lineEdit()) : control, Qt::LeftButton);
}

// Replaces the text of a row drop-down by typing, the focus left in it.
inline void typeInto(QComboBox *box, const QString &text)
{
    clickInto(box);
    box->lineEdit()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
    else
        typeText(box->lineEdit(), text);
}

// Leaves the focused control with Tab: a real loss of focus within the window.
inline void tabAway() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

inline void clickUpDown(TForm2 *form, UpDown::Button button)
{
    const QWidget *w = form->UpDown1;
    const QPoint point(
        w->width() / 2, button == UpDown::Up ? w->height() / 4 : w->height() * 3 / 4);
    QTest::mouseClick(form->UpDown1, Qt::LeftButton, {}, point);
}

// Ends a test: a modal box, or a window other than the wizard's own, still open is a fault
// (returned as text); everything is closed and the decision emptied all the same, so the next
// test starts clean.
inline QString tearDown()
{
    QStringList faults;
    if (QWidget *modal = QApplication::activeModalWidget()) {
        faults << QStringLiteral("modal window left open: ") + modal->windowTitle();
        modal->close();
    }
    for (QWidget *w : visibleTopLevels()) {
        if (w != Form1 && w != PlusForm && w != MinusForm)
            faults << QStringLiteral("window left open: ") + w->windowTitle();
    }
    delete Form1; // with it both list windows and their rows
    Form1 = nullptr;
    frmReduct->hide();
    for (int i = 0; i < MaxRows; ++i)
        PlusRows[i] = MinusRows[i] = {};
    PlusCount = MinusCount = CurrentRow = 0;
    ActiveList = 0;
    if (!visibleTopLevels().isEmpty())
        faults << QStringLiteral("a window survived the teardown");
    return faults.join(QStringLiteral("; "));
}

} // namespace listfixture
