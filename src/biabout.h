// The About window: a fixed text and an OK button, shown modally from the main window's menu.
#pragma once

#include "platform/formbuild.h"
#include "ui_biabout.h"

#include <QDialog>

class TfrmAbout final : public BuiltOnFirstShow<QDialog>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmAbout)
public:
    explicit TfrmAbout(QWidget *parent = nullptr, FormBuild build = FormBuild::Now);

protected:
    void buildControls() override;
    void retranslateControls() override;

private:
    // The form's controls, none until they are built. Other units go through the
    // accessors above; the tests and tools through WindowControls (tests/support).
    Ui::TfrmAbout m_ui {};
    friend struct WindowControls;
};

extern TfrmAbout *frmAbout;
