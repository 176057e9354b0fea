// The interface's language: what a choice means on a system, how the settings file keeps it,
// and the dialog «Язык...» that changes it at once.
#include "bicalc.h"
#include "bivars.h"
#include "language/languagedialog.h"
#include "platform/language.h"
#include "testsupport.h"
#include "windowcontrols.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>

namespace {

QString iniPath() { return settingsFilePath(); }

} // namespace

// Qt Test runs the private slots in the order declared here and feeds each function the rows of
// the slot with the same name plus _data. It calls init() before and cleanup() after every test,
// and for a data-driven one around every row, so no row sees the file or language of the row
// before.
class TestLanguage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void choiceOnSystem_data();
    void choiceOnSystem();
    void choiceText_data();
    void choiceText();
    void readWithTheCoefficients_data();
    void readWithTheCoefficients();
    void savedBesideTheCoefficients();
    void appliedTexts();
    void dialogAppliesAtOnce();
    void dialogCancelChangesNothing();
    void dialogKeepsOpenOnFailedSave();
};

void TestLanguage::init()
{
    // The file goes before the load, so that the coefficients are not read from what an earlier
    // run left. A missing file only makes remove() return false, which is no error here.
    QFile::remove(iniPath());
    LoadCoefficients();
}

// Every test leaves the program in Russian, as the next one starts.
void TestLanguage::cleanup()
{
    applyLanguage(Language::Russian, qApp);
    // The kept choice is program state apart from the applied language, so it is reset as well.
    // dialogAppliesAtOnce() expects the system button to be checked on the first opening.
    setKeptLanguageChoice(LanguageChoice::System);
    QFile::remove(iniPath());
    LoadCoefficients();
}

// With the system choice only the language part of the locale counts, not the country: ru_UA gives
// Russian while uk_UA gives English, and every language other than Russian falls back to English.
// An explicit choice wins over the system in both directions.
void TestLanguage::choiceOnSystem_data()
{
    QTest::addColumn<LanguageChoice>("choice");
    QTest::addColumn<QString>("system");
    QTest::addColumn<Language>("language");

    QTest::newRow("system, Russia") << LanguageChoice::System << "ru_RU" << Language::Russian;
    QTest::newRow("system, Russian in Ukraine") << LanguageChoice::System << "ru_UA"
                                                << Language::Russian;
    QTest::newRow("system, US") << LanguageChoice::System << "en_US" << Language::English;
    QTest::newRow("system, German") << LanguageChoice::System << "de_DE" << Language::English;
    QTest::newRow("system, Ukrainian") << LanguageChoice::System << "uk_UA" << Language::English;
    QTest::newRow("system, C") << LanguageChoice::System << "C" << Language::English;
    QTest::newRow("Russian on a US system") << LanguageChoice::Russian << "en_US"
                                            << Language::Russian;
    QTest::newRow("English on a Russian system") << LanguageChoice::English << "ru_RU"
                                                 << Language::English;
}

void TestLanguage::choiceOnSystem()
{
    QFETCH(LanguageChoice, choice);
    QFETCH(QString, system);
    QFETCH(Language, language);
    // The locale is built from the row's name, so the result does not depend on the machine that
    // runs the test.
    QCOMPARE(resolvedLanguage(choice, QLocale(system)), language);
}

// Only the two language codes select a language, after trimming and without regard to letter case.
// All other texts, the empty one included, mean the system choice and not an error.
void TestLanguage::choiceText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<LanguageChoice>("choice");

    QTest::newRow("ru") << "ru" << LanguageChoice::Russian;
    QTest::newRow("en") << "en" << LanguageChoice::English;
    QTest::newRow("letter case and blanks") << " EN " << LanguageChoice::English;
    QTest::newRow("system") << "system" << LanguageChoice::System;
    QTest::newRow("missing") << "" << LanguageChoice::System;
    QTest::newRow("unknown language") << "fr" << LanguageChoice::System;
    QTest::newRow("a locale name") << "en_US" << LanguageChoice::System;
    // These are Cyrillic letters, which must not pass for the Latin code "ru".
    QTest::newRow("Cyrillic") << "ру" << LanguageChoice::System;
    QTest::newRow("a long text") << QString(100000, QLatin1Char('e')) << LanguageChoice::System;
}

void TestLanguage::choiceText()
{
    QFETCH(QString, text);
    QFETCH(LanguageChoice, choice);
    QCOMPARE(languageChoiceFromText(text), choice);
    // The way back through languageChoiceText() is checked for texts that name a choice. Rows that
    // merely fall back, such as "fr", would only repeat the check of the "system" row.
    if (choice != LanguageChoice::System || text == QLatin1String("system"))
        QCOMPARE(languageChoiceFromText(languageChoiceText(choice)), choice);
}

void TestLanguage::readWithTheCoefficients_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<LanguageChoice>("choice");

    QTest::newRow("English") << QByteArray("[Interface]\nLanguage=en\n") << LanguageChoice::English;
    QTest::newRow("Russian, among the coefficients")
        << QByteArray("[Priority]\niKW2=2\n[Interface]\nLanguage=ru\n[Compare]\niChgVal7=3\n")
        << LanguageChoice::Russian;
    // The blanks around the equals sign are part of the case too: "language = en" must read like
    // "Language=en".
    QTest::newRow("section and key in other letter case")
        << QByteArray("[INTERFACE]\nlanguage = en\n") << LanguageChoice::English;
    QTest::newRow("unknown value") << QByteArray("[Interface]\nLanguage=klingon\n")
                                   << LanguageChoice::System;
    // The key counts only under [Interface]; the same line in a coefficient section leaves the
    // system choice.
    QTest::newRow("in another section") << QByteArray("[Priority]\nLanguage=en\n")
                                        << LanguageChoice::System;
    QTest::newRow("garbage") << QByteArray("\xff\xfe[Interface\n=en\0\n", 16)
                             << LanguageChoice::System;
}

// The choice is read in the same pass as the coefficients, which it leaves alone.
void TestLanguage::readWithTheCoefficients()
{
    QFETCH(QByteArray, content);
    QFETCH(LanguageChoice, choice);
    writeFile(iniPath(), content);
    LoadCoefficients();
    QCOMPARE(keptLanguageChoice(), choice);
    // Only the row that sets this coefficient can check it. There the language section stands
    // between two coefficient sections, so reading it must not disturb its neighbours.
    if (content.contains("iKW2=2"))
        QCOMPARE(iKW2, 2.0);
}

// A saved choice replaces its own key only: every other line stays byte for byte, and the
// coefficients read back as they were.
void TestLanguage::savedBesideTheCoefficients()
{
    // The sample holds what a rewrite from parsed values would lose: a comment, a decimal comma
    // and a section of the user's own.
    const QByteArray before("; my notes\n[Priority]\niKW2=2,5\n[Mine]\nkey=value\n");
    writeFile(iniPath(), before);
    saveLanguageChoice(LanguageChoice::English);
    // The first save finds no [Interface] section and appends one after an empty line. The second
    // finds the key and changes only "en" to "ru", so neither the section nor the empty line
    // appears twice.
    QCOMPARE(fileBytes(iniPath()), before + "\n[Interface]\nLanguage=en\n");
    saveLanguageChoice(LanguageChoice::Russian);
    QCOMPARE(fileBytes(iniPath()), before + "\n[Interface]\nLanguage=ru\n");
    saveLanguageChoice(LanguageChoice::System);
    // The reload makes the next check depend on what the file says and not on a choice still held
    // in memory. How the system choice is written is left open: it only has to read back as such,
    // with the old text still at the start.
    LoadCoefficients();
    QCOMPARE(keptLanguageChoice(), LanguageChoice::System);
    QVERIFY(fileBytes(iniPath()).startsWith(before));
}

// The texts follow the applied language, Qt's own included, and Russian gives the source texts
// back exactly.
void TestLanguage::appliedTexts()
{
    QCOMPARE(currentLanguage(), Language::Russian);
    QCOMPARE(shownGrade(QStringLiteral("высокая")), QStringLiteral("высокая"));
    QCOMPARE(verdictCaption(1), QStringLiteral("Принять"));
    // QPlatformTheme is the context Qt uses for its standard button texts, so this shows that Qt's
    // own translation is installed beside the program's.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));

    applyLanguage(Language::English, qApp);
    QCOMPARE(currentLanguage(), Language::English);
    QCOMPARE(textLocale().language(), QLocale::English);
    QCOMPARE(shownGrade(QStringLiteral("высокая")), QStringLiteral("high"));
    QCOMPARE(storedGrade(QStringLiteral("high")), QStringLiteral("высокая"));
    // Text that is no list word, such as a percentage typed by hand, passes through unchanged.
    QCOMPARE(storedGrade(QStringLiteral("30%")), QStringLiteral("30%"));
    QCOMPARE(verdictCaption(1), QStringLiteral("Accept"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    // Every list word has an English word of its own, so each reads back as itself.
    for (const QStringList *list : { &PriorityGrades, &ProbabilityGrades, &ComparisonItems }) {
        // Two words with the same English text would fall together in the set and leave it smaller
        // than the list.
        QSet<QString> shown;
        for (const QString &word : *list) {
            // A word without a translation would come back as its source text, so inequality shows
            // that an entry exists. The message names the word that lacks one.
            QVERIFY2(shownGrade(word) != word, qPrintable(word));
            QCOMPARE(storedGrade(shownGrade(word)), word);
            shown.insert(shownGrade(word));
        }
        QCOMPARE(shown.size(), list->size());
    }

    applyLanguage(Language::Russian, qApp);
    QCOMPARE(textLocale().language(), QLocale::Russian);
    QCOMPARE(verdictCaption(-1), QStringLiteral("Не принимать"));
    QCOMPARE(shownGrades(PriorityGrades), PriorityGrades);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
}

// «ОК» keeps the choice and applies it to the open dialog itself at once; the next opening shows
// the kept choice.
void TestLanguage::dialogAppliesAtOnce()
{
    QWidget owner;
    // The pointer is taken before the first opening, so the texts of this same object can be
    // compared after each change of language.
    LanguageDialog *dialog = languageDialog(&owner);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Язык"));

    {
        // The answerer has to exist before chooseLanguage() opens the dialog, as its function runs
        // while that call is still waiting. A failed QVERIFY inside leaves only the function, not
        // the test, so acted() and the results are checked afterwards. The inner block ends this
        // answerer before the next one is made.
        ModalAnswerer pickEnglish(ModalAnswerer::anyWindow, [](QWidget *modal) {
            auto *d = qobject_cast<LanguageDialog *>(modal);
            QVERIFY(d && ui(d).systemButton->isChecked());
            // The focus it gives itself, which the button has once the window system has made
            // the dialog active (the tests' answer may come before that).
            QCOMPARE(d->focusWidget(), ui(d).systemButton);
            ui(d).englishButton->click();
            ui(d).buttonBox->button(QDialogButtonBox::Ok)->click();
        });
        chooseLanguage(&owner);
        QVERIFY(pickEnglish.acted());
    }
    QCOMPARE(currentLanguage(), Language::English);
    QCOMPARE(keptLanguageChoice(), LanguageChoice::English);
    QVERIFY(fileBytes(iniPath()).contains("[Interface]\nLanguage=en\n"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Language"));
    QCOMPARE(ui(dialog).systemButton->text(), QStringLiteral("&System default"));

    ModalAnswerer pickRussian(ModalAnswerer::anyWindow, [](QWidget *modal) {
        auto *d = qobject_cast<LanguageDialog *>(modal);
        QVERIFY(d && ui(d).englishButton->isChecked());
        QCOMPARE(
            ui(d).buttonBox->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
        ui(d).russianButton->click();
        ui(d).buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    chooseLanguage(&owner);
    QVERIFY(pickRussian.acted());
    QCOMPARE(currentLanguage(), Language::Russian);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Язык"));
    QCOMPARE(ui(dialog).systemButton->text(), QStringLiteral("&Как в системе"));
    QVERIFY(fileBytes(iniPath()).contains("[Interface]\nLanguage=ru\n"));
    delete dialog;
}

void TestLanguage::dialogCancelChangesNothing()
{
    QWidget owner;
    ModalAnswerer cancel(ModalAnswerer::anyWindow, [](QWidget *modal) {
        auto *d = qobject_cast<LanguageDialog *>(modal);
        QVERIFY(d);
        // Another choice is made first, so that Escape has something to discard.
        ui(d).englishButton->click();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    chooseLanguage(&owner);
    QVERIFY(cancel.acted());
    QCOMPARE(currentLanguage(), Language::Russian);
    QCOMPARE(keptLanguageChoice(), LanguageChoice::System);
    // Cancelling must not even create the settings file, which init() had removed.
    QVERIFY(!QFile::exists(iniPath()));
    delete languageDialog(&owner);
}

// A choice that cannot be kept is an error the user sees: the dialog stays open with the choice
// shown, and the language stays as it was.
void TestLanguage::dialogKeepsOpenOnFailedSave()
{
    // A folder cannot be opened for writing as a file, so the save is sure to fail.
    QVERIFY(QDir().mkpath(iniPath())); // a folder where the file would be
    MessageLog messages;
    QWidget owner;
    // Starts as false, so an answer that stops early or never comes fails the test. It is set
    // inside the function because the dialog is closed by the time chooseLanguage() returns.
    bool stillOpen = false;
    ModalAnswerer answer(ModalAnswerer::anyWindow, [&](QWidget *modal) {
        auto *d = qobject_cast<LanguageDialog *>(modal);
        QVERIFY(d);
        ui(d).englishButton->click();
        ui(d).buttonBox->button(QDialogButtonBox::Ok)->click();
        stillOpen = d->isVisible() && ui(d).englishButton->isChecked();
        // The failed save left the dialog open, so it has to be closed here for chooseLanguage()
        // to return.
        d->reject();
    });
    chooseLanguage(&owner);
    // The folder goes before the checks: a failed one leaves the test at once, and the
    // QFile::remove() in cleanup() does not delete folders, so the following tests would find it
    // in place of their file.
    QDir(iniPath()).removeRecursively();
    QVERIFY(answer.acted());
    QVERIFY(stillOpen);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.records().first().kind, MessageKind::Error);
    // The message has to name the file, written with the separators of the platform.
    QVERIFY2(messages.texts().first().contains(QDir::toNativeSeparators(iniPath())),
        qPrintable(messages.texts().first()));
    QCOMPARE(currentLanguage(), Language::Russian);
    QCOMPARE(keptLanguageChoice(), LanguageChoice::System);
    delete languageDialog(&owner);
}

WW_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
