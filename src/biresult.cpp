#include "biresult.h"

TfrmResult *frmResult = nullptr;

TfrmResult::TfrmResult(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
}
