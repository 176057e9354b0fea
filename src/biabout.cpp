#include "biabout.h"

#include "platform/dialogs.h"
#include "platform/look.h"

TfrmAbout *frmAbout = nullptr;

TfrmAbout::TfrmAbout(QWidget *parent, FormBuild build)
    : BuiltOnFirstShow(parent)
{
    buildWhen(build);
}

void TfrmAbout::buildControls()
{
    m_ui.setupUi(this);
    setDialogFont(this);
    // A resizable window with the usual title-bar buttons, not a bare dialog frame.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // The designed place on the screen, not centred over the main window.
    move(192, 106);
    connectGuarded(m_ui.BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

// Every text of the window is the form's own.
void TfrmAbout::retranslateControls() { m_ui.retranslateUi(this); }
