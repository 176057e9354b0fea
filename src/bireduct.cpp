#include "bireduct.h"

TfrmReduct *frmReduct = nullptr;

TfrmReduct::TfrmReduct(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
}
