#pragma once

#include "ui_bireduct.h"

#include <QWidget>

class TfrmReduct : public QWidget, public Ui::TfrmReduct
{
    Q_OBJECT
public:
    explicit TfrmReduct(QWidget *parent = nullptr);
};

extern TfrmReduct *frmReduct;
