#include "bipmwin.h"

TForm2 *PlusForm = nullptr;
TForm2 *MinusForm = nullptr;

TForm2::TForm2(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
}
