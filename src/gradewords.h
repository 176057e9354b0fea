// The grade vocabulary as data: the list words of a row's drop-downs and step 3's comparisons,
// with the counts that follow from them, and the shape of the coefficient table that gives each
// its number. The weighing (bicalc) and the program's own table (bivars) both build on it.
#pragma once

#include <QtGlobal>

#include <array>
#include <iterator>

// The list words of a row's drop-downs, in the order they are listed everywhere, and the step-3
// comparisons of the top plus with the top minus (item i selects CompareScale[i]). Declared here
// once: their numbers, the middle comparison and the size of the comparison scale follow from
// them.
inline constexpr const char *PriorityWords[] = {
    QT_TRANSLATE_NOOP("Grades", "одинаковый"),
    QT_TRANSLATE_NOOP("Grades", "несущественный"),
    QT_TRANSLATE_NOOP("Grades", "незначительный"),
    QT_TRANSLATE_NOOP("Grades", "существенный"),
    QT_TRANSLATE_NOOP("Grades", "значительный"),
};
inline constexpr const char *ProbabilityWords[] = {
    QT_TRANSLATE_NOOP("Grades", "достоверно"),
    QT_TRANSLATE_NOOP("Grades", "высокая"),
    QT_TRANSLATE_NOOP("Grades", "50 на 50"),
};
inline constexpr const char *ComparisonWords[] = {
    QT_TRANSLATE_NOOP("Grades", "\"плюс\" на порядок весомее"),
    QT_TRANSLATE_NOOP("Grades", "\"плюс\" значительно весомее"),
    QT_TRANSLATE_NOOP("Grades", "\"плюс\" существенно весомее"),
    QT_TRANSLATE_NOOP("Grades", "\"плюс\" незначительно весомее"),
    QT_TRANSLATE_NOOP("Grades", "\"плюс\" несущественно весомее"),
    QT_TRANSLATE_NOOP("Grades", "\"плюс\" и \"минус\" имеют одинаковый вес"),
    QT_TRANSLATE_NOOP("Grades", "\"минус\" несущественно весомее"),
    QT_TRANSLATE_NOOP("Grades", "\"минус\" незначительно весомее"),
    QT_TRANSLATE_NOOP("Grades", "\"минус\" существенно весомее"),
    QT_TRANSLATE_NOOP("Grades", "\"минус\" значительно весомее"),
    QT_TRANSLATE_NOOP("Grades", "\"минус\" на порядок весомее"),
};
constexpr int PriorityGradeCount = int(std::size(PriorityWords));
constexpr int ProbabilityGradeCount = int(std::size(ProbabilityWords));
constexpr int ComparisonCount = int(std::size(ComparisonWords));
// The comparisons mirror each other around the one that gives both tops the same weight; every
// showing of step 3 starts from it.
static_assert(ComparisonCount % 2 == 1, "the comparisons have one middle item");
constexpr int SameWeightItem = ComparisonCount / 2;

// Every coefficient the weighing reads: each priority grade's (in the order of PriorityGrades;
// the first, "одинаковый", is SameCoefficient), each probability grade's, and the step-3
// comparison scale (item i of ComparisonWords selects scale[i]). The program keeps its own in
// the program-wide variables of bivars (programCoefficients gives a copy); the weighing and the
// explanation read only the table they are given, so another decision or a variant of this one
// can be weighed with a table of its own.
struct CoefficientTable
{
    std::array<double, PriorityGradeCount> priority {};
    std::array<double, ProbabilityGradeCount> probability {};
    std::array<double, ComparisonCount> scale {};
    bool operator==(const CoefficientTable &) const = default;
};
