// The About window: a fixed text and an OK button, shown modally from the main window's menu.
#pragma once

#include "platform/formbuild.h"
#include "ui_biabout.h"

#include <QDialog>

class TfrmAbout : public BuiltOnFirstShow<QDialog>, public Ui::TfrmAbout
{
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr, FormBuild build = FormBuild::Now);

protected:
    void buildControls() override;
    void retranslateControls() override;
};

extern TfrmAbout *frmAbout;
