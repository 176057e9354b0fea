/*
 * Turns a decision record into indented JSON bytes and turns such bytes back into a record,
 * refusing whatever a window could not hold. Reading goes one way: size, JSON syntax, format and
 * version, an upgrade of the older layout, then the description, both lists and step 3. The
 * reading steps share one problem text, and a step that returns false stops the steps after it, so
 * the text describes the first fault. Writer and reader share the keys, and the check made before
 * a save words its refusals as the reader does.
 */
#include "decisionfile.h"

#include "bicalc.h"
#include "platform/convert.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>

#include <cmath>

namespace {

// Compared exactly, case included. The constants from here down are initialised in the order they
// stand, and the field tables below copy the keys, so a key has to stay above the table that uses
// it.
const QString FormatName = QStringLiteral("weighwise-decision");

// The keys, in one place for the writer and the reader.
const QString FormatKey = QStringLiteral("format");
// Changing the text of a key changes the file layout: files already saved lack the new key and are
// refused as incomplete, unless upgradeDecisionFile moves the old value over.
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

// Rows go in as they are, in list order, with no check of the grades; the position in the array is
// the only record of a row's place.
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

// What a problem says about one text value: its name, and the sentence for its absence.
struct TextField
{
    QString key;
    QString name; // "приоритет"
    // Kept beside the name because the noun changes its ending after "нет", so the sentence cannot
    // be put together from the name.
    QString missing; // "нет приоритета"
};

const TextField TitleField { TitleKey, QStringLiteral("название"), QStringLiteral("нет названия") };
const TextField PriorityField { PriorityKey, QStringLiteral("приоритет"),
    QStringLiteral("нет приоритета") };
const TextField ProbabilityField { ProbabilityKey, QStringLiteral("вероятность"),
    QStringLiteral("нет вероятности") };
const TextField DescriptionField { DescriptionKey, QStringLiteral("описание решения"),
    QStringLiteral("нет описания решения") };
const TextField PlusNumberField { PlusNumberKey,
    QStringLiteral("численный показатель плюса на шаге 3"),
    QStringLiteral("нет численного показателя плюса на шаге 3") };
const TextField ComparisonField { ComparisonKey, QStringLiteral("сравнение на шаге 3"),
    QStringLiteral("нет сравнения на шаге 3") };
const TextField MinusNumberField { MinusNumberKey,
    QStringLiteral("численный показатель минуса на шаге 3"),
    QStringLiteral("нет численного показателя минуса на шаге 3") };

struct ListField
{
    QString key;
    // Stands before the name here, while TextField has the name first. The initialisers below go
    // by position and all members are strings, so a swapped pair would compile and only garble the
    // messages.
    QString missing; // "нет списка „плюсов“"
    QString name; // "список „плюсов“"
    // Opens the problems that lie inside the list: too many rows, or a fault in one of them.
    QString in; // "в списке „плюсов“"
};

const ListField PlusList { PlusesKey, QStringLiteral("нет списка „плюсов“"),
    QStringLiteral("список „плюсов“"), QStringLiteral("в списке „плюсов“") };
const ListField MinusList { MinusesKey, QStringLiteral("нет списка „минусов“"),
    QStringLiteral("список „минусов“"), QStringLiteral("в списке „минусов“") };

// Starts with a blank and a dash since it is appended to a field's name: "приоритет — не строка в
// кавычках".
const QString NotString = QStringLiteral(" — не строка в кавычках");
const QString NotObject = QStringLiteral(" — не объект JSON");
const QString NotDecisionFile = QStringLiteral("это не файл решения");

// Why the JSON parser gave up, in the program's language whatever translation Qt has.
QString parseErrorText(QJsonParseError::ParseError error)
{
    // There is no default label: a code not listed here, like NoError, leaves the switch and gets
    // the general text at the end.
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return QStringLiteral("объект не закрыт");
    case QJsonParseError::MissingNameSeparator:
        return QStringLiteral("нет двоеточия после имени");
    case QJsonParseError::UnterminatedArray:
        return QStringLiteral("массив не закрыт");
    case QJsonParseError::MissingValueSeparator:
        return QStringLiteral("нет запятой между значениями");
    case QJsonParseError::IllegalValue:
        return QStringLiteral("недопустимое значение");
    case QJsonParseError::TerminationByNumber:
        return QStringLiteral("текст обрывается на числе");
    case QJsonParseError::IllegalNumber:
        return QStringLiteral("недопустимое число");
    case QJsonParseError::IllegalEscapeSequence:
        return QStringLiteral("недопустимая последовательность после „\\“");
    case QJsonParseError::IllegalUTF8String:
        return QStringLiteral("недопустимые байты UTF-8");
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("строка не закрыта");
    case QJsonParseError::MissingObject:
        return QStringLiteral("нет объекта");
    case QJsonParseError::DeepNesting:
        return QStringLiteral("слишком глубокая вложенность");
    case QJsonParseError::DocumentTooLarge:
        return QStringLiteral("слишком большой документ");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral("лишнее после конца данных");
    case QJsonParseError::NoError:
        break;
    }
    return QStringLiteral("ошибка разбора");
}

// A value as a problem quotes it: long texts cut short (never inside a surrogate pair).
QString quotedShort(const QString &text)
{
    constexpr qsizetype Shown = 40;
    if (text.size() <= Shown)
        return u'„' + text + u'“';
    // With 41 or more units, 40 are kept. If the 40th is the first half of a surrogate pair, only
    // 39 are, so the quoted text does not end in half a character.
    qsizetype cut = Shown;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return u'„' + text.left(cut) + QStringLiteral("…“");
}

QString tooLong(const TextField &field, qsizetype longest)
{
    // The limit counts UTF-16 units, so a character outside the basic plane counts as two. The
    // conversion to int loses nothing for the limits passed here, 10000 and 32767.
    return field.name + QStringLiteral(" длиннее %1 символов").arg(IntToStr(int(longest)));
}

// Brings a file of an older version up to the current layout, one version at a time, so that the
// reader knows only the current one. Adding a value to the file adds a step here (see README,
// "Adding a value to the decision file"). What a step cannot mend is left as it is, for the
// reader to name.
void upgradeDecisionFile(QJsonObject &top, int version)
{
    // Each step tests for versions below its own, so steps added later in ascending order would
    // all run, one after another, on the oldest file.
    if (version < 2) {
        // Version 1 kept no comparison: walking such a decision again, step 3 showed the middle
        // item. A "comparison" a version-1 file holds was no key of that version.
        auto step3 = top.find(Step3Key);
        // A missing step 3, or one that is not an object, passes through untouched, and readStep3
        // then reports it.
        if (step3 != top.end() && step3->isObject()) {
            QJsonObject values = step3->toObject();
            // insert replaces a value already under the key. The change is made in a copy, which
            // the next line has to store back into the file's object.
            values.insert(ComparisonKey, ComparisonItems.at(SameWeightItem));
            *step3 = values;
        }
    }
}

// Reads the file in reading order; the first fault met ends the reading with its problem.
class Reader
{
public:
    // Empty until a step fails. readList puts the row's place in front of what readRow left here,
    // so a failing step must set it before returning false.
    QString problem;

    // Tells an absent key from a value of the wrong type. An empty string is accepted, and so is a
    // text of exactly the longest length. A text that is too long has already been stored in the
    // output when the call fails, so the output counts only after true.
    bool readText(
        const QJsonObject &object, const TextField &field, qsizetype longest, QString &text)
    {
        const auto found = object.constFind(field.key);
        if (found == object.constEnd())
            return fail(field.missing);
        if (!found->isString())
            return fail(field.name + NotString);
        text = found->toString();
        return text.size() <= longest || fail(tooLong(field, longest));
    }

    bool readRow(const QJsonValue &value, DecisionRow &row)
    {
        // Worded without NotObject's dash, because readList puts the place and a colon in front:
        // "в списке „плюсов“, пункт 3: не объект JSON".
        if (!value.isObject())
            return fail(QStringLiteral("не объект JSON"));
        const QJsonObject object = value.toObject();
        if (!readText(object, TitleField, MaxDecisionLineLength, row.title)
            || !readText(object, PriorityField, MaxDecisionLineLength, row.priority))
            return false;
        // Checked before the probability is even looked up, so a row with both grades wrong is
        // reported for its priority.
        if (!isRowPriority(row.priority)) {
            return fail(QStringLiteral("приоритет ") + quotedShort(row.priority)
                + QStringLiteral(" — не слово списка и не целое число от 1 до 100"));
        }
        if (!readText(object, ProbabilityField, MaxDecisionLineLength, row.probability))
            return false;
        if (!isRowProbability(row.probability)) {
            return fail(QStringLiteral("вероятность ") + quotedShort(row.probability)
                + QStringLiteral(" — не слово списка и не целое число от 0 до 100 со "
                                 "знаком „%“, как „30%“"));
        }
        return true;
    }

    bool readList(const QJsonObject &top, const ListField &list, QList<DecisionRow> &rows)
    {
        const auto found = top.constFind(list.key);
        if (found == top.constEnd())
            return fail(list.missing);
        if (!found->isArray())
            return fail(list.name + QStringLiteral(" — не массив JSON"));
        const QJsonArray array = found->toArray();
        // Counted before any row is read, so an overlong list is refused for its length even if
        // its first row is faulty too. An empty array is valid and gives a list without rows.
        if (array.size() > MaxRows) {
            return fail(
                list.in + QStringLiteral(" больше %1 пунктов").arg(IntToStr(MaxRows)));
        }
        rows.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i) {
            DecisionRow row;
            if (!readRow(array.at(i), row)) {
                // Rows are numbered from 1 for the user: a missing priority at index 2 becomes "в
                // списке „плюсов“, пункт 3: нет приоритета".
                problem = list.in + QStringLiteral(", пункт ") + IntToStr(int(i + 1))
                    + QStringLiteral(": ") + problem;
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
            return fail(QStringLiteral("нет численных показателей шага 3"));
        if (!found->isObject())
            return fail(QStringLiteral("численные показатели шага 3") + NotObject);
        const QJsonObject step3 = found->toObject();
        if (!readText(step3, ComparisonField, MaxDecisionLineLength, record.comparison))
            return false;
        // loadDecisionRecord looks this text up in ComparisonItems and hands its index to step 3;
        // the exact match required here keeps that index from being -1.
        if (!ComparisonItems.contains(record.comparison)) {
            return fail(QStringLiteral("сравнение на шаге 3 ") + quotedShort(record.comparison)
                + QStringLiteral(" — не пункт списка сравнений"));
        }
        // The two numbers stay free text: nothing checks that they are numeric, and empty ones
        // pass.
        return readText(step3, PlusNumberField, MaxDecisionLineLength, record.plusNumber)
            && readText(step3, MinusNumberField, MaxDecisionLineLength, record.minusNumber);
    }

    // The file's version, when it is one this program reads.
    bool readIdentity(const QJsonObject &top, int &version)
    {
        // A missing key yields an undefined value, which is not a string, so no format and a
        // foreign format give the same answer.
        const QJsonValue format = top.value(FormatKey);
        if (!format.isString() || format.toString() != FormatName)
            return fail(NotDecisionFile);
        const auto found = top.constFind(VersionKey);
        if (found == top.constEnd())
            return fail(QStringLiteral("не указана версия файла"));
        if (!found->isDouble())
            return fail(QStringLiteral("версия файла указана не числом"));
        // Kept as a double until the range is known: a huge version such as 1e300 can be compared
        // and quoted, while converting it to int first would be undefined.
        const double number = found->toDouble();
        // Only whole numbers count as newer: with the current version at 2, a 3 gets the advice to
        // update, while 2.5 falls through to the unsupported message below, as do 0 and 1.5.
        if (number > DecisionFileVersion && number == std::floor(number)) {
            return fail(QStringLiteral("файл создан более новой версией программы (версия файла "
                                       "%1); откройте его в ней или обновите Weighwise")
                            .arg(QString::number(number, 'g', QLocale::FloatingPointShortest)));
        }
        if (number < 1 || number > DecisionFileVersion || number != std::floor(number)) {
            return fail(QStringLiteral("версия файла %1 не поддерживается")
                            .arg(QString::number(number, 'g', QLocale::FloatingPointShortest)));
        }
        version = int(number);
        return true;
    }

    bool readRecord(const QByteArray &bytes, DecisionRecord &record)
    {
        // Each test guards the next: an empty file gets its own message instead of a parser error,
        // and an oversized one is turned away before the parser spends time and memory on it.
        if (bytes.isEmpty())
            return fail(QStringLiteral("файл пуст"));
        if (bytes.size() > MaxDecisionFileSize)
            return fail(QStringLiteral("файл слишком большой"));
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError)
            return fail(NotDecisionFile + QStringLiteral(": ") + parseErrorText(error.error));
        if (!document.isObject())
            return fail(NotDecisionFile + QStringLiteral(": содержимое") + NotObject);
        QJsonObject top = document.object();
        int version = 0;
        // The identity comes before the upgrade, which needs a known version, and before the
        // contents, so a newer file is named as newer rather than blamed for a value this program
        // does not know.
        if (!readIdentity(top, version))
            return false;
        upgradeDecisionFile(top, version);
        // The && chain stops at the first false, which keeps a later step from overwriting the
        // problem; its order is the order in which faults are reported.
        return readText(top, DescriptionField, MaxDescriptionLength, record.description)
            && readList(top, PlusList, record.pluses) && readList(top, MinusList, record.minuses)
            && readStep3(top, record);
    }

private:
    // Returns false so that a check can set the problem and give up in one return statement.
    bool fail(const QString &text)
    {
        problem = text;
        return false;
    }
};

} // namespace

// Checks nothing itself: a save asks decisionSaveProblem first, since an overlong description
// would be written here without complaint and refused on opening.
QByteArray writeDecisionFile(const DecisionRecord &record)
{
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

// Looks at the description and the comparison only, in the reader's order. The rows are taken as
// already checked, which saveDecision does through checkRowsBeforeSave; a grade the reader would
// refuse is not noticed here.
QString decisionSaveProblem(const DecisionRecord &record)
{
    if (record.description.size() > MaxDescriptionLength)
        return tooLong(DescriptionField, MaxDescriptionLength);
    if (!ComparisonItems.contains(record.comparison))
        return QStringLiteral("сравнение на шаге 3 ") + quotedShort(record.comparison)
            + QStringLiteral(" — не пункт списка сравнений");
    return {};
}

DecisionFileResult readDecisionFile(const QByteArray &bytes)
{
    Reader reader;
    DecisionRecord record;
    // The record may be half filled when reading fails; it is dropped here, so a caller gets a
    // complete decision or none.
    if (!reader.readRecord(bytes, record))
        return { std::nullopt, reader.problem };
    return { std::move(record), {} };
}
