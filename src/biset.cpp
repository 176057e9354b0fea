#include "biset.h"

TfrmSetting *frmSetting = nullptr;

TfrmSetting::TfrmSetting(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
}
