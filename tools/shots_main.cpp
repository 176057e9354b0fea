// Pictures of the main window, the About window and a list window with rows.
#include "screenshots.h"

#include "biabout.h"
#include "bimain.h"
#include "bipmwin.h"
#include "bivars.h"

#include <QComboBox>

namespace {

QWidget *showMainWindow()
{
    Form1->show();
    return Form1;
}

// Shown, not run modally: the tool must get on to the picture.
QWidget *showAbout()
{
    frmAbout->show();
    return frmAbout;
}

// Step 1 with four pluses: list words, a typed coefficient and a typed probability as the row
// checks leave them, and the next title already typed.
QWidget *showPlusList()
{
    Form1->show();
    Form1->BitBtn1Click();
    for (const char *title : { "Своя квартира через пять лет", "Ремонт можно сделать сразу",
             "Не надо копить на первый взнос", "Опыт общения с банком" })
        PlusForm->AddEdits(QString::fromUtf8(title));
    PlusRows[1].PriorityBox->setEditText(QStringLiteral("3"));
    PlusRows[1].ProbabilityBox->setCurrentIndex(1);
    PlusRows[2].PriorityBox->setCurrentIndex(1);
    PlusRows[2].ProbabilityBox->setEditText(QStringLiteral("30%"));
    PlusRows[3].ProbabilityBox->setCurrentIndex(2);
    PlusForm->Edit1->setText(QStringLiteral("Проценты по вкладу"));
    return PlusForm;
}

ShotRegistrar mainWindow(10, { QStringLiteral("main"), showMainWindow, [] { Form1->hide(); } });
ShotRegistrar about(20, { QStringLiteral("about"), showAbout, [] { frmAbout->hide(); } });
ShotRegistrar plusList(30, { QStringLiteral("list"), showPlusList, [] { PlusForm->hide(); } });

} // namespace
