#include "comparisoncontent.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// "в 2,02 раза", "в 2 раза", "в 5 раз": a ratio above 1 as the explanation's headline says it.
QString timesText(double ratio)
{
    const QString figure = ratioFigure(ratio);
    if (const std::optional<int> n = pluralCount(figure)) {
        //: %1 is a whole number: how many times one side outweighs the other.
        return QCoreApplication::translate("ComparisonContent", "в %1 раз", nullptr, *n)
            .arg(figure);
    }
    //: %1 is a fraction such as 1,38: how many times one side outweighs the other.
    return QCoreApplication::translate("ComparisonContent", "в %1 раза").arg(figure);
}

// The side that weighs more and by how much: "в 2,02 раза" of the pluses, or of the minuses.
QString timesOf(const Weighing &w)
{
    return timesText(w.verdict > 0 ? w.ratio : 1 / w.ratio);
}

QString rowName(const ListTexts &texts, int row)
{
    const QString title = row < texts.titles.size() ? texts.titles.at(row).trimmed() : QString();
    //: A row with no title, named by its number.
    return title.isEmpty() ? QCoreApplication::translate("ComparisonContent", "пункт %1").arg(row + 1) : title;
}

QList<ContentColumn> columns()
{
    return {
        { QCoreApplication::translate("ComparisonContent", "Вариант"), QCoreApplication::translate("ComparisonContent", "Имя файла решения"), false },
        { QCoreApplication::translate("ComparisonContent", "Описание"), QCoreApplication::translate("ComparisonContent", "Первая строка описания решения"), false },
        { QCoreApplication::translate("ComparisonContent", "Результат"), QCoreApplication::translate("ComparisonContent", "Что решение получает само по себе"), false },
        { QCoreApplication::translate("ComparisonContent", "Перевес"), QCoreApplication::translate("ComparisonContent", "Какая сторона весомее и во сколько раз"), false },
        { QCoreApplication::translate("ComparisonContent", "«Плюсы»"), QCoreApplication::translate("ComparisonContent", "Сумма вкладов «плюсов»"), true },
        { QCoreApplication::translate("ComparisonContent", "«Минусы»"), QCoreApplication::translate("ComparisonContent", "Сумма вкладов «минусов»"), true },
        { QCoreApplication::translate("ComparisonContent", "Самый весомый «плюс»"), QCoreApplication::translate("ComparisonContent", "«Плюс» с самым большим вкладом"), false },
        { QCoreApplication::translate("ComparisonContent", "Самый весомый «минус»"), QCoreApplication::translate("ComparisonContent", "«Минус» с самым большим вкладом"), false },
        { QCoreApplication::translate("ComparisonContent", "Хрупкость"),
            QCoreApplication::translate("ComparisonContent", "Сколько замен одной оценки меняют результат: чем больше, тем легче он меняется"),
            true },
    };
}

QString summaryOf(const QList<WeighedOption> &options)
{
    if (options.isEmpty())
        return QCoreApplication::translate("ComparisonContent", "Ни одно решение не удалось взвесить.");
    const WeighedOption &best = options.first();
    const Weighing &w = best.explanation.weighing;
    const QString name = quoted(best.name);
    if (options.size() == 1) {
        //: %1 is the option's name in quotes, %2 its balance.
        return QCoreApplication::translate("ComparisonContent", "Взвешено только одно решение, %1: %2.").arg(name, balanceText(w));
    }
    QString first;
    if (w.verdict > 0) {
        //: %1 is the option's name in quotes, %2 how many times (в 2,02 раза).
        first = QCoreApplication::translate("ComparisonContent", "Сильнее всего «плюсы» перевешивают у %1: %2").arg(name, timesOf(w));
    } else if (w.verdict == 0) {
        //: %1 is the option's name in quotes.
        first = QCoreApplication::translate("ComparisonContent", "Лучше всех — %1: «плюсы» и «минусы» весят одинаково").arg(name);
    } else {
        //: %1 is the option's name in quotes, %2 how many times (в 1,45 раза).
        first = QCoreApplication::translate("ComparisonContent", "«Плюсы» не перевешивают ни у одного решения; слабее всего «минусы» "
                   "перевешивают у %1: %2")
                    .arg(name, timesOf(w));
    }
    QStringList rest;
    for (qsizetype i = 1; i < options.size(); ++i) {
        //: One option after the first in the summary: %1 its name in quotes, %2 its balance.
        rest << QCoreApplication::translate("ComparisonContent", "%1 — %2").arg(quoted(options[i].name), balanceText(options[i].explanation.weighing));
    }
    //: %1 is what the strongest option gets, %2 the others in order, separated by semicolons.
    return QCoreApplication::translate("ComparisonContent", "%1; затем %2.").arg(first, rest.join(QStringLiteral("; ")));
}

} // namespace

QString balanceText(const Weighing &w)
{
    if (w.verdict == 0)
        return QCoreApplication::translate("ComparisonContent", "«плюсы» и «минусы» весят одинаково");
    //: %1 is how many times, "в 2,02 раза".
    return w.verdict > 0 ? QCoreApplication::translate("ComparisonContent", "«плюсы» весомее %1").arg(timesOf(w))
                         : QCoreApplication::translate("ComparisonContent", "«минусы» весомее %1").arg(timesOf(w));
}

ComparisonContent comparisonContent(const Comparison &comparison)
{
    ComparisonContent c;
    c.title = QCoreApplication::translate("ComparisonContent", "Сравнение решений");
    c.summary = summaryOf(comparison.options);
    c.assumption = QCoreApplication::translate("ComparisonContent", "Каждый вариант взвешен как отдельное решение против одной и той же "
                      "альтернативы (обычно — оставить всё как есть), с нынешними экспертными "
                      "оценками; сравнение верно, только если это так.");
    c.table.heading = QCoreApplication::translate("ComparisonContent", "Варианты, от сильнейшего");
    c.table.columns = columns();
    c.table.stretched = DescriptionColumn;
    const QLocale locale;
    for (const WeighedOption &option : comparison.options) {
        const Weighing &w = option.explanation.weighing;
        QStringList row;
        // A decision without a description shows a dash, so that no cell is empty.
        row << option.name
            << (option.descriptionLine.isEmpty() ? QStringLiteral("—") : option.descriptionLine)
            << verdictCaption(w.verdict)
            << balanceText(w) << figureText(w.plusTotal) << figureText(w.minusTotal)
            << rowName(option.explanation.input.pluses, option.heaviestPlus)
            << rowName(option.explanation.input.minuses, option.heaviestMinus)
            << locale.toString(option.fragility());
        c.table.rows << row;
        c.table.verdicts << VariantVerdict(w.verdict);

        BalanceBar bar;
        bar.label = option.name;
        bar.figure = balanceText(w);
        bar.verdict = w.verdict;
        bar.value = w.ratio > 0 ? std::clamp(std::log10(w.ratio), -MaxBalanceDecades,
                                      MaxBalanceDecades)
                                : -MaxBalanceDecades;
        c.chart << bar;
    }
    for (const OptionProblem &problem : comparison.problems) {
        const QString file
            = problem.path.isEmpty() ? problem.name : QFileInfo(problem.path).fileName();
        //: %1 is the file's name in quotes, %2 the problem in the decision file's own words.
        c.problems << QCoreApplication::translate("ComparisonContent", "%1 не сравнивается: %2").arg(quoted(file), problem.problem);
    }
    c.chartHeading = QCoreApplication::translate("ComparisonContent", "Перевес каждого варианта на одной шкале");
    //: The middle line of the balance chart, where pluses and minuses weigh the same.
    c.chartMiddle = QCoreApplication::translate("ComparisonContent", "50/50");
    return c;
}

QString comparisonPlainText(const ComparisonContent &c)
{
    QStringList lines { c.title, QString(), c.summary, c.assumption };
    if (!c.table.rows.isEmpty()) {
        lines << QString() << c.table.heading;
        QStringList titles;
        for (const ContentColumn &column : c.table.columns)
            titles << column.title;
        lines << titles.join(QLatin1Char('\t'));
        for (const QStringList &row : c.table.rows)
            lines << row.join(QLatin1Char('\t'));
    }
    if (!c.problems.isEmpty())
        lines << QString() << c.problems;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
