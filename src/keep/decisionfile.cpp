/*
 * Turns a decision record into indented JSON bytes and reads such bytes back, checking the values
 * on the way. A read goes through fixed stages: size, JSON parsing, format and version, upgrade of
 * an older layout, and then the description, the two lists and step 3. The Reader's methods report
 * failure as false and leave the sentence in its problem field, so the chain stops at the first
 * fault and that sentence becomes the result. The key constants tie writer and reader together,
 * while the TextField and ListField tables pair a key with the sentences for its faults. The check
 * before a save borrows the same sentences without building any bytes.
 */
#include "decisionfile.h"

#include "bicalc.h"
#include "platform/convert.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>

#include <cmath>

namespace {

// Compared letter for letter in readIdentity, so a changed spelling would make the files already
// saved unreadable.
const QString FormatName = QStringLiteral("weighwise-decision");

// The keys, in one place for the writer and the reader.
const QString FormatKey = QStringLiteral("format");
const QString VersionKey = QStringLiteral("version");
const QString DescriptionKey = QStringLiteral("description");
const QString PlusesKey = QStringLiteral("pluses");
const QString MinusesKey = QStringLiteral("minuses");
const QString TitleKey = QStringLiteral("title");
const QString PriorityKey = QStringLiteral("priority");
const QString ProbabilityKey = QStringLiteral("probability");
const QString Step3Key = QStringLiteral("step3");
const QString PlusNumberKey = QStringLiteral("plusNumber");
const QString MinusNumberKey = QStringLiteral("minusNumber");
const QString ComparisonKey = QStringLiteral("comparison");

// The array's order is the row order, top row first, and nothing else in the file records a row's
// position.
QJsonArray rowsArray(const QList<DecisionRow> &rows)
{
    QJsonArray array;
    for (const DecisionRow &row : rows) {
        array.append(QJsonObject { { TitleKey, row.title }, { PriorityKey, row.priority },
            { ProbabilityKey, row.probability } });
    }
    return array;
}

// ---- reading ---------------------------------------------------------------------------------

// A problem's sentence in the interface's language; one that counts, with its count.
QString problemText(const char *source)
{
    // The source is a variable here, which Qt's string extraction cannot follow. The literals are
    // therefore marked with QT_TRANSLATE_NOOP in the tables below, under the same "DecisionFile"
    // context; with a different context the lookup would miss and give back the source text.
    return QCoreApplication::translate("DecisionFile", source);
}
QString countedProblemText(const char *source, qsizetype count)
{
    // The count replaces %n and also selects the plural form in the translation. It is a limit,
    // not the size found: a title of 40000 units is reported as longer than 32767. The limits
    // passed here all fit an int.
    return QCoreApplication::translate("DecisionFile", source, nullptr, int(count));
}

// The sentences a problem says about one text value: its absence, a value of another type, and
// a text that is too long.
struct TextField
{
    QString key;
    const char *missing; // "нет приоритета"
    const char *notString; // "приоритет — не строка в кавычках"
    const char *tooLong; // "приоритет длиннее %n символов"
};

// Copies TitleKey while the program's statics are being set up, which runs from top to bottom
// within one source file. The key constants must stay above these tables, or the tables would copy
// strings not yet constructed.
const TextField TitleField { TitleKey, QT_TRANSLATE_NOOP("DecisionFile", "нет названия"),
    QT_TRANSLATE_NOOP("DecisionFile", "название — не строка в кавычках"),
    QT_TRANSLATE_N_NOOP("DecisionFile", "название длиннее %n символов") };
const TextField PriorityField { PriorityKey, QT_TRANSLATE_NOOP("DecisionFile", "нет приоритета"),
    QT_TRANSLATE_NOOP("DecisionFile", "приоритет — не строка в кавычках"),
    QT_TRANSLATE_N_NOOP("DecisionFile", "приоритет длиннее %n символов") };
const TextField ProbabilityField { ProbabilityKey,
    QT_TRANSLATE_NOOP("DecisionFile", "нет вероятности"),
    QT_TRANSLATE_NOOP("DecisionFile", "вероятность — не строка в кавычках"),
    QT_TRANSLATE_N_NOOP("DecisionFile", "вероятность длиннее %n символов") };
const TextField DescriptionField { DescriptionKey,
    QT_TRANSLATE_NOOP("DecisionFile", "нет описания решения"),
    QT_TRANSLATE_NOOP("DecisionFile", "описание решения — не строка в кавычках"),
    QT_TRANSLATE_N_NOOP("DecisionFile", "описание решения длиннее %n символов") };
// The sentence names step 3 itself because nothing is put in front of it later, unlike a row's
// sentences, which readList places after the list's name and the row's number.
const TextField PlusNumberField {
    PlusNumberKey, QT_TRANSLATE_NOOP("DecisionFile", "нет численного показателя плюса на шаге 3"),
    QT_TRANSLATE_NOOP(
        "DecisionFile", "численный показатель плюса на шаге 3 — не строка в кавычках"),
    QT_TRANSLATE_N_NOOP("DecisionFile", "численный показатель плюса на шаге 3 длиннее %n символов")
};
const TextField ComparisonField { ComparisonKey,
    QT_TRANSLATE_NOOP("DecisionFile", "нет сравнения на шаге 3"),
    QT_TRANSLATE_NOOP("DecisionFile", "сравнение на шаге 3 — не строка в кавычках"),
    QT_TRANSLATE_N_NOOP("DecisionFile", "сравнение на шаге 3 длиннее %n символов") };
const TextField MinusNumberField {
    MinusNumberKey, QT_TRANSLATE_NOOP("DecisionFile", "нет численного показателя минуса на шаге 3"),
    QT_TRANSLATE_NOOP(
        "DecisionFile", "численный показатель минуса на шаге 3 — не строка в кавычках"),
    QT_TRANSLATE_N_NOOP("DecisionFile", "численный показатель минуса на шаге 3 длиннее %n символов")
};

// The sentences a problem says about a list, each naming the list in its own words.
struct ListField
{
    QString key;
    const char *missing; // "нет списка „плюсов“"
    const char *notArray; // "список „плюсов“ — не массив JSON"
    const char *tooMany; // "в списке „плюсов“ больше %n пунктов"
    const char *inRow; // "в списке „плюсов“, пункт %1: %2", %2 the row's problem
};

// %1 and %2 in the last sentence are filled by readList, so a translation has to keep both, though
// it may change their order.
const ListField PlusList { PlusesKey, QT_TRANSLATE_NOOP("DecisionFile", "нет списка „плюсов“"),
    QT_TRANSLATE_NOOP("DecisionFile", "список „плюсов“ — не массив JSON"),
    QT_TRANSLATE_N_NOOP("DecisionFile", "в списке „плюсов“ больше %n пунктов"),
    QT_TRANSLATE_NOOP("DecisionFile", "в списке „плюсов“, пункт %1: %2") };
const ListField MinusList { MinusesKey, QT_TRANSLATE_NOOP("DecisionFile", "нет списка „минусов“"),
    QT_TRANSLATE_NOOP("DecisionFile", "список „минусов“ — не массив JSON"),
    QT_TRANSLATE_N_NOOP("DecisionFile", "в списке „минусов“ больше %n пунктов"),
    QT_TRANSLATE_NOOP("DecisionFile", "в списке „минусов“, пункт %1: %2") };

QString notDecisionFile()
{
    return QCoreApplication::translate("DecisionFile", "это не файл решения");
}

// Why the JSON parser gave up, in the interface's language whatever translation Qt has.
QString parseErrorText(QJsonParseError::ParseError error)
{
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // out a new parser error. A value without a case of its own still gets the general sentence
    // after the switch.
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return QCoreApplication::translate("DecisionFile", "объект не закрыт");
    case QJsonParseError::MissingNameSeparator:
        return QCoreApplication::translate("DecisionFile", "нет двоеточия после имени");
    case QJsonParseError::UnterminatedArray:
        return QCoreApplication::translate("DecisionFile", "массив не закрыт");
    case QJsonParseError::MissingValueSeparator:
        return QCoreApplication::translate("DecisionFile", "нет запятой между значениями");
    case QJsonParseError::IllegalValue:
        return QCoreApplication::translate("DecisionFile", "недопустимое значение");
    case QJsonParseError::TerminationByNumber:
        return QCoreApplication::translate("DecisionFile", "текст обрывается на числе");
    case QJsonParseError::IllegalNumber:
        return QCoreApplication::translate("DecisionFile", "недопустимое число");
    case QJsonParseError::IllegalEscapeSequence:
        return QCoreApplication::translate(
            "DecisionFile", "недопустимая последовательность после „\\“");
    case QJsonParseError::IllegalUTF8String:
        return QCoreApplication::translate("DecisionFile", "недопустимые байты UTF-8");
    case QJsonParseError::UnterminatedString:
        return QCoreApplication::translate("DecisionFile", "строка не закрыта");
    case QJsonParseError::MissingObject:
        return QCoreApplication::translate("DecisionFile", "нет объекта");
    case QJsonParseError::DeepNesting:
        return QCoreApplication::translate("DecisionFile", "слишком глубокая вложенность");
    case QJsonParseError::DocumentTooLarge:
        return QCoreApplication::translate("DecisionFile", "слишком большой документ");
    case QJsonParseError::GarbageAtEnd:
        return QCoreApplication::translate("DecisionFile", "лишнее после конца данных");
    case QJsonParseError::NoError:
        break;
    }
    return QCoreApplication::translate("DecisionFile", "ошибка разбора");
}

// A value as a problem quotes it (the sentence puts the quotation marks round it): long texts cut
// short, never inside a surrogate pair.
QString shortened(const QString &text)
{
    // Counted in UTF-16 units: a text of 40 comes back whole, one of 41 as its first 40 and an
    // ellipsis.
    constexpr qsizetype Shown = 40;
    if (text.size() <= Shown)
        return text;
    // If unit 39 is a high surrogate, its other half is unit 40 and would be cut off, so the cut
    // moves back to 39 and drops the whole character.
    qsizetype cut = Shown;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

// Used by the reader and by decisionSaveProblem, so a refused save and a refused open word the
// same fault alike.
QString tooLong(const TextField &field, qsizetype longest)
{
    return countedProblemText(field.tooLong, longest);
}

QString notComparisonItem(const QString &comparison)
{
    return QCoreApplication::translate(
        "DecisionFile", "сравнение на шаге 3 „%1“ — не пункт списка сравнений")
        .arg(shortened(comparison));
}

// Brings a file of an older version up to the current layout, one version at a time, so that the
// reader knows only the current one. Adding a value to the file adds a step here (see
// docs/development.md, "Adding a value to the decision file"). What a step cannot mend is left
// as it is, for the reader to name.
void upgradeDecisionFile(QJsonObject &top, int version)
{
    // Steps test for "older than", not for one exact version. A later step for version 3 would
    // follow this one with its own test, and a version 1 file would then pass through both in
    // turn. A file already at version 2 skips this step.
    if (version < 2) {
        // Version 1 kept no comparison: walking such a decision again, step 3 showed the middle
        // item. A "comparison" a version-1 file holds was no key of that version.
        auto step3 = top.find(Step3Key);
        // A step3 that is absent or not an object is left alone; readStep3 then refuses it with
        // its own sentence.
        if (step3 != top.end() && step3->isObject()) {
            // toObject gives a copy, so the changed object has to be stored back through the
            // iterator; without that, top would stay as it was. The insert replaces any comparison
            // already there.
            QJsonObject values = step3->toObject();
            values.insert(ComparisonKey, ComparisonItems.at(SameWeightItem));
            *step3 = values;
        }
    }
}

// Reads the file in reading order; the first fault met ends the reading with its problem.
class Reader
{
public:
    // Meaningful only after a read method has returned false. While a row's fault travels up,
    // readList rewrites it with the row's position.
    QString problem;

    // The text is stored before its length is tested, so a false return can leave an overlong text
    // in the output. Callers must give up the record on failure, as readDecisionFile does.
    bool readText(
        const QJsonObject &object, const TextField &field, qsizetype longest, QString &text)
    {
        const auto found = object.constFind(field.key);
        if (found == object.constEnd())
            return fail(problemText(field.missing));
        // JSON numbers are not converted: a priority of "7" in quotes passes, a bare 7 is refused.
        if (!found->isString())
            return fail(problemText(field.notString));
        text = found->toString();
        // The limit itself is allowed: with a limit of 10000, a text of 10000 units passes and one
        // of 10001 fails.
        return text.size() <= longest || fail(tooLong(field, longest));
    }

    // The priority is judged before the probability is even looked up. A row with a bad priority
    // and no probability is therefore reported for its priority, which keeps to the promised
    // reading order.
    bool readRow(const QJsonValue &value, DecisionRow &row)
    {
        if (!value.isObject())
            return fail(QCoreApplication::translate("DecisionFile", "не объект JSON"));
        const QJsonObject object = value.toObject();
        if (!readText(object, TitleField, MaxDecisionLineLength, row.title)
            || !readText(object, PriorityField, MaxDecisionLineLength, row.priority))
            return false;
        // Checked after the length, and the refused text is shortened for the message, since it
        // may still be up to 32767 units long.
        if (!isRowPriority(row.priority)) {
            return fail(QCoreApplication::translate(
                "DecisionFile", "приоритет „%1“ — не слово списка и не целое число от 1 до 100")
                            .arg(shortened(row.priority)));
        }
        if (!readText(object, ProbabilityField, MaxDecisionLineLength, row.probability))
            return false;
        if (!isRowProbability(row.probability)) {
            return fail(QCoreApplication::translate("DecisionFile",
                "вероятность „%1“ — не слово списка и не целое число от 0 до 100 со знаком „%“, "
                "как „30%“")
                            .arg(shortened(row.probability)));
        }
        return true;
    }

    // Rows are appended as they pass, so a fault in the third row leaves two in the output list;
    // the caller drops them with the record.
    bool readList(const QJsonObject &top, const ListField &list, QList<DecisionRow> &rows)
    {
        const auto found = top.constFind(list.key);
        if (found == top.constEnd())
            return fail(problemText(list.missing));
        if (!found->isArray())
            return fail(problemText(list.notArray));
        const QJsonArray array = found->toArray();
        // Tested before any row is read, so a list that is too long is reported as such even when
        // its first row is also faulty. Exactly MaxRows rows are accepted.
        if (array.size() > MaxRows)
            return fail(countedProblemText(list.tooMany, MaxRows));
        rows.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i) {
            DecisionRow row;
            if (!readRow(array.at(i), row)) {
                // Rows count from 1 for the user: index 0 without a title gives "пункт 1: нет
                // названия". Both values go into a single arg call, which replaces the markers in
                // one pass. With two chained calls, a "%2" inside a quoted value could be taken
                // for a marker.
                problem = problemText(list.inRow).arg(IntToStr(int(i + 1)), problem);
                return false;
            }
            rows.append(row);
        }
        return true;
    }

    bool readStep3(const QJsonObject &top, DecisionRecord &record)
    {
        const auto found = top.constFind(Step3Key);
        if (found == top.constEnd())
            return fail(
                QCoreApplication::translate("DecisionFile", "нет численных показателей шага 3"));
        if (!found->isObject()) {
            return fail(QCoreApplication::translate(
                "DecisionFile", "численные показатели шага 3 — не объект JSON"));
        }
        const QJsonObject step3 = found->toObject();
        if (!readText(step3, ComparisonField, MaxDecisionLineLength, record.comparison))
            return false;
        // An exact match with an item's text is needed, because the record keeps the comparison as
        // text and not as an index.
        if (!ComparisonItems.contains(record.comparison))
            return fail(notComparisonItem(record.comparison));
        // The two numbers are kept as typed: only their type and length are checked, so an empty
        // text or one that is no number is accepted.
        return readText(step3, PlusNumberField, MaxDecisionLineLength, record.plusNumber)
            && readText(step3, MinusNumberField, MaxDecisionLineLength, record.minusNumber);
    }

    // The file's version, when it is one this program reads.
    bool readIdentity(const QJsonObject &top, int &version)
    {
        // value() yields an undefined value for an absent key, which is not a string, so a missing
        // format and a foreign one end in the same sentence.
        const QJsonValue format = top.value(FormatKey);
        if (!format.isString() || format.toString() != FormatName)
            return fail(notDecisionFile());
        const auto found = top.constFind(VersionKey);
        if (found == top.constEnd())
            return fail(QCoreApplication::translate("DecisionFile", "не указана версия файла"));
        // JSON has one number type, which Qt reports as double, so 2 passes this test and "2" in
        // quotes does not.
        if (!found->isDouble())
            return fail(
                QCoreApplication::translate("DecisionFile", "версия файла указана не числом"));
        const double number = found->toDouble();
        // Only a whole number above the current version counts as a newer program's file. With the
        // current version at 2, a 3 gets the advice to update, while 2.5 falls through to the next
        // test and is called unsupported, as are 0, -1 and 1.5.
        if (number > DecisionFileVersion && number == std::floor(number)) {
            // The number is printed from the double in its shortest form, so 3 shows as "3", and a
            // value far beyond int's range can still be named.
            return fail(QCoreApplication::translate("DecisionFile",
                "файл создан более новой версией программы (версия файла %1); откройте его в ней "
                "или обновите Weighwise")
                            .arg(QString::number(number, 'g', QLocale::FloatingPointShortest)));
        }
        if (number < 1 || number > DecisionFileVersion || number != std::floor(number)) {
            return fail(
                QCoreApplication::translate("DecisionFile", "версия файла %1 не поддерживается")
                    .arg(QString::number(number, 'g', QLocale::FloatingPointShortest)));
        }
        // Both tests above have left a whole number from 1 to DecisionFileVersion, so the
        // conversion loses nothing.
        version = int(number);
        return true;
    }

    // On failure the record may be partly filled: values read before the fault stay in it.
    bool readRecord(const QByteArray &bytes, DecisionRecord &record, const DecisionLimits &limits)
    {
        if (bytes.isEmpty())
            return fail(QCoreApplication::translate("DecisionFile", "файл пуст"));
        // Comes before parsing, so the parser never gets more bytes than the limit allows.
        if (bytes.size() > limits.fileSize)
            return fail(QCoreApplication::translate("DecisionFile", "файл слишком большой"));
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError)
            return fail(QCoreApplication::translate("DecisionFile", "это не файл решения: %1")
                            .arg(parseErrorText(error.error)));
        // Valid JSON may also be an array at the top, such as [], which parses without error and
        // is turned away here.
        if (!document.isObject()) {
            return fail(QCoreApplication::translate(
                "DecisionFile", "это не файл решения: содержимое — не объект JSON"));
        }
        // A modifiable copy, because the upgrade edits it in place.
        QJsonObject top = document.object();
        int version = 0;
        if (!readIdentity(top, version))
            return false;
        // Has to stand between the version check and the reading of values. Without it, a version
        // 1 file would be refused for having no comparison.
        upgradeDecisionFile(top, version);
        // The && chain sets the reading order and stops at the first false, so a later fault
        // cannot overwrite the problem already found.
        return readText(top, DescriptionField, limits.description, record.description)
            && readList(top, PlusList, record.pluses) && readList(top, MinusList, record.minuses)
            && readStep3(top, record);
    }

private:
    // Returns false so that a check can record its sentence and leave its method in one return
    // statement.
    bool fail(const QString &text)
    {
        problem = text;
        return false;
    }
};

} // namespace

// Checks nothing: a caller that needs the file to open again asks decisionSaveProblem first.
QByteArray writeDecisionFile(const DecisionRecord &record)
{
    // QJsonObject sorts its keys, so the order of the entries here has no effect on the bytes.
    const QJsonObject top {
        { FormatKey, FormatName },
        { VersionKey, DecisionFileVersion },
        { DescriptionKey, record.description },
        { PlusesKey, rowsArray(record.pluses) },
        { MinusesKey, rowsArray(record.minuses) },
        { Step3Key,
            QJsonObject { { ComparisonKey, record.comparison }, { PlusNumberKey, record.plusNumber },
                { MinusNumberKey, record.minusNumber } } },
    };
    QByteArray bytes = QJsonDocument(top).toJson(QJsonDocument::Indented);
    // Qt's reader drops a U+FEFF that opens a string, taking it for a byte order mark, so the
    // character is written as an escape, which reads back. Its UTF-8 bytes can only stand inside
    // a string value here: every key is ASCII.
    bytes.replace("\xEF\xBB\xBF", "\\ufeff");
    return bytes;
}

// Tests the description before the comparison, as the reader does, so a record with both faults
// gets the same sentence from either. The rows and the two numbers are not examined, and
// limits.fileSize is not consulted.
QString decisionSaveProblem(const DecisionRecord &record, const DecisionLimits &limits)
{
    if (record.description.size() > limits.description)
        return tooLong(DescriptionField, limits.description);
    if (!ComparisonItems.contains(record.comparison))
        return notComparisonItem(record.comparison);
    return {};
}

DecisionFileResult readDecisionFile(const QByteArray &bytes, const DecisionLimits &limits)
{
    Reader reader;
    DecisionRecord record;
    // A partly filled record is dropped here, so the result holds either a complete record or a
    // problem.
    if (!reader.readRecord(bytes, record, limits))
        return { std::nullopt, reader.problem };
    return { std::move(record), {} };
}
