/*
 * Runs the one language dialog that the program makes on demand and then reuses. Opening it puts
 * the kept choice on the radio buttons; accepting reads them back, saves the choice if it changed,
 * and only then switches the language if the resolved one differs. A LanguageChange event renews
 * the dialog's texts in place.
 */
#include "languagedialog.h"

#include "platform/dialogs.h"
#include "platform/look.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

namespace {

// Turns null when a parent destroys the dialog, so the next request makes a new one instead of
// returning a dangling pointer.
QPointer<LanguageDialog> g_dialog;

} // namespace

LanguageDialog::LanguageDialog(QWidget *parent)
    : QDialog(parent)
{
    m_ui.setupUi(this);
    setDialogFont(this);
    // The window follows its layout's size hint, so it resizes itself when translated texts grow
    // or shrink.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // «ОК» runs guarded like every handler: a failed save shows its error and keeps the dialog
    // open.
    connectGuarded(m_ui.buttonBox, &QDialogButtonBox::accepted, this, &LanguageDialog::okClick);
}

void LanguageDialog::showChoice(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::Russian:
        m_ui.russianButton->setChecked(true);
        break;
    case LanguageChoice::English:
        m_ui.englishButton->setChecked(true);
        break;
    case LanguageChoice::System:
        m_ui.systemButton->setChecked(true);
        break;
    }
}

LanguageChoice LanguageDialog::shownChoice() const
{
    if (m_ui.russianButton->isChecked())
        return LanguageChoice::Russian;
    if (m_ui.englishButton->isChecked())
        return LanguageChoice::English;
    return LanguageChoice::System;
}

void LanguageDialog::okClick()
{
    const LanguageChoice choice = shownChoice();
    if (choice != keptLanguageChoice())
        saveLanguageChoice(choice); // a failure ends the handler here, the dialog open
    // Different choices can resolve to one language: going from Russian to System where the system
    // is Russian is saved above but applies nothing here.
    const Language language = resolvedLanguage(choice);
    if (language != currentLanguage())
        applyLanguage(language, QCoreApplication::instance());
    accept();
}

void LanguageDialog::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // resetting the buttons then would lose a choice not yet confirmed.
    if (!event->spontaneous()) {
        showChoice(keptLanguageChoice());
        // The focus starts on the choice itself, as a group of radio buttons takes it.
        for (QRadioButton *button : { m_ui.systemButton, m_ui.russianButton, m_ui.englishButton })
            if (button->isChecked())
                button->setFocus();
    }
    QDialog::showEvent(event);
}

void LanguageDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui.retranslateUi(this);
    QDialog::changeEvent(event);
}

LanguageDialog *languageDialog(QWidget *parent)
{
    // `parent` counts only when the dialog is made; later calls get the existing one under its
    // first parent.
    if (!g_dialog)
        g_dialog = new LanguageDialog(parent);
    return g_dialog;
}

void chooseLanguage(QWidget *parent) { languageDialog(parent)->exec(); }
