#pragma once

#include "ui_biset.h"

#include <QDialog>

class TfrmSetting : public QDialog, public Ui::TfrmSetting
{
    Q_OBJECT
public:
    explicit TfrmSetting(QWidget *parent = nullptr);
};

extern TfrmSetting *frmSetting;
