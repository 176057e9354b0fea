#pragma once

#include "ui_biresult.h"

#include <QWidget>

class TfrmResult : public QWidget, public Ui::TfrmResult
{
    Q_OBJECT
public:
    explicit TfrmResult(QWidget *parent = nullptr);
};

extern TfrmResult *frmResult;
