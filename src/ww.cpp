// Entry: the start-up order and the message loop.
#include "biabout.h"
#include "bimain.h"
#include "bireduct.h"
#include "biresult.h"
#include "biset.h"
#include "bivars.h"
#include "platform/application.h"

int main(int argc, char *argv[])
{
    // The coefficient table is loaded before the application object and any window exist.
    InitializeDecisionData();

    WwApplication app(argc, argv);

    // The fixed windows, created hidden in this order; Form1 is the main window.
    Form1 = new TForm1;
    frmReduct = new TfrmReduct;
    frmResult = new TfrmResult;
    frmSetting = new TfrmSetting;
    frmAbout = new TfrmAbout;

    Form1->show();
    const int code = app.exec();

    delete frmAbout;
    delete frmSetting;
    delete frmResult;
    delete frmReduct;
    delete Form1; // with it a list window that still exists
    return code;
}
