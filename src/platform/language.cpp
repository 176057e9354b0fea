#include "language.h"

#include "platform/profile.h"
#include "platform/settingsfile.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

const char LanguageSection[] = "Interface";
const char LanguageKey[] = "Language";

namespace {

LanguageChoice g_keptChoice = LanguageChoice::System;
Language g_language = Language::Russian;
// The translators installed for the language now in use, gone with the application object.
QPointer<QTranslator> g_programTexts;
QPointer<QTranslator> g_qtTexts;

// The few texts of Qt's own standard buttons that our message boxes show, for a system without
// Qt's Russian translation.
class StandardButtonTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QPlatformTheme") != 0)
            return {};
        static const struct
        {
            const char *source;
            const char *russian;
        } texts[] = {
            { "OK", "OK" },
            { "&Yes", "&Да" },
            { "&No", "&Нет" },
            { "Cancel", "Отмена" },
            { "Close", "Закрыть" },
            { "Yes", "Да" },
            { "No", "Нет" },
        };
        for (const auto &t : texts)
            if (qstrcmp(sourceText, t.source) == 0)
                return QString::fromUtf8(t.russian);
        return {};
    }
};

QLocale localeOf(Language language)
{
    return language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                         : QLocale(QLocale::Russian, QLocale::Russia);
}

void removeTranslator(QPointer<QTranslator> &translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

} // namespace

QString languageChoiceText(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::Russian:
        return QStringLiteral("ru");
    case LanguageChoice::English:
        return QStringLiteral("en");
    case LanguageChoice::System:
        break;
    }
    return QStringLiteral("system");
}

LanguageChoice languageChoiceFromText(const QString &text)
{
    const QString value = text.trimmed().toLower();
    if (value == QLatin1String("ru"))
        return LanguageChoice::Russian;
    if (value == QLatin1String("en"))
        return LanguageChoice::English;
    return LanguageChoice::System;
}

LanguageChoice keptLanguageChoice() { return g_keptChoice; }

void setKeptLanguageChoice(LanguageChoice choice) { g_keptChoice = choice; }

void saveLanguageChoice(LanguageChoice choice)
{
    IniProfile profile(settingsFilePath());
    profile.writeStrings({ { QLatin1String(LanguageSection), QLatin1String(LanguageKey),
        languageChoiceText(choice) } });
    g_keptChoice = choice;
}

Language resolvedLanguage(LanguageChoice choice, const QLocale &system)
{
    switch (choice) {
    case LanguageChoice::Russian:
        return Language::Russian;
    case LanguageChoice::English:
        return Language::English;
    case LanguageChoice::System:
        break;
    }
    // The language the system's messages are in (LANGUAGE, LC_MESSAGES, LANG on Linux), which
    // may differ from the one its numbers follow.
    const QStringList languages = system.uiLanguages();
    const QLocale::Language first
        = languages.isEmpty() ? system.language() : QLocale(languages.first()).language();
    return first == QLocale::Russian ? Language::Russian : Language::English;
}

void applyLanguage(Language language, QCoreApplication *app)
{
    removeTranslator(g_programTexts);
    removeTranslator(g_qtTexts);
    g_language = language;
    const QLocale locale = localeOf(language);

    auto *qtTexts = new QTranslator(app);
    if (qtTexts->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        g_qtTexts = qtTexts;
    } else {
        delete qtTexts;
        // Qt's texts are English already; in Russian our boxes' buttons at least are Russian.
        if (language == Language::Russian)
            g_qtTexts = new StandardButtonTranslator(app);
    }
    if (g_qtTexts)
        QCoreApplication::installTranslator(g_qtTexts);

    // Built into the program (translations/ww_*.ts): English for every text, and for Russian
    // the plural forms of the texts that count something.
    auto *programTexts = new QTranslator(app);
    if (programTexts->load(locale, QStringLiteral("ww"), QStringLiteral("_"),
            QStringLiteral(":/i18n"))) {
        g_programTexts = programTexts;
        QCoreApplication::installTranslator(g_programTexts);
    } else {
        delete programTexts;
    }
    // Qt tells the windows of a change only while the event loop runs, and then by posting it to
    // each top-level window: told here and delivered now, every window has retranslated itself
    // by the time the language is applied, whether the loop runs yet or not.
    if (qobject_cast<QGuiApplication *>(app)) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(app, &change);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
}

Language currentLanguage() { return g_language; }

QLocale textLocale() { return localeOf(g_language); }
