// TfrmSetting: the modal dialog in which the user sees, changes, resets and saves the
// coefficient table. It holds nothing of its own but the texts of its edits.
#pragma once

#include "platform/formbuild.h"
#include "ui_biset.h"

#include <QDialog>

class QLineEdit;

class TfrmSetting final : public BuiltOnFirstShow<QDialog>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmSetting)
public:
    explicit TfrmSetting(QWidget *parent = nullptr, FormBuild build = FormBuild::Now);

    // The filling: every edit from its coefficient.
    void FormShow();
    // The check of the nine priority and comparison edits: a coefficient below 1 is refused.
    void Edit2Change(QLineEdit *Sender);

    void IncrementEdit(QLineEdit *Edit);
    void DecrementEdit(QLineEdit *Edit);

    void UpDown2Click(UpDown::Button Button);
    void UpDown3Click(UpDown::Button Button);
    void UpDown4Click(UpDown::Button Button);
    void UpDown5Click(UpDown::Button Button);
    void UpDown6Click(UpDown::Button Button);
    void UpDown7Click(UpDown::Button Button);
    void UpDown8Click(UpDown::Button Button);
    void UpDown9Click(UpDown::Button Button);
    void UpDown10Click(UpDown::Button Button);
    void UpDown12Click(UpDown::Button Button);
    void UpDown13Click(UpDown::Button Button);
    void UpDown15Click(UpDown::Button Button);

    void BitBtn1Click(); // "ОК"
    void Button1Click(); // "Стандартные"
    void BitBtn2Click(); // "Отмена"

protected:
    void buildControls() override;
    void retranslateControls() override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void step(QLineEdit *edit, UpDown::Button button);
    void fitHint();

    bool m_refusing = false; // a refused text is being answered and put back to "1"
    int m_hintHeight = 0; // the hint's designed height, the least it takes

    // The form's controls, none until they are built. Other units go through the
    // accessors above; the tests and tools through WindowControls (tests/support).
    Ui::TfrmSetting m_ui {};
    friend struct WindowControls;
};

extern TfrmSetting *frmSetting;
