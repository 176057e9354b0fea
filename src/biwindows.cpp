#include "biwindows.h"

#include "biabout.h"
#include "bimain.h"
#include "bireduct.h"
#include "biresult.h"
#include "biset.h"

void createFixedWindows(FormBuild hiddenWindows)
{
    Form1 = new TForm1;
    frmReduct = new TfrmReduct(nullptr, hiddenWindows);
    frmResult = new TfrmResult(nullptr, hiddenWindows);
    frmSetting = new TfrmSetting(nullptr, hiddenWindows);
    frmAbout = new TfrmAbout(nullptr, hiddenWindows);
}

void destroyFixedWindows()
{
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
