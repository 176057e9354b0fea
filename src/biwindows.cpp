/*
 * Creates the program's five long-lived windows behind program-wide pointers, hides the later
 * wizard steps, and deletes the windows in the reverse of the order they were made.
 */
#include "biwindows.h"

#include "biabout.h"
#include "bimain.h"
#include "bireduct.h"
#include "biresult.h"
#include "biset.h"
#include "explain/explanationwindow.h"
#include "keep/decisionstate.h"

void createFixedWindows(FormBuild hiddenWindows)
{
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
