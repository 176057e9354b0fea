// Step 3: the most significant plus against the most significant minus, compared either by a
// grade from the drop-down or by two magnitudes in the user's own units.
#pragma once

#include "platform/formbuild.h"
#include "ui_bireduct.h"

#include <QWidget>

class TfrmReduct : public BuiltOnFirstShow<QWidget>, public Ui::TfrmReduct
{
    Q_OBJECT
public:
    explicit TfrmReduct(QWidget *parent = nullptr, FormBuild build = FormBuild::Now);

    void FormShow();
    void BitBtn1Click(); // "<< Назад"
    void BitBtn2Click(); // "Далее >>"

protected:
    void buildControls() override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool takeNumber(QLineEdit *edit, double &value);

    QString m_nextDescription; // what "Далее >>" says to a screen reader while no warning is up
};

extern TfrmReduct *frmReduct;
