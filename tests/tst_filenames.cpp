// The names proposed for a decision's file and for its report.
#include "keep/filenames.h"
#include "platform/language.h"
#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>

// Checks, row by row, the texts that proposedDecisionName and reportBaseName return for given
// descriptions and file paths. Qt Test pairs each test slot with the slot of the same name ending
// in _data, which fills a table, and runs the test once per row. The first two tests expect
// Russian fallback words, while the last switches the application's language to English and back
// for each row. That language is state shared by the whole process, so a test that changes it must
// restore it before it can return.
class TestFileNames : public QObject
{
    Q_OBJECT
private slots:
    void proposedName_data();
    void proposedName();
    void reportName_data();
    void reportName();
    void namesInEnglish_data();
    void namesInEnglish();
};

void TestFileNames::proposedName_data()
{
    // The column names and types here must match the QFETCH lines of proposedName(), which look
    // the values up by name at run time.
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("name");

    const QString grin = QStringLiteral("\U0001F600"); // one character, two UTF-16 code units
    const QString words = QStringLiteral("слово ").repeated(40); // 240 characters
    QTest::newRow("Cyrillic, the first line only")
        << "Переезд в Казань\nили остаться в Москве" << "Переезд в Казань";
    QTest::newRow("colon taken out") << "Пример: взять ссуду в банке"
                                     << "Пример взять ссуду в банке";
    QTest::newRow("slashes") << "Купить/продать \\ обменять" << "Купитьпродать обменять";
    QTest::newRow("every forbidden character") << "a/b\\c:d*e?f\"g<h>i|j" << "abcdefghij";
    QTest::newRow("only forbidden characters") << "/\\:*?\"<>|" << "Решение";
    // These characters vanish without leaving a blank, unlike the tab in "runs of blanks made
    // one", which counts as a blank although it is a control character too.
    QTest::newRow("control characters") << QStringLiteral("Да\x01ли\x7f\u0085?") << "Дали";
    QTest::newRow("empty") << "" << "Решение";
    QTest::newRow("blanks only") << " \t \n  " << "Решение";
    // Lines holding nothing but blanks are passed over, so the name comes from the first line with
    // text, which is not always the first line.
    QTest::newRow("leading blank lines") << "\n   \n\t\r\n  Переезд  \nВторая" << "Переезд";
    QTest::newRow("Windows line ends") << "Переезд\r\nВторая" << "Переезд";
    QTest::newRow("runs of blanks made one") << "Взять \t  ссуду\u00a0 в  банке"
                                             << "Взять ссуду в банке";
    // Taking out the slash leaves two blanks side by side, so blanks have to be merged after
    // forbidden characters are removed, not before.
    QTest::newRow("blanks left where a character went") << "Москва / Казань" << "Москва Казань";
    QTest::newRow("dots and blanks at the ends") << " ..Переезд в Казань... " << "Переезд в Казань";
    QTest::newRow("dots inside stay") << "Версия 1.2 или 2.0?" << "Версия 1.2 или 2.0";
    QTest::newRow("..") << ".." << "Решение";
    QTest::newRow("a device's name") << "CON" << "CON_";
    QTest::newRow("a device's name in small letters") << "nul" << "nul_";
    QTest::newRow("a numbered port") << "COM1" << "COM1_";
    // The underscore goes straight after the device's word, before the blank and the suffix: the
    // word is recognised even with a blank between it and the dot.
    QTest::newRow("a printer port, blanks and a suffix") << "lpt9 .txt" << "lpt9_ .txt";
    QTest::newRow("a device's name with a suffix") << "Aux.Заметки" << "Aux_.Заметки";
    // Only the removal of the colon and the question mark produces CON, so the device check has to
    // look at the cleaned text.
    QTest::newRow("a device's name, forbidden characters between") << "C:O?N" << "CON_";
    QTest::newRow("longer words stay") << "CONSOLE COM10 NULL" << "CONSOLE COM10 NULL";
    QTest::newRow("a device's word inside stays") << "Купить CON" << "Купить CON";
    // The input is 4 + 56 = 60 characters and the underscore would make it 61, so one letter is
    // given up: 5 + 55 = 60.
    QTest::newRow("a device's name at full length")
        << QStringLiteral("PRN.") + QString(56, QChar(u'ж'))
        << QStringLiteral("PRN_.") + QString(55, QChar(u'ж'));
    // Dots and blanks alternate here, so trimming one kind and then the other once would leave
    // some behind; both must go until neither is at an end.
    QTest::newRow("dots only") << ". . . ." << "Решение";
    // The line is chosen before its dots are trimmed: "..." is not blank, so it is taken, shrinks
    // to nothing and gives the fallback word rather than the second line.
    QTest::newRow("dots only, then a line") << "...\nПереезд" << "Решение";
    QTest::newRow("200 characters cut to 60") << QString(200, QChar(u'ж')) << QString(60, QChar(u'ж'));
    // The 60th character is a blank: the cut is trimmed again.
    QTest::newRow("cut before a blank") << words << words.left(59);
    // The dot is the 60th character, so it survives the cut and must be trimmed after it, leaving
    // 59.
    QTest::newRow("cut at a dot") << QString(59, QChar(u'я')) + QStringLiteral(".конец")
                                  << QString(59, QChar(u'я'));
    // The pair takes units 60 and 61. Cutting at 60 would keep half of it, so the whole character
    // is dropped and 59 units remain.
    QTest::newRow("surrogate pair across the cut")
        << QString(59, QChar(u'a')) + grin + QStringLiteral("хвост") << QString(59, QChar(u'a'));
    // Here 58 + 2 = 60 units, so the pair just fits and must not be dropped.
    QTest::newRow("surrogate pair ending at the cut")
        << QString(58, QChar(u'a')) + grin + QStringLiteral("хвост") << QString(58, QChar(u'a')) + grin;
    QTest::newRow("unpaired surrogates") << QStringLiteral("а") + QChar(0xd83d) + QStringLiteral("б")
            + QChar(0xde00) << "аб";
}

void TestFileNames::proposedName()
{
    QFETCH(QString, description);
    QFETCH(QString, name);
    const QString proposed = proposedDecisionName(description);
    // A mismatch returns from the function at once, so the checks below see only names equal to
    // the expected one. They thereby also guard the table: a new row expecting an unusable name
    // fails here.
    QCOMPARE(proposed, name);

    // Whatever the description, the name can be written on any common system.
    QVERIFY(!proposed.isEmpty());
    // size() counts UTF-16 code units, so a character outside the basic plane uses up two of the
    // limit.
    QVERIFY(proposed.size() <= ProposedNameLength);
    // front() and back() need a non-empty string, which the isEmpty() check above ensures by
    // returning on failure.
    QVERIFY(!proposed.front().isSpace() && proposed.front() != QLatin1Char('.'));
    QVERIFY(!proposed.back().isSpace() && proposed.back() != QLatin1Char('.'));
    QVERIFY(!proposed.contains(QStringLiteral("  ")));
    for (qsizetype i = 0; i < proposed.size(); ++i) {
        const QChar c = proposed[i];
        QVERIFY2(!QStringLiteral("/\\:*?\"<>|").contains(c) && c.category() != QChar::Other_Control,
            qPrintable(proposed));
        // The ++i steps onto the low half of the pair, so the loop's own increment moves past it;
        // otherwise the next round would take that half for an unpaired one. The bounds test comes
        // first to keep the index inside the string.
        if (c.isHighSurrogate())
            QVERIFY(i + 1 < proposed.size() && proposed[++i].isLowSurrogate());
        else
            QVERIFY(!c.isLowSurrogate());
    }
#ifdef Q_OS_WIN
    // Windows itself takes the name: a decision file of that name is made, and its folder lists it
    // (a device's name would open the device instead and leave the folder empty).
    QTemporaryDir dir;
    QFile file(dir.filePath(proposed + QStringLiteral(".wwd")));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    file.close();
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::Files), QStringList { proposed + QStringLiteral(".wwd") });
#endif
}

void TestFileNames::reportName_data()
{
    QTest::addColumn<QString>("decisionFile");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("name");

    // The description differs on purpose: when there is a file name to use, the description must
    // not affect the result.
    QTest::newRow("the decision's file")
        << "/home/user/Документы/Переезд в Казань.wwd" << "Совсем другое описание"
        << "Переезд в Казань — отчёт";
    QTest::newRow("only the last suffix goes") << "/tmp/план v1.2.wwd" << ""
                                               << "план v1.2 — отчёт";
    // The description goes through the same treatment as a decision's name, first line only and
    // colon removed, before the report's ending is added.
    QTest::newRow("no file: the description") << "" << "Пример: взять ссуду в банке\nЗачем"
                                              << "Пример взять ссуду в банке — отчёт";
    QTest::newRow("no file, no description") << "" << "" << "Решение — отчёт";
    // Without its suffix this file name is empty, so the description is used as if there were no
    // file.
    QTest::newRow("a file of a suffix only") << "/tmp/.wwd" << "Переезд" << "Переезд — отчёт";
}

void TestFileNames::reportName()
{
    QFETCH(QString, decisionFile);
    QFETCH(QString, description);
    QFETCH(QString, name);
    QCOMPARE(reportBaseName(decisionFile, description), name);
}

void TestFileNames::namesInEnglish_data()
{
    // An empty path cannot serve as this mark, since it already stands for a report without a
    // file, as in the last row.
    QTest::addColumn<QString>("decisionFile"); // "-": the decision's own name is asked for
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("name");
    QTest::newRow("a decision, nothing to name it after") << "-"
                                                          << " /\\:*? "
                                                          << "Decision";
    QTest::newRow("a decision, a description") << "-"
                                               << "Moving: to Kazan"
                                               << "Moving to Kazan";
    // Only the added word follows the language; the Russian file name is kept unchanged.
    QTest::newRow("a report of a file") << "/tmp/Переезд в Казань.wwd"
                                        << ""
                                        << "Переезд в Казань — report";
    QTest::newRow("a report, nothing to name it after") << ""
                                                        << ""
                                                        << "Decision — report";
}

// The proposed names in English: what a name holds of the user's texts stays as typed.
void TestFileNames::namesInEnglish()
{
    QFETCH(QString, decisionFile);
    QFETCH(QString, description);
    QFETCH(QString, name);
    applyLanguage(Language::English, qApp);
    const QString proposed = decisionFile == QLatin1String("-")
        ? proposedDecisionName(description)
        : reportBaseName(decisionFile, description);
    // Russian is set again before the comparison, because a failing QCOMPARE returns at once and
    // would leave English on for whatever runs next. The result is already held in proposed, so
    // the switch does not alter it.
    applyLanguage(Language::Russian, qApp);
    QCOMPARE(proposed, name);
}

WW_TEST_MAIN(TestFileNames)
#include "tst_filenames.moc"
