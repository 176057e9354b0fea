#include "biresult.h"

#include "bicalc.h"
#include "bimain.h"
#include "bipmwin.h"
#include "bireduct.h"
#include "bivars.h"
#include "explain/explanationwindow.h"
#include "help/guidewindow.h"
#include "keep/decisiononscreen.h"
#include "explain/sidecolours.h"
#include "keep/decisionstate.h"
#include "keep/decisionstore.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/focus.h"
#include "platform/look.h"
#include "report/reportactions.h"

#include <QCloseEvent>
#include <QShortcut>

TfrmResult *frmResult = nullptr;

TfrmResult::TfrmResult(QWidget *parent, FormBuild build)
    : BuiltOnFirstShow(parent)
{
    presentAsWindow(this);
    buildWhen(build);
}

void TfrmResult::buildControls()
{
    m_ui.setupUi(this);
    setWizardWindowFrame(this);
    setDialogFont(this);
    setPixelFont(m_ui.Label1, 19);
    m_ui.Label1->setText(QStringLiteral("   ")); // a .ui cannot hold a caption of blanks only
    // The window opens on the first control of its tab order, "Назад", not on the memo that
    // comes first among the controls.
    m_ui.BitBtn1->setFocus();
    centreOnItsScreen(this);

    connectGuarded(m_ui.BitBtn1, &QPushButton::clicked, this, &TfrmResult::BitBtn1Click);
    connectGuarded(m_ui.BitBtn2, &QPushButton::clicked, this, &TfrmResult::BitBtn2Click);
    connectGuarded(m_ui.whyButton, &QPushButton::clicked, this, &TfrmResult::whyButtonClick);
    connectGuarded(m_ui.saveButton, &QPushButton::clicked, this, &TfrmResult::saveButtonClick);
    connectGuarded(m_ui.reportButton, &QPushButton::clicked, this, &TfrmResult::reportButtonClick);
    connectGuarded(m_ui.printButton, &QPushButton::clicked, this, &TfrmResult::printButtonClick);
    addFileShortcuts(this);
    addGuideShortcut(this); // F1: "Справка"
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, m_ui.printButton,
        &QPushButton::click); // Ctrl+P: "Печать..."
}

void TfrmResult::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        runGuarded([this] { FormShow(); });
}

void TfrmResult::closeEvent(QCloseEvent *event)
{
    bool left = true;
    if (!m_ending)
        runGuarded([&] { left = FormClose(); });
    // Whatever the answer, the window ends up hidden: the restart hid it already, and at the
    // end of the program it goes with the rest. Only "Отмена" to the save question keeps it.
    if (left)
        event->accept();
    else
        event->ignore();
}

// The frame follows the window when the user resizes it.
void TfrmResult::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_ui.Bevel1->setGeometry(rect());
}

void TfrmResult::FormShow()
{
    m_ending = false;
    m_ui.Memo1->setPlainText(DescriptionLines ? DescriptionLines->toPlainText() : QString());
    setMenuTextColor(m_ui.Memo1); // as the system has it now: the theme may have changed since
    m_shownVerdict = Verdict;
    // The designed blue and red on a light window; lighter ones of the same hue on a dark one.
    setTextColor(
        m_ui.Label1, designedSideColour(verdictSide(Verdict), palette().color(QPalette::Window)));
    showVerdictTexts();
}

void TfrmResult::showVerdictTexts()
{
    const int verdict = *m_shownVerdict;
    m_ui.Label1->setText(verdictCaption(verdict));
    QString meaning;
    if (verdict > 0) {
        meaning = tr("Плюсы перевешивают минусы: решение стоит принять");
    } else {
        meaning = verdict < 0 ? tr("Минусы перевешивают плюсы: решение принимать не стоит")
                              : tr("Плюсы и минусы весят одинаково");
    }
    // The colour says nothing to a screen reader, and "50/50" alone says little: the verdict is
    // named in words, on the label and on the window whose focus is on its buttons.
    m_ui.Label1->setAccessibleName(tr("Результат: %1").arg(m_ui.Label1->text()));
    m_ui.Label1->setAccessibleDescription(meaning);
    //: The result window's description for a screen reader: the verdict, then what it means.
    setAccessibleDescription(tr("Результат: %1. %2").arg(m_ui.Label1->text(), meaning));
}

void TfrmResult::retranslateControls()
{
    m_ui.retranslateUi(this);
    // The verdict shown stays, said in the new language; the description stays as shown.
    if (m_shownVerdict)
        showVerdictTexts();
}

void TfrmResult::BitBtn1Click()
{
    bringToFront(frmReduct);
    hide();
}

void TfrmResult::BitBtn2Click() { FormClose(); }

void TfrmResult::saveButtonClick() { saveDecision(this, SaveName::Ask); }

ExplanationWindow *TfrmResult::explanationWindow() const { return m_explanation; }

void TfrmResult::whyButtonClick()
{
    if (!m_explanation)
        m_explanation = new ExplanationWindow(this);
    m_explanation->explain(decisionOnScreen());
}

// The explanation and the report weigh the record of the decision on screen, as step 3's
// "Далее >>" did for the verdict shown.
DecisionInput TfrmResult::decisionOnScreen()
{
    return decisionInputOf(currentDecisionRecord(), programCoefficients());
}

void TfrmResult::reportButtonClick()
{
    saveReportInteractively(this, currentReportInput(decisionOnScreen()));
}

void TfrmResult::printButtonClick()
{
    printReportInteractively(this, currentReportInput(decisionOnScreen()));
}

bool TfrmResult::FormClose()
{
    if (askYesNo(tr("Вернуться к началу?")) == QMessageBox::Yes) {
        if (!mayLeaveDecision(this))
            return false;
        restart();
        return true;
    }
    m_ending = true;
    // The main window's close ends the program; it asks about unsaved changes itself.
    if (Form1 && !Form1->close()) {
        m_ending = false;
        return false;
    }
    return true;
}

// A fresh decision: the lists and everything step 3 derived from them go; the description, the
// coefficients and the texts of step 3's number fields stay for the next one.
void TfrmResult::restart()
{
    startFreshDecision();
    decisionStartedUnsaved();
    hide();
    if (Form1)
        bringToFront(Form1);
}
