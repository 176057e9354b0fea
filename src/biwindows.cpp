#include "biwindows.h"

#include "biabout.h"
#include "bimain.h"
#include "bipmwin.h"
#include "bireduct.h"
#include "biresult.h"
#include "biset.h"
#include "bivars.h"
#include "explain/explanationwindow.h"
#include "keep/decisiononscreen.h"
#include "keep/decisionstate.h"
#include "platform/focus.h"
#include "undo/wizardundo.h"

namespace {

// The decision on screen as keeping a decision sees it: the wizard's windows.
class WizardDecisionScreen final : public DecisionScreen
{
public:
    QWidget *mainWindow() const override { return Form1; }

    DecisionRecord record() const override
    {
        DecisionRecord record;
        if (Form1)
            record.description = Form1->description();
        record.pluses = rowTextsOf(0);
        record.minuses = rowTextsOf(1);
        if (frmReduct) {
            record.comparison = ComparisonItems.at(frmReduct->decisionComparison());
            record.plusNumber = frmReduct->plusNumberText();
            record.minusNumber = frmReduct->minusNumberText();
        }
        return record;
    }

    void show(const DecisionRecord &record) override
    {
        // The list windows of the decision under way go with their rows, as at a restart.
        startFresh();
        Form1->setDescription(record.description);
        fillList(0, record.pluses);
        fillList(1, record.minuses);
        ActiveList = 0; // the walk through it starts at step 1
        frmReduct->setNumberTexts(record.plusNumber, record.minusNumber);
        frmReduct->setNextComparison(int(ComparisonItems.indexOf(record.comparison)));
        bringToFront(Form1);
    }

    void startFresh() override
    {
        hideWizardSteps();
        startFreshDecision();
    }

    void startBlank() override
    {
        startFresh();
        Form1->showExampleDescription();
        frmReduct->setNumberTexts(QString(), QString());
    }

    bool checkRows() override { return checkListRows(0) && checkListRows(1); }

    void showFile(const QString &path, bool changed) override
    {
        if (Form1)
            Form1->showDecisionFile(path, changed);
    }
};

} // namespace

void createFixedWindows(FormBuild hiddenWindows)
{
    // Kept for the rest of the program: it holds no window of its own, only reads the references.
    static WizardDecisionScreen screen;
    setDecisionScreen(&screen);
    installDecisionHistory();
    Form1 = new TForm1;
    frmReduct = new TfrmReduct(nullptr, hiddenWindows);
    frmResult = new TfrmResult(nullptr, hiddenWindows);
    frmSetting = new TfrmSetting(nullptr, hiddenWindows);
    frmAbout = new TfrmAbout(nullptr, hiddenWindows);
    decisionStartedUnsaved(); // the example the main window starts with, in no file
}

void hideWizardSteps()
{
    if (frmResult) {
        // The explanation window may not exist yet, so its pointer is tested before use.
        if (ExplanationWindow *why = frmResult->explanationWindow())
            why->hide();
        frmResult->hide();
    }
    if (frmReduct)
        frmReduct->hide();
}

void destroyFixedWindows()
{
    // Setting each pointer to null after its delete makes a second call harmless.
    delete frmAbout;
    frmAbout = nullptr;
    delete frmSetting;
    frmSetting = nullptr;
    delete frmResult;
    frmResult = nullptr;
    delete frmReduct;
    frmReduct = nullptr;
    delete Form1;
    Form1 = nullptr;
}
