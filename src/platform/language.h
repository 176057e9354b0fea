// The interface's language: Russian, the program's own, or English, as the user chooses. The
// choice lives in the settings file, section "Interface", key "Language" ("ru", "en" or
// "system"); a missing or unknown value means "as the system": Russian in a Russian locale,
// English in any other. The language decides texts only: numbers keep the system's locale.
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

enum class LanguageChoice { System, Russian, English };
enum class Language { Russian, English };

// The choice as the settings file holds it, and back; an unknown text is System.
QString languageChoiceText(LanguageChoice choice);
LanguageChoice languageChoiceFromText(const QString &text);

// The settings file's section and key of the choice.
extern const char LanguageSection[];
extern const char LanguageKey[];

// The choice read from the settings file with the coefficients (LoadCoefficients hands it over),
// and the choice saved there; the save throws SettingsWriteError naming the file.
LanguageChoice keptLanguageChoice();
void setKeptLanguageChoice(LanguageChoice choice);
void saveLanguageChoice(LanguageChoice choice);

// What a choice means on a system of `system`'s locale.
Language resolvedLanguage(LanguageChoice choice, const QLocale &system = QLocale::system());

// Installs the program's and Qt's own texts for `language` in `app`, replacing those of the
// language before; Qt sends every window its LanguageChange event, on which it retranslates
// itself. The program's Russian texts are its source texts: only their plural forms are loaded.
void applyLanguage(Language language, QCoreApplication *app);
Language currentLanguage();

// The locale whose words the texts use: dates written out in words, the report's "lang".
QLocale textLocale();
