// Random decisions as a decision file may hold them: descriptions and titles of words, markup,
// quotes, line breaks, control characters and characters from all over Unicode; rows up to the
// full list, with list words and typed values in every form the row checks keep.
#pragma once

#include "bicalc.h"
#include "keep/decisionfile.h"
#include "platform/convert.h"

#include <QRandomGenerator>
#include <QStringList>

class RandomDecisions
{
public:
    explicit RandomDecisions(quint32 seed)
        : m_rng(seed)
    {
    }

    DecisionRecord next()
    {
        DecisionRecord record;
        record.description = text(rnd(0, 8));
        record.pluses = rows();
        record.minuses = rows();
        record.plusNumber = text(rnd(0, 2));
        record.minusNumber = text(rnd(0, 2));
        record.comparison = oneOf(ComparisonItems);
        return record;
    }

private:
    int rnd(int lo, int hi) { return m_rng.bounded(lo, hi + 1); }
    QString oneOf(const QStringList &list) { return list.at(rnd(0, int(list.size()) - 1)); }

    QList<DecisionRow> rows()
    {
        QList<DecisionRow> list;
        const int count = rnd(0, 4) == 0 ? MaxRows : rnd(0, MaxRows);
        for (int i = 0; i < count; ++i)
            list.append({ text(rnd(0, 3)), priority(), probability() });
        return list;
    }

    // A text of `pieces` pieces: words, markup, quotes, line breaks, control characters and
    // characters from all over Unicode, surrogate pairs among them.
    QString text(int pieces)
    {
        static const QStringList fixed = {
            "Отпуск",
            "ёлка",
            "ЁЖ",
            "plain",
            "\"кавычки\"",
            "'",
            "\\",
            "/",
            "<b>жирный</b>",
            "a & b",
            "\n",
            "\r\n",
            "\t",
            " ",
            "%",
            "50%",
            "{\"json\": [1]}",
            "\\u0041",
            QString(QChar(0)),
            QString(QChar(0x1f)),
            QString(QChar(0x7f)),
            QString(QChar(0x0301)), // combining acute
            QString(QChar(0x200d)),
            QString(QChar(0x202e)),
            QString(QChar(0xfeff)),
            QString(QChar(0xfffd)),
            QString(QChar(0xffff)),
            QString(QChar(0x2028)),
            QStringLiteral("😀"),
            QStringLiteral("𝄞"),
            QStringLiteral("עברית"),
        };
        QString result;
        for (int i = 0; i < pieces; ++i) {
            switch (rnd(0, 3)) {
            case 0: {
                char32_t c = char32_t(rnd(0x20, 0xfffd));
                if (c >= 0xd800 && c <= 0xdfff)
                    c = 0x0416;
                result += QString::fromUcs4(&c, 1);
                break;
            }
            case 1: {
                const char32_t c = char32_t(rnd(0x10000, 0x10ffff));
                result += QString::fromUcs4(&c, 1);
                break;
            }
            default:
                result += oneOf(fixed);
            }
        }
        return result;
    }

    QString priority()
    {
        const QString number = IntToStr(rnd(1, 100));
        switch (rnd(0, 5)) {
        case 0:
            return number;
        case 1:
            return QString(rnd(1, 3), QLatin1Char(' ')) + number;
        case 2:
            return QStringLiteral("+0") + number;
        case 3:
            return QStringLiteral("$") + QString::number(rnd(1, 100), 16).toUpper();
        default:
            return oneOf(PriorityGrades);
        }
    }

    QString probability()
    {
        return rnd(0, 1) ? IntToStr(rnd(0, 100)) + QLatin1Char('%') : oneOf(ProbabilityGrades);
    }

    QRandomGenerator m_rng;
};
