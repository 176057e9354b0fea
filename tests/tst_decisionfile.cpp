// The decision file: what it refuses and why, what it reads back, the bytes it writes, and that
// it holds exactly the row texts that the row checks leave.
#include "keep/decisionfile.h"

#include "bicalc.h"
#include "platform/convert.h"
#include "platform/language.h"
#include "randomdecisions.h"
#include "soakmodel.h"
#include "testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

// Checks the reader and the writer of the decision file against each other and against texts fixed
// here. Refusals start from one good JSON object: small helpers return changed copies of it, and
// the exact problem text is compared, with no record expected beside it. Good records go the other
// way, through writeDecisionFile and back through readDecisionFile, and must come out equal. The
// problem's words follow the interface's language at the time of reading, so the tests that need
// English hold a LanguageScope around the read. The last tests use the row checks' model and
// seeded random records to hold reader and writer to the same rules.
Q_DECLARE_METATYPE(DecisionRecord)

// A record in a failure message: the file it makes.
char *toString(const DecisionRecord &record) { return qstrdup(writeDecisionFile(record)); }

namespace {

// Nothing is checked here, so a caller can also build a row that the reader must refuse.
QJsonObject row(const QString &title, const QString &priority, const QString &probability)
{
    return { { "title", title }, { "priority", priority }, { "probability", probability } };
}

// A good file, written by hand: three rows in each list, so that any row can be spoilt.
QJsonObject goodFile()
{
    // Between them the rows use list words, plain numbers and percentages. The refusal tests
    // mostly spoil pluses row 3 or minuses row 2, so the good rows above must pass first and the
    // item number in the message is really counted. Keep at least three rows in each list.
    return {
        { "format", "weighwise-decision" },
        { "version", 2 },
        { "description", "Сменить работу" },
        { "pluses",
            QJsonArray { row("Зарплата", "одинаковый", "высокая"), row("Опыт", "5", "30%"),
                row("Коллектив", "значительный", "достоверно") } },
        { "minuses",
            QJsonArray { row("Дорога", "одинаковый", "50 на 50"), row("Риск", "100", "0%"),
                row("Переезд", "существенный", "100%") } },
        { "step3",
            QJsonObject { { "comparison", "\"плюс\" незначительно весомее" },
                { "plusNumber", "1000" }, { "minusNumber", "200" } } },
    };
}

// A QJsonObject keeps its keys sorted, so the order in which a test sets them does not reach the
// bytes.
QByteArray bytesOf(const QJsonObject &file) { return QJsonDocument(file).toJson(); }

// `file` with `key` set to `value`; an undefined value takes the key out.
QJsonObject with(QJsonObject file, const QString &key, const QJsonValue &value)
{
    // The parameter is a copy: the caller's good file stays good, and each data row can spoil it
    // afresh.
    file.insert(key, value);
    return file;
}

// `file` with row `n` (from 1) of `list` replaced by `value`.
QJsonObject withRow(QJsonObject file, const QString &list, int n, const QJsonValue &value)
{
    // toArray() gives a separate array, so the changed one has to be inserted back. Row `n` must
    // already exist, since replace() does not lengthen the array.
    QJsonArray rows = file.value(list).toArray();
    rows.replace(n - 1, value);
    file.insert(list, rows);
    return file;
}

// `file` with one field of row `n` of `list` set to `value` (undefined: taken out).
QJsonObject withField(
    QJsonObject file, const QString &list, int n, const QString &field, const QJsonValue &value)
{
    // The row is taken out, changed and put back in its place. With "pluses", 3, "title" and an
    // undefined value, the element at index 2 loses its title and returns as row 3, with its
    // priority and probability untouched.
    return withRow(
        file, list, n, with(file.value(list).toArray().at(n - 1).toObject(), field, value));
}

QJsonObject withStep3(const QJsonObject &file, const QString &field, const QJsonValue &value)
{
    // Calls can be nested to spoil two fields of step 3 at once, because the inner result still
    // holds the other fields.
    return with(file, "step3", with(file.value("step3").toObject(), field, value));
}

QJsonArray rowsOf(int count)
{
    // Each row is good by itself, so a list of 21 can be refused for its length alone.
    QJsonArray rows;
    for (int i = 1; i <= count; ++i)
        rows.append(row(QStringLiteral("пункт %1").arg(i), "одинаковый", "высокая"));
    return rows;
}

// The grades go round with periods 5 and 3: row 1 takes index 1 of both lists, row 5 index 0 of
// the priorities, row 3 index 0 of the probabilities. The pairs repeat after 15 rows, so 20 rows
// hold every pairing of those indexes.
QList<DecisionRow> recordRows(int count)
{
    QList<DecisionRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.append({ QStringLiteral("№%1").arg(i), PriorityGrades.at(i % 5),
            ProbabilityGrades.at(i % 3) });
    return rows;
}

// A file that holds one plus with the given priority and probability.
DecisionFileResult readOneRow(const QString &priority, const QString &probability)
{
    // The text goes through the writer, which writes a bad value as it stands, so it is the reader
    // that judges it. The other fields keep their defaults, which read without a problem.
    DecisionRecord record;
    record.pluses = { { QStringLiteral("пункт"), priority, probability } };
    return readDecisionFile(writeDecisionFile(record));
}

} // namespace

// Checks that `bytes` read with no problem as `expected`; the test returns at the first failure.
#define QVERIFY_READS_AS(bytes, expected)                                                          \
    do {                                                                                           \
        const DecisionFileResult read = readDecisionFile(bytes);                                   \
        QCOMPARE(read.problem, QString());                                                         \
        QVERIFY(read.record);                                                                      \
        QVERIFY(*read.record == (expected));                                                       \
    } while (false)

// Qt Test runs the private slots in the order of their declaration. It does not run a slot ending
// in _data as a test but calls it first, to fill the table for the slot of the same name. QFETCH
// then finds a column by its name, and its type must be the one given to addColumn.
class TestDecisionFile : public QObject
{
    Q_OBJECT
private slots:
    void badFiles_data();
    void badFiles();
    void problemsInEnglish_data();
    void problemsInEnglish();
    void russianPluralForms_data();
    void russianPluralForms();
    void gradeWordsStayRussian();
    void goodRecordsReadBack_data();
    void goodRecordsReadBack();
    void writtenBytes();
    void firstVersionFile_data();
    void firstVersionFile();
    void handWrittenFile();
    void sizeCap();
    void largestDecisionReadsBack_data();
    void largestDecisionReadsBack();
    void saveProblem();
    void rowTextsAsTheRowChecksLeaveThem();
    void writeReadWriteGivesTheSameBytes();
};

void TestDecisionFile::badFiles_data()
{
    // Values are streamed in the order of the columns. A plain literal streamed into a row arrives
    // as a QString read from UTF-8, which is why the problems need no wrapping, while the bytes
    // must be a QByteArray.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");

    const QJsonObject good = goodFile();
    // Rows are counted from 1 in the messages, as in the helpers' `n`.
    const QString plus3 = QStringLiteral("в списке „плюсов“, пункт 3: ");
    const QString minus2 = QStringLiteral("в списке „минусов“, пункт 2: ");
    const QString priorityRule = QStringLiteral(" — не слово списка и не целое число от 1 до 100");
    const QString probabilityRule = QStringLiteral(
        " — не слово списка и не целое число от 0 до 100 со знаком „%“, как „30%“");
    // One character over the limit, 32768 against 32767. The longest text that still passes is
    // tried in goodRecordsReadBack.
    const QString tooLong(MaxDecisionLineLength + 1, QLatin1Char('x'));

    // The whole file.
    QTest::newRow("empty") << QByteArray() << "файл пуст";
    // Blanks alone are no JSON either, so this message shows that the size is judged before the
    // content is parsed.
    QTest::newRow("over the cap") << QByteArray(MaxDecisionFileSize + 1, ' ')
                                  << "файл слишком большой";
    QTest::newRow("plain text") << QByteArray("Сменить работу")
                                << "это не файл решения: недопустимое значение";
    QTest::newRow("cut in a string")
        << QByteArray("{\"format\": \"weighwise-decision\", \"description\": \"Сменить")
        << "это не файл решения: строка не закрыта";
    QTest::newRow("cut after a value") << QByteArray("{\"format\": \"weighwise-decision\",")
                                       << "это не файл решения: объект не закрыт";
    QTest::newRow("garbage after") << bytesOf(good) + "x"
                                   << "это не файл решения: лишнее после конца данных";
    // The byte 0xff cannot occur in UTF-8. The reader names it as a fault instead of putting a
    // replacement character into the description.
    QTest::newRow("bad UTF-8") << QByteArray("{\"description\": \"\xff\"}")
                               << "это не файл решения: недопустимые байты UTF-8";
    QTest::newRow("array") << QByteArray("[{}]")
                           << "это не файл решения: содержимое — не объект JSON";
    QTest::newRow("empty object") << QByteArray("{}") << "это не файл решения";
    // Everything else in this file is good, so the format name alone is enough to refuse it.
    QTest::newRow("other format") << bytesOf(with(good, "format", "weighwise-settings"))
                                  << "это не файл решения";
    QTest::newRow("format not a string")
        << bytesOf(with(good, "format", 1)) << "это не файл решения";

    // The version.
    QTest::newRow("no version") << bytesOf(with(good, "version", QJsonValue::Undefined))
                                << "не указана версия файла";
    const QString newer = QStringLiteral("файл создан более новой версией программы (версия "
                                         "файла %1); откройте его в ней или обновите Weighwise");
    // A whole number above 2 counts as a newer file and brings the advice to update. The number is
    // shown plainly, 1000 without a digit separator.
    QTest::newRow("version 3") << bytesOf(with(good, "version", 3)) << newer.arg(3);
    QTest::newRow("version 1000") << bytesOf(with(good, "version", 1000)) << newer.arg(1000);
    // 2.5 is above 2 as well, but it is not whole, so it is an unsupported version and not a newer
    // one.
    QTest::newRow("version 2.5") << bytesOf(with(good, "version", 2.5))
                                 << "версия файла 2.5 не поддерживается";
    QTest::newRow("version -1") << bytesOf(with(good, "version", -1))
                                << "версия файла -1 не поддерживается";
    QTest::newRow("version 0") << bytesOf(with(good, "version", 0))
                               << "версия файла 0 не поддерживается";
    QTest::newRow("version 1.5") << bytesOf(with(good, "version", 1.5))
                                 << "версия файла 1.5 не поддерживается";
    // The text "1" is refused although the number 1 is a version the reader knows: the type is not
    // converted.
    QTest::newRow("version as text")
        << bytesOf(with(good, "version", "1")) << "версия файла указана не числом";
    QTest::newRow("version null") << bytesOf(with(good, "version", QJsonValue::Null))
                                  << "версия файла указана не числом";

    // The description.
    QTest::newRow("no description")
        << bytesOf(with(good, "description", QJsonValue::Undefined)) << "нет описания решения";
    QTest::newRow("description array")
        << bytesOf(with(good, "description", QJsonArray { "строка 1", "строка 2" }))
        << "описание решения — не строка в кавычках";
    // 10001 characters, the shortest description that is too long.
    QTest::newRow("description too long")
        << bytesOf(with(good, "description", QString(MaxDescriptionLength + 1, QLatin1Char('x'))))
        << "описание решения длиннее 10000 символов";

    // The lists.
    QTest::newRow("no pluses") << bytesOf(with(good, "pluses", QJsonValue::Undefined))
                               << "нет списка „плюсов“";
    // An empty object is not taken for an empty list.
    QTest::newRow("minuses an object")
        << bytesOf(with(good, "minuses", QJsonObject())) << "список „минусов“ — не массив JSON";
    QTest::newRow("21 pluses") << bytesOf(with(good, "pluses", rowsOf(MaxRows + 1)))
                               << "в списке „плюсов“ больше 20 пунктов";
    QTest::newRow("21 minuses") << bytesOf(with(good, "minuses", rowsOf(MaxRows + 1)))
                                << "в списке „минусов“ больше 20 пунктов";

    // A row.
    QTest::newRow("row a string") << bytesOf(withRow(good, "minuses", 2, "Риск|100|0%"))
                                  << minus2 + "не объект JSON";
    // A null is a value that is there, so the message is about its type. An undefined value takes
    // the key out and gives the "missing" message instead, as in the next case.
    QTest::newRow("row null") << bytesOf(withRow(good, "pluses", 3, QJsonValue::Null))
                              << plus3 + "не объект JSON";
    QTest::newRow("no title") << bytesOf(
        withField(good, "pluses", 3, "title", QJsonValue::Undefined))
                              << plus3 + "нет названия";
    QTest::newRow("title a number") << bytesOf(withField(good, "pluses", 3, "title", 7))
                                    << plus3 + "название — не строка в кавычках";
    QTest::newRow("title too long") << bytesOf(withField(good, "minuses", 2, "title", tooLong))
                                    << minus2 + "название длиннее 32767 символов";
    QTest::newRow("no priority") << bytesOf(withField(good, "pluses", 3, "priority",
        QJsonValue::Undefined)) << plus3 + "нет приоритета";
    QTest::newRow("priority a number") << bytesOf(withField(good, "pluses", 3, "priority", 5))
                                       << plus3 + "приоритет — не строка в кавычках";
    QTest::newRow("no probability")
        << bytesOf(withField(good, "minuses", 2, "probability", QJsonValue::Undefined))
        << minus2 + "нет вероятности";
    QTest::newRow("probability a number")
        << bytesOf(withField(good, "minuses", 2, "probability", 0.3))
        << minus2 + "вероятность — не строка в кавычках";

    // Values a row check refuses.
    const char *badPriorities[]
        = { "0", "101", "-3", "abc", "", "1,5", "5 ", "Значительный", "одинаковый ", "2147483648" };
    // The values sit at the edges of the rule. 0 and 101 are the neighbours of the range 1 to 100,
    // a capital letter or a blank at the end keeps a list word from matching, and 2147483648 is
    // one more than a signed 32-bit integer holds. A blank before the number is allowed, so it is
    // not among them.
    for (const char *bad : badPriorities) {
        const QString text = QString::fromUtf8(bad);
        // The value is printed between quotes in the row's name, so the empty text and "5 " can
        // still be told apart in a failure.
        QTest::addRow("priority '%s'", bad)
            << bytesOf(withField(good, "pluses", 3, "priority", text))
            << plus3 + "приоритет „" + text + "“" + priorityRule;
    }
    const char *badProbabilities[]
        = { "101%", "-1%", "50", "", "%", "abc", "Высокая", "30 %", "30%%", "%30" };
    // "50" lies in the range but lacks its sign, while "30 %", "30%%" and "%30" have the sign in
    // the wrong form or place.
    for (const char *bad : badProbabilities) {
        const QString text = QString::fromUtf8(bad);
        // The value is an argument of '%s' and no part of the format, so its own percent signs do
        // not act as conversions.
        QTest::addRow("probability '%s'", bad)
            << bytesOf(withField(good, "minuses", 2, "probability", text))
            << minus2 + "вероятность „" + text + "“" + probabilityRule;
    }
    // What the row check would pass but never leaves in a row: it rewrites these to "N%".
    const char *unwrittenProbabilities[] = { "030%", "+30%", " 30%", "$1E%", "-0%" };
    // The first four all mean 30, "$1E" being 30 in hexadecimal, and the check would leave "30%"
    // in the row. A priority differs: it stays as typed, so forms such as "007" and "$A" are good
    // there.
    for (const char *bad : unwrittenProbabilities) {
        const QString text = QString::fromUtf8(bad);
        QTest::addRow("probability '%s'", bad)
            << bytesOf(withField(good, "minuses", 2, "probability", text))
            << minus2 + "вероятность „" + text + "“" + probabilityRule;
    }
    // A refused value is quoted only up to 40 characters, then an ellipsis: of these 60 letters
    // the message shows 40.
    QTest::newRow("long value cut short")
        << bytesOf(withField(good, "pluses", 3, "priority", QString(60, QChar(u'я'))))
        << plus3 + "приоритет „" + QString(40, QChar(u'я')) + "…“" + priorityRule;
    // Each emoji takes two UTF-16 units, so the text has 39 + 4 = 43. A cut after 40 would split
    // the first emoji, so the message stops one unit earlier and shows the 39 letters.
    QTest::newRow("cut before a surrogate pair")
        << bytesOf(withField(
               good, "pluses", 3, "priority", QString(39, QLatin1Char('a')) + QStringLiteral("😀😀")))
        << plus3 + "приоритет „" + QString(39, QLatin1Char('a')) + "…“" + priorityRule;

    // Step 3.
    QTest::newRow("no step 3") << bytesOf(with(good, "step3", QJsonValue::Undefined))
                               << "нет численных показателей шага 3";
    QTest::newRow("step 3 an array") << bytesOf(with(good, "step3", QJsonArray { "1", "2" }))
                                     << "численные показатели шага 3 — не объект JSON";
    QTest::newRow("no plus number") << bytesOf(withStep3(good, "plusNumber", QJsonValue::Undefined))
                                    << "нет численного показателя плюса на шаге 3";
    QTest::newRow("minus number a number")
        << bytesOf(withStep3(good, "minusNumber", 200))
        << "численный показатель минуса на шаге 3 — не строка в кавычках";
    QTest::newRow("no comparison") << bytesOf(withStep3(good, "comparison", QJsonValue::Undefined))
                                   << "нет сравнения на шаге 3";
    QTest::newRow("comparison an index") << bytesOf(withStep3(good, "comparison", 7))
                                         << "сравнение на шаге 3 — не строка в кавычках";
    // Close to a real item but without its adverb: the text must match an item of the list as a
    // whole.
    QTest::newRow("comparison not an item")
        << bytesOf(withStep3(good, "comparison", "\"плюс\" весомее"))
        << "сравнение на шаге 3 „\"плюс\" весомее“ — не пункт списка сравнений";
    QTest::newRow("comparison with a blank")
        << bytesOf(withStep3(good, "comparison", "\"плюс\" незначительно весомее "))
        << "сравнение на шаге 3 „\"плюс\" незначительно весомее “ — не пункт списка сравнений";
    // Both fields are bad here, and the comparison is the one named. The case also shows that an
    // empty comparison is refused, unlike an empty number.
    QTest::newRow("comparison before numbers")
        << bytesOf(withStep3(withStep3(good, "comparison", ""), "plusNumber", 1))
        << "сравнение на шаге 3 „“ — не пункт списка сравнений";
    // Version 1 excuses a file from the comparison but not from the two numbers.
    QTest::newRow("version 1 step 3 still checked")
        << bytesOf(withStep3(with(good, "version", 1), "plusNumber", QJsonValue::Undefined))
        << "нет численного показателя плюса на шаге 3";
    QTest::newRow("plus number too long")
        << bytesOf(withStep3(good, "plusNumber", tooLong))
        << "численный показатель плюса на шаге 3 длиннее 32767 символов";

    // Two faults: the first in reading order is named.
    const QJsonObject badMinus = withField(good, "minuses", 1, "title", QJsonValue::Undefined);
    // In the bytes "minuses" stands before "pluses", as the keys are sorted. The order that counts
    // is the reader's own: version, description, pluses, minuses, step 3.
    QTest::newRow("pluses before minuses")
        << bytesOf(withField(badMinus, "pluses", 3, "probability", "200%"))
        << plus3 + "вероятность „200%“" + probabilityRule;
    // Rows are judged one after the other, each in full, so the probability of row 2 comes before
    // the title of row 3.
    QTest::newRow("upper row first") << bytesOf(
        withField(withField(good, "minuses", 3, "title", 1), "minuses", 2, "probability", "x"))
                                     << minus2 + "вероятность „x“" + probabilityRule;
    // Inside a row the priority is judged before the probability, even when the latter is not a
    // string at all.
    QTest::newRow("priority before probability") << bytesOf(
        withField(withField(good, "pluses", 3, "probability", 5), "pluses", 3, "priority", "0"))
                                                 << plus3 + "приоритет „0“" + priorityRule;
    QTest::newRow("version before content")
        << bytesOf(with(with(good, "version", 0), "description", QJsonValue::Undefined))
        << "версия файла 0 не поддерживается";
    QTest::newRow("lists before step 3")
        << bytesOf(with(with(good, "step3", QJsonValue::Undefined), "minuses", 1))
        << "список „минусов“ — не массив JSON";
}

void TestDecisionFile::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    const DecisionFileResult result = readDecisionFile(bytes);
    // The whole text is compared, so rewording a message in the reader means changing it here too.
    // A result holds either a problem or a record, and a caller may rely on that.
    QCOMPARE(result.problem, problem);
    QVERIFY(!result.record);
}

// The expected texts are written out, so it does not matter which language is in use while the
// table is filled.
void TestDecisionFile::problemsInEnglish_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");

    const QJsonObject good = goodFile();
    QTest::newRow("empty") << QByteArray() << "the file is empty";
    QTest::newRow("plain text") << QByteArray("Сменить работу")
                                << "this is not a decision file: an invalid value";
    QTest::newRow("array") << QByteArray("[{}]")
                           << "this is not a decision file: its content is not a JSON object";
    QTest::newRow("version 3") << bytesOf(with(good, "version", 3))
                               << "the file was made by a newer version of the program (file "
                                  "version 3); open it in that version or update Weighwise";
    QTest::newRow("version 2.5") << bytesOf(with(good, "version", 2.5))
                                 << "file version 2.5 is not supported";
    QTest::newRow("description too long")
        << bytesOf(with(good, "description", QString(MaxDescriptionLength + 1, QLatin1Char('x'))))
        << "the decision's description is longer than 10000 characters";
    QTest::newRow("minuses an object")
        << bytesOf(with(good, "minuses", QJsonObject())) << "the list of cons is not a JSON array";
    QTest::newRow("21 pluses") << bytesOf(with(good, "pluses", rowsOf(MaxRows + 1)))
                               << "the list of pros has more than 20 items";
    QTest::newRow("title a number") << bytesOf(withField(good, "minuses", 2, "title", 7))
                                    << "in the list of cons, item 2: the title is not a quoted "
                                       "string";
    QTest::newRow("no probability")
        << bytesOf(withField(good, "pluses", 3, "probability", QJsonValue::Undefined))
        << "in the list of pros, item 3: the probability is missing";
    QTest::newRow("bad priority") << bytesOf(withField(good, "pluses", 3, "priority", "0"))
                                  << "in the list of pros, item 3: the priority “0” is neither a "
                                     "list word nor a whole number from 1 to 100";
    // The cut at 40 characters holds in English as well, with that language's quotation marks
    // around the shortened value.
    QTest::newRow("long value cut short")
        << bytesOf(withField(good, "minuses", 2, "probability", QString(60, QLatin1Char('z'))))
        << "in the list of cons, item 2: the probability “" + QString(40, QLatin1Char('z'))
            + "…” is neither a list word nor a whole number from 0 to 100 with a “%” sign, as in "
              "“30%”";
    QTest::newRow("no plus number") << bytesOf(withStep3(good, "plusNumber", QJsonValue::Undefined))
                                    << "the pro's number in step 3 is missing";
    QTest::newRow("comparison not an item")
        << bytesOf(withStep3(good, "comparison", "\"плюс\" весомее"))
        << "the comparison in step 3, “\"плюс\" весомее”, is not one of the listed comparisons";
}

// The problems read in the interface's language, each a sentence of its own.
void TestDecisionFile::problemsInEnglish()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    // The scope must stand before the read, because the problem is put into words during it. It
    // must also end with this function: later tests compare Russian texts.
    const LanguageScope english(Language::English);
    const DecisionFileResult result = readDecisionFile(bytes);
    QCOMPARE(result.problem, problem);
    QVERIFY(!result.record);
}

void TestDecisionFile::russianPluralForms_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("characters");
    QTest::newRow("1") << 1 << "в списке „плюсов“ больше 1 пункта"
                       << "название длиннее 1 символа";
    QTest::newRow("3") << 3 << "в списке „плюсов“ больше 3 пунктов"
                       << "название длиннее 3 символов";
    // 11 ends in 1 but does not take the form of 1 and 21, so a rule that looks at the last digit
    // alone fails here.
    QTest::newRow("11") << 11 << "в списке „плюсов“ больше 11 пунктов"
                        << "название длиннее 11 символов";
    QTest::newRow("21") << 21 << "в списке „плюсов“ больше 21 пункта"
                        << "название длиннее 21 символа";
}

// A Russian count after «больше» and «длиннее» takes the genitive: «1 пункта», «21 пункта», but
// «3 пунктов», «11 пунктов». The limits of today (20, 10000, 32767) all take the last form.
void TestDecisionFile::russianPluralForms()
{
    QFETCH(int, count);
    QFETCH(QString, rows);
    QFETCH(QString, characters);
    // The real limits are constants, so these counts cannot be had through a read, and the
    // translation is asked for directly. Context and source text must equal those the reader uses.
    // Without a translation Qt returns the source with the count filled in, which still fits 3 and
    // 11, so it is 1 and 21 that show the loss.
    QCOMPARE(QCoreApplication::translate(
                 "DecisionFile", "в списке „плюсов“ больше %n пунктов", nullptr, count),
        rows);
    QCOMPARE(
        QCoreApplication::translate("DecisionFile", "название длиннее %n символов", nullptr, count),
        characters);
}

// The file holds the list words as they are, whatever the interface's language: a file reads the
// same in English, and a grade or comparison in its English words is no list word of a file.
void TestDecisionFile::gradeWordsStayRussian()
{
    // This read has to come before the English scope: it is the measure for the one made inside
    // it.
    const DecisionFileResult russian = readDecisionFile(bytesOf(goodFile()));
    QVERIFY(russian.record);
    const LanguageScope english(Language::English);
    const DecisionFileResult inEnglish = readDecisionFile(bytesOf(goodFile()));
    QVERIFY(inEnglish.record);
    QCOMPARE(*inEnglish.record, *russian.record);
    QCOMPARE(inEnglish.record->pluses.at(2).priority, QStringLiteral("значительный"));
    QCOMPARE(writeDecisionFile(*inEnglish.record), writeDecisionFile(*russian.record));

    // The message is English, yet "equal" is still no list word: the language changes the words of
    // the problem and not the rule.
    QCOMPARE(
        readDecisionFile(bytesOf(withField(goodFile(), "pluses", 1, "priority", "equal"))).problem,
        QStringLiteral("in the list of pros, item 1: the priority “equal” is neither a list word "
                       "nor a whole number from 1 to 100"));
    QCOMPARE(readDecisionFile(bytesOf(withField(goodFile(), "minuses", 1, "probability", "high")))
                 .problem,
        QStringLiteral("in the list of cons, item 1: the probability “high” is neither a list word "
                       "nor a whole number from 0 to 100 with a “%” sign, as in “30%”"));
    // Only the refusal matters here. The wording of a bad comparison in English is checked in
    // problemsInEnglish.
    QVERIFY(!readDecisionFile(
        bytesOf(withStep3(goodFile(), "comparison", "“pro” is slightly weightier")))
                 .record);
}

void TestDecisionFile::goodRecordsReadBack_data()
{
    QTest::addColumn<DecisionRecord>("record");

    DecisionRecord full;
    // Quotes, line breaks, an empty line and markup must all come back as plain characters.
    full.description = QStringLiteral("Взять \"ссуду\" в банке\nна <b>ремонт</b>\n\n & прочее");
    full.pluses = { { QStringLiteral("Ремонт „к лету“"), QStringLiteral("значительный"),
                        QStringLiteral("высокая") },
        { QStringLiteral("<i>Свобода</i>\nот долгов"), QStringLiteral("3"), QStringLiteral("30%") },
        { QString(), QStringLiteral("100"), QStringLiteral("0%") } };
    full.minuses = { { QStringLiteral("Проценты"), QStringLiteral("одинаковый"),
                         QStringLiteral("50 на 50") },
        { QStringLiteral("Долг\\ \"тяжесть\""), QStringLiteral("1"), QStringLiteral("100%") } };
    full.comparison = ComparisonItems.first();
    // The numbers of step 3 are kept as free text: a grouped decimal and even a word read back,
    // since the reader limits only their type and length.
    full.plusNumber = QStringLiteral("1 000,5");
    full.minusNumber = QStringLiteral("сто");
    QTest::newRow("full") << full;

    // This passes only because a default record already holds a listed comparison; an empty one
    // would be refused.
    QTest::newRow("empty") << DecisionRecord();

    DecisionRecord fullLists;
    // Exactly the 20 rows allowed, where 21 are refused in badFiles.
    fullLists.pluses = recordRows(MaxRows);
    fullLists.minuses = recordRows(MaxRows);
    QTest::newRow("20 rows each") << fullLists;

    // A priority stays as typed, so every form the conversion reads is kept.
    DecisionRecord typed;
    // The values are 5, 5, 7, 10, 16, 31 and 100, all within 1 to 100. The same text serves as the
    // title, so a failure shows which form was meant.
    for (const char *priority : { " 5", "+5", "007", "$A", "0x10", "X1f", "x64" })
        typed.minuses.append(
            { QString::fromUtf8(priority), QString::fromUtf8(priority), QStringLiteral("7%") });
    QTest::newRow("typed priorities") << typed;

    DecisionRecord longest;
    // Each text has exactly its greatest length: 32767 for a line and 10000 for the description.
    // One character more is refused in badFiles.
    longest.pluses = { { QString(MaxDecisionLineLength, QChar(0x0436)), QStringLiteral("2"),
        QStringLiteral("2%") } };
    longest.plusNumber = QString(MaxDecisionLineLength, QLatin1Char('9'));
    longest.minusNumber = QString(MaxDecisionLineLength, QLatin1Char(' '));
    longest.description = QString(MaxDescriptionLength, QLatin1Char('\n'));
    QTest::newRow("longest texts") << longest;

    // U+FEFF opening a text is no byte order mark there.
    DecisionRecord unusual;
    // The text opens with U+0000, so nothing may treat it as ended there. It closes with half a
    // surrogate pair, which has no valid UTF-8 form: since the reader refuses bad UTF-8, the
    // writer must give it as an escape.
    unusual.description = QString(QChar(0)) + QStringLiteral("😀\r\n") + QChar(0xd800);
    unusual.pluses = { { QChar(0xfeff) + QStringLiteral("\t\\u0041 𝄞") + QChar(0xfeff),
        QStringLiteral("50"), QStringLiteral("50%") } };
    unusual.plusNumber = QChar(0xfeff);
    QTest::newRow("unusual characters") << unusual;
}

void TestDecisionFile::goodRecordsReadBack()
{
    QFETCH(DecisionRecord, record);
    QVERIFY_READS_AS(writeDecisionFile(record), record);
}

// The layout of the file: files already saved must keep reading as they were written.
void TestDecisionFile::writtenBytes()
{
    DecisionRecord record;
    record.description = QStringLiteral("Переезд\n\"в город\"");
    record.pluses
        = { { QStringLiteral("Работа"), QStringLiteral("существенный"), QStringLiteral("30%") } };
    record.plusNumber = QStringLiteral("5");
    record.comparison = ComparisonItems.last();
    // The comparison is byte for byte: sorted keys, four blanks of indent, an empty list on two
    // lines and a line break at the end. The unset minus number is written as an empty text, since
    // the reader needs the key.
    const QByteArray expected = R"({
    "description": "Переезд\n\"в город\"",
    "format": "weighwise-decision",
    "minuses": [
    ],
    "pluses": [
        {
            "priority": "существенный",
            "probability": "30%",
            "title": "Работа"
        }
    ],
    "step3": {
        "comparison": "\"минус\" на порядок весомее",
        "minusNumber": "",
        "plusNumber": "5"
    },
    "version": 2
}
)";
    QCOMPARE(writeDecisionFile(record), expected);
}

// A file of the first version, as that version wrote it, had no comparison: it opens with the
// middle item (what step 3 then showed), and a "comparison" of its own is no value of that
// version. Saved again, it is written in the current version.
void TestDecisionFile::firstVersionFile_data()
{
    QTest::addColumn<QByteArray>("step3");
    QTest::newRow("as written") << QByteArray(R"("minusNumber": "", "plusNumber": "5")");
    // The comparison given here is the last item and not the middle one, so taking it over from a
    // version 1 file would make the records differ.
    QTest::newRow("with a comparison of its own")
        << QByteArray(R"("comparison": "\"минус\" на порядок весомее", "minusNumber": "",
                         "plusNumber": "5")");
}

void TestDecisionFile::firstVersionFile()
{
    QFETCH(QByteArray, step3);
    const QByteArray bytes = R"({
    "description": "Переезд\n\"в город\"",
    "format": "weighwise-decision",
    "minuses": [
    ],
    "pluses": [
        {
            "priority": "существенный",
            "probability": "30%",
            "title": "Работа"
        }
    ],
    "step3": {)" + step3 + R"(},
    "version": 1
}
)";
    DecisionRecord expected;
    expected.description = QStringLiteral("Переезд\n\"в город\"");
    expected.pluses
        = { { QStringLiteral("Работа"), QStringLiteral("существенный"), QStringLiteral("30%") } };
    expected.plusNumber = QStringLiteral("5");
    QVERIFY_READS_AS(bytes, expected); // with the middle comparison, as `expected` has it
    QVERIFY(writeDecisionFile(expected).contains("\"version\": 2"));
}

// A file not written by the program: any key order and spacing, and keys of its own, which are
// passed over.
void TestDecisionFile::handWrittenFile()
{
    // The version 2.0 equals 2 as a number. "compare", "note" and "savedBy" are unknown keys, and
    // their values are not judged. The comparison given is the one a default record has, which is
    // why `expected` does not set it, and the priority keeps its leading blank.
    const QByteArray bytes = R"({"version": 2.0, "format": "weighwise-decision",
        "step3": {"minusNumber": "2", "compare": 7, "plusNumber": "1",
                  "comparison": "\"плюс\" и \"минус\" имеют одинаковый вес"},
        "pluses": [{"probability": "достоверно", "note": [1, 2], "title": "А", "priority": " 9"}],
        "savedBy": {"name": "another program"}, "minuses": [], "description": ""})";
    DecisionRecord expected;
    expected.pluses
        = { { QStringLiteral("А"), QStringLiteral(" 9"), QStringLiteral("достоверно") } };
    expected.plusNumber = QStringLiteral("1");
    expected.minusNumber = QStringLiteral("2");
    QVERIFY_READS_AS(bytes, expected);
}

// A file of exactly the largest size still reads.
void TestDecisionFile::sizeCap()
{
    DecisionRecord record;
    record.description = QStringLiteral("край");
    QByteArray bytes = writeDecisionFile(record);
    // Blanks after the closing brace are allowed in JSON, so the file grows to the cap without
    // changing its content. One byte more would meet the refusal tried in badFiles.
    bytes.append(MaxDecisionFileSize - bytes.size(), ' ');
    QVERIFY_READS_AS(bytes, record);
}

void TestDecisionFile::largestDecisionReadsBack_data()
{
    QTest::addColumn<QString>("unit"); // one or two UTF-16 units, repeated through every text
    QTest::newRow("control characters, written as escapes") << QStringLiteral("\x01");
    QTest::newRow("U+FEFF, written as an escape") << QString(QChar(0xfeff));
    // Two units but four bytes in UTF-8, so two bytes for a unit. A text cut in the middle of such
    // a pair would not read back equal.
    QTest::newRow("characters outside the BMP") << QStringLiteral("😀");
    QTest::newRow("three-byte characters") << QStringLiteral("ж€");
    // Each of the two needs a backslash before it, so the text doubles in the file.
    QTest::newRow("quotes and backslashes") << QStringLiteral("\"\\");
}

// The largest decision the windows can hold, every text at its longest and made of the
// characters that take the most bytes in the file: the cap is derived from the limits, so its
// file is never refused, and it reads back as it was.
void TestDecisionFile::largestDecisionReadsBack()
{
    QFETCH(QString, unit);
    // Fills the length exactly, also when the unit does not divide it. With a two-unit text and
    // 32767, 16383 repeats give 32766 units and one "x" is added; 10000 takes 5000 repeats and no
    // filling.
    const auto longest = [&unit](qsizetype length) {
        QString text = unit.repeated(length / unit.size());
        return text + QString(length - text.size(), QLatin1Char('x'));
    };
    DecisionRecord record;
    record.description = longest(MaxDescriptionLength);
    // A priority is kept as typed, blanks before the number too.
    const DecisionRow row { longest(MaxDecisionLineLength),
        QString(MaxDecisionLineLength - 1, QLatin1Char(' ')) + QLatin1Char('7'),
        QStringLiteral("100%") };
    for (int i = 0; i < MaxRows; ++i) {
        record.pluses.append(row);
        record.minuses.append(row);
    }
    record.plusNumber = longest(MaxDecisionLineLength);
    record.minusNumber = longest(MaxDecisionLineLength);

    // The cap counts on this bound for a grade's size in UTF-8. A longer word added to either list
    // should fail here, before it makes a large file too big to read.
    for (const QString &word : PriorityGrades + ProbabilityGrades)
        QVERIFY(word.toUtf8().size() <= MaxGradeWordBytes);
    // The check before saving must agree with the reader on the largest record too.
    QCOMPARE(decisionSaveProblem(record), QString());
    const QByteArray bytes = writeDecisionFile(record);
    QVERIFY2(bytes.size() <= MaxDecisionFileSize,
        qPrintable(QStringLiteral("%1 bytes").arg(bytes.size())));
    QVERIFY_READS_AS(bytes, record);
}

// A save refuses what the reader would refuse, in the reader's words.
void TestDecisionFile::saveProblem()
{
    DecisionRecord record;
    record.description = QString(MaxDescriptionLength, QLatin1Char('x'));
    QCOMPARE(decisionSaveProblem(record), QString());
    record.description += QLatin1Char('x');
    const QString problem = decisionSaveProblem(record);
    QCOMPARE(problem, QStringLiteral("описание решения длиннее 10000 символов"));
    // writeDecisionFile still writes a record that decisionSaveProblem refuses. The test needs
    // that to hear the reader's words, but a caller that saves has to ask for the problem first.
    QCOMPARE(readDecisionFile(writeDecisionFile(record)).problem, problem);

    // The description is emptied so that the comparison is the only fault left; otherwise the
    // description would be named first.
    record.description.clear();
    record.comparison = QStringLiteral("весомее");
    QCOMPARE(decisionSaveProblem(record),
        QStringLiteral("сравнение на шаге 3 „весомее“ — не пункт списка сравнений"));
    QCOMPARE(readDecisionFile(writeDecisionFile(record)).problem,
        decisionSaveProblem(record));
}

// Whatever is typed into a row drop-down, what its check leaves there a file holds, and a file
// holds nothing else. The check's rule is the soak's model of it.
void TestDecisionFile::rowTextsAsTheRowChecksLeaveThem()
{
    // The chosen texts cover the edges: list words with a changed letter or blank, signs,
    // hexadecimal forms, both ends of the range, integer overflow, digits of other scripts and
    // control characters.
    QStringList typed = { "одинаковый", "значительный", "достоверно", "высокая", "50 на 50",
        "Высокая", "высокая ", " достоверно", "5", " 5", "   100", "+5", "-0", "007", "$A", "$64",
        "0x10", "X1f", "x64", "$65", "1", "100", "0", "101", "-3", "1,5", "1.5", "5 ", "abc", "",
        "%", "$", "0x", "- 5", "0%", "100%", "101%", "-5%", "-0%", "+7%", " 7%", "007%", "7 %",
        "5%%", "%50", "$10%", "x32%", "2147483648%", "2147483648", "50", "30%", "１５", "٥", "5\n",
        "\t5" };
    // A fixed seed gives the same 300 texts on each run, so a failure comes back.
    QRandomGenerator rng(4711);
    for (int i = 0; i < 300; ++i) {
        // The upper bound is exclusive: no blank or one, then one of the six prefixes.
        QString text = QString(rng.bounded(0, 2), QLatin1Char(' '))
            + QStringList { "", "+", "-", "0", "$", "0x" }.at(rng.bounded(0, 6));
        const int value = rng.bounded(-20, 140);
        // After "$" or "x" the digits must be hexadecimal and without a sign, so -20 after "$"
        // gives "$14". After the other prefixes the number is added as it is, which also makes odd
        // texts such as "--5".
        text += text.endsWith(QLatin1Char('$')) || text.endsWith(QLatin1Char('x'))
            ? QString::number(qAbs(value), 16)
            : IntToStr(value);
        if (rng.bounded(0, 2))
            text += QLatin1Char('%');
        typed << text;
    }

    for (const QString &text : std::as_const(typed)) {
        // Each text is tried in both fields, so priorities with a percent sign and probabilities
        // without one are covered too. The other field holds a good list word, so the text under
        // test is the only possible fault.
        for (const bool priority : { true, false }) {
            const soak::CheckOutcome check = soak::rowCheck(priority, text);
            const QString what = QStringLiteral("%1 „%2“").arg(
                priority ? QLatin1String("priority") : QLatin1String("probability"), text);
            // The text as typed: read back exactly when the check leaves it as it is.
            const DecisionFileResult asTyped = priority
                ? readOneRow(text, ProbabilityGrades.first())
                : readOneRow(PriorityGrades.first(), text);
            // Not being refused is not enough. A probability "030%" passes the check but is left
            // as "30%", so a file holding "030%" must be refused, while one holding "30%" reads.
            const bool kept = !check.refused && check.text == text;
            QVERIFY2(bool(asTyped.record) == kept, qPrintable(what + ": " + asTyped.problem));
            if (!kept) {
                const QString field
                    = priority ? QStringLiteral("приоритет „") : QStringLiteral("вероятность „");
                // The value is expected in full, which works because these texts are shorter than
                // the 40 characters at which a message cuts them.
                QVERIFY2(asTyped.problem.startsWith(
                             QStringLiteral("в списке „плюсов“, пункт 1: ") + field + text),
                    qPrintable(what + ": " + asTyped.problem));
            }
            // What the check leaves always reads.
            const DecisionFileResult checked = priority
                ? readOneRow(check.text, ProbabilityGrades.first())
                : readOneRow(PriorityGrades.first(), check.text);
            // This holds after a refusal as well: whatever text the check then leaves in the row
            // must be one that a file accepts.
            QVERIFY2(checked.record, qPrintable(what + ": " + checked.problem));
        }
    }
}

// The file is a fixed point: what was read writes the same bytes, for any record that reads.
void TestDecisionFile::writeReadWriteGivesTheSameBytes()
{
    constexpr quint32 Seed = 20240611;
    RandomDecisions random(Seed);
    for (int i = 0; i < 400; ++i) {
        const DecisionRecord record = random.next();
        const QByteArray written = writeDecisionFile(record);
        // Writing the same record twice must give the same bytes, or the comparison after the read
        // below would prove nothing.
        QCOMPARE(writeDecisionFile(record), written);
        const DecisionFileResult result = readDecisionFile(written);
        // Seed and number together lead back to the record: the generator started with this seed
        // gives it again after `i` earlier ones.
        const QString where = QStringLiteral("seed %1, record %2: ").arg(Seed).arg(i);
        QVERIFY2(result.record, qPrintable(where + result.problem));
        QVERIFY2(*result.record == record, qPrintable(where + "read back differently"));
        // Equal records alone would not show a difference that the comparison of records passes
        // over, so the bytes are compared too.
        QVERIFY2(writeDecisionFile(*result.record) == written,
            qPrintable(where + "written differently"));
    }
}

// The class with Q_OBJECT is declared in this source file, so the output of moc has to be included
// below it.
WW_TEST_MAIN(TestDecisionFile)
#include "tst_decisionfile.moc"
