// «Язык...»: the dialog in which the user chooses the interface's language, «Как в системе»,
// «Русский» or «English». «ОК» keeps the choice in the settings file and applies it at once to
// every window; a choice that cannot be saved leaves the dialog open with the settings write
// error, and the language as it was.
#pragma once

#include "platform/language.h"
#include "ui_languagedialog.h"

#include <QDialog>

class LanguageDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LanguageDialog)
public:
    explicit LanguageDialog(QWidget *parent = nullptr);

    // Shows the kept choice, as the dialog does each time it opens.
    void showChoice(LanguageChoice choice);
    LanguageChoice shownChoice() const;
    // «ОК»: saves the shown choice (throws SettingsWriteError, the dialog staying open), applies
    // it and closes the dialog.
    void okClick();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The form's controls. Other units go through the accessors above; the tests and
    // tools through WindowControls (tests/support).
    Ui::LanguageDialog m_ui {};
    friend struct WindowControls;
};

// The dialog, made on its first use, over `parent`; none before.
LanguageDialog *languageDialog(QWidget *parent);
// «Настройки» → «Язык...»: the dialog shown modally over `parent`.
void chooseLanguage(QWidget *parent);
