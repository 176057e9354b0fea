// The decisions the recovery writer (recoverywriter.cpp) writes, one after another, and its test
// checks what it finds against: the n-th is big (both lists full of long titles, over a megabyte
// in the file) when n is even and a few rows when n is odd, and its description starts with n.
#pragma once

#include "bivars.h"
#include "keep/decisionfile.h"

inline DecisionRecord recoveryDecision(quint64 n)
{
    DecisionRecord record;
    record.description = QStringLiteral("Решение %1\nвторая строка").arg(n);
    const bool big = n % 2 == 0;
    const int rows = big ? MaxRows : 2;
    const qsizetype titleLength = big ? 15000 : 10;
    for (int i = 0; i < rows; ++i) {
        const QChar letter(QChar(u'а').unicode() + char16_t((n + quint64(i)) % 32));
        record.pluses.append(
            { QString(titleLength, letter), PriorityGrades.at(i % PriorityGrades.size()),
                ProbabilityGrades.at(i % ProbabilityGrades.size()) });
        record.minuses.append({ QString(titleLength, letter.toUpper()),
            QStringLiteral("%1").arg(i + 1), QStringLiteral("%1%").arg(i * 5) });
    }
    record.plusNumber = QString::number(n % 100);
    record.minusNumber = QString::number(n % 7);
    return record;
}

// The n a decision of recoveryDecision says it is, when its description says so.
inline std::optional<quint64> recoveryDecisionNumber(const DecisionRecord &record)
{
    const QString first = record.description.section(QLatin1Char('\n'), 0, 0);
    bool ok = false;
    const quint64 n = first.section(QLatin1Char(' '), 1, 1).toULongLong(&ok);
    return ok ? std::optional<quint64>(n) : std::nullopt;
}
