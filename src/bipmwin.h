#pragma once

#include "ui_bipmwin.h"

#include <QWidget>

class TForm2 : public QWidget, public Ui::TForm2
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
};

extern TForm2 *PlusForm;
extern TForm2 *MinusForm;
