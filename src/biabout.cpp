#include "biabout.h"

#include "platform/dialogs.h"
#include "platform/look.h"

TfrmAbout *frmAbout = nullptr;

TfrmAbout::TfrmAbout(QWidget *parent, FormBuild build)
    : BuiltOnFirstShow(parent)
    , Ui::TfrmAbout() // controls read as none until they are built
{
    buildWhen(build);
}

void TfrmAbout::buildControls()
{
    setupUi(this);
    setDialogFont(this);
    // A resizable window with the usual title-bar buttons, not a bare dialog frame.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // The designed place on the screen, not centred over the main window.
    move(192, 106);
    connectGuarded(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

// Every text of the window is the form's own.
void TfrmAbout::retranslateControls() { retranslateUi(this); }
