#include "bivars.h"

#include "platform/convert.h"
#include "platform/language.h"
#include "platform/profile.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

ItemRow PlusRows[MaxRows];
ItemRow MinusRows[MaxRows];
int PlusCount = 0;
int MinusCount = 0;
std::uint8_t ActiveList = 0;
int CurrentRow = 0;
double PlusValue = 0.0;
double MinusValue = 0.0;
double TopRatio = 0.0;
QPointer<QTextDocument> DescriptionLines;
int Verdict = 0;
QString currentDecisionFile;

namespace {

static_assert(std::count_if(std::begin(SettingsEntries), std::end(SettingsEntries),
                  [](const SettingsEntry &e) { return e.read == SettingRead::Comparison; })
        == ComparisonCount - SameWeightItem - 1,
    "one comparison coefficient for each entry above the middle of CompareScale");
static_assert(std::count_if(std::begin(SettingsEntries), std::end(SettingsEntries),
                  [](const SettingsEntry &e) { return e.coefficient != nullptr; })
        == CoefficientCount,
    "the coefficients come before the language");

// Where the program keeps each priority and probability coefficient of its table.
constexpr std::array<double *, PriorityGradeCount> PriorityVariables
    = { &SameCoefficient, &iKW2, &iKW3, &iKW4, &iKW5 };
constexpr std::array<double *, ProbabilityGradeCount> ProbabilityVariables
    = { &iKP1, &iKP2, &iKP3 };

// A coefficient's standard value; SameCoefficient, which the file does not hold, is always 1.
constexpr double standardOf(const double *value)
{
    for (const SettingsEntry &e : SettingsEntries)
        if (e.coefficient == value)
            return e.standard;
    return 1.0;
}

constexpr CoefficientTable StandardCoefficients = [] {
    CoefficientTable table;
    for (int i = 0; i < PriorityGradeCount; ++i)
        table.priority[i] = standardOf(PriorityVariables[i]);
    for (int i = 0; i < ProbabilityGradeCount; ++i)
        table.probability[i] = standardOf(ProbabilityVariables[i]);
    table.scale[SameWeightItem] = 1.0;
    for (int i = SameWeightItem + 1; i < ComparisonCount; ++i)
        table.scale[i] = standardOf(&CompareScale[i]);
    for (int i = 0; i < SameWeightItem; ++i)
        table.scale[i] = 1.0 / table.scale[ComparisonCount - 1 - i];
    return table;
}();

} // namespace

double SameCoefficient = StandardCoefficients.priority[0];
double iKW2 = standardOf(&iKW2), iKW3 = standardOf(&iKW3), iKW4 = standardOf(&iKW4),
       iKW5 = standardOf(&iKW5);
double iKP1 = standardOf(&iKP1), iKP2 = standardOf(&iKP2), iKP3 = standardOf(&iKP3);
double CompareScale[ComparisonCount] = {};
namespace {
// The scale starts as the standard one, as the coefficients above do.
[[maybe_unused]] const bool g_standardScale = [] {
    std::copy(StandardCoefficients.scale.begin(), StandardCoefficients.scale.end(), CompareScale);
    return true;
}();
} // namespace
static_assert(ComparisonCount == SameWeightItem + 1 + 5, "iChgVal7..iChgVal11 are the upper half");
double &iChgVal7 = CompareScale[SameWeightItem + 1];
double &iChgVal8 = CompareScale[SameWeightItem + 2];
double &iChgVal9 = CompareScale[SameWeightItem + 3];
double &iChgVal10 = CompareScale[SameWeightItem + 4];
double &iChgVal11 = CompareScale[SameWeightItem + 5];

IniProfile *IniFile = nullptr;

namespace {

std::unique_ptr<IniProfile> g_iniFile;

} // namespace

const SettingsEntry &coefficientOf(const double *value)
{
    for (const SettingsEntry &e : SettingsEntries)
        if (e.coefficient && e.coefficient == value)
            return e;
    throw std::invalid_argument("no coefficient lives there");
}

CoefficientTable programCoefficients()
{
    CoefficientTable table;
    for (int i = 0; i < PriorityGradeCount; ++i)
        table.priority[i] = *PriorityVariables[i];
    for (int i = 0; i < ProbabilityGradeCount; ++i)
        table.probability[i] = *ProbabilityVariables[i];
    std::copy(std::begin(CompareScale), std::end(CompareScale), table.scale.begin());
    return table;
}

CoefficientTable standardCoefficients() { return StandardCoefficients; }

namespace {

bool usable(const SettingsEntry &e, double value)
{
    return e.read != SettingRead::Comparison || (value != 0 && std::isfinite(1.0 / value));
}

// A stored text counts when it is a number the table can use, and when the text the settings
// dialog will show for it reads back as such a number too: otherwise the dialog would refuse its
// own text on every "ОК". The file was written in the form of the locale it was saved under, so
// its decimal separator may be a point or a comma whatever the locale now.
bool readCoefficient(const SettingsEntry &c, const QString &text, double &value)
{
    double shown = 0;
    return !text.isEmpty() && tryStoredStrToFloat(text, value) && usable(c, value)
        && tryStrToFloat(FloatToStr(value), shown) && usable(c, shown);
}

void openSettingsFile()
{
    if (!IniFile) {
        g_iniFile = std::make_unique<IniProfile>(settingsFilePath());
        IniFile = g_iniFile.get();
    }
}

} // namespace

void LoadCoefficients()
{
    g_iniFile = std::make_unique<IniProfile>(settingsFilePath());
    IniFile = g_iniFile.get();

    SameCoefficient = 1.0;
    CompareScale[SameWeightItem] = 1.0;
    SetStandardCoefficients();
    // The load runs before anything can report an error, so nothing in it may end the program:
    // whatever goes wrong (even running out of memory) leaves the standard table.
    try {
        QList<IniKey> keys;
        for (const SettingsEntry &e : SettingsEntries)
            keys.append({ QLatin1String(e.section), QLatin1String(e.key) });
        const QStringList texts = IniFile->readStrings(keys); // one read of the file
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const SettingsEntry &e = SettingsEntries[i];
            double value = 0;
            if (e.read == SettingRead::Language)
                setKeptLanguageChoice(languageChoiceFromText(texts[i]));
            else if (readCoefficient(e, texts[i], value))
                *e.coefficient = value;
        }
    } catch (...) {
        SetStandardCoefficients();
        setKeptLanguageChoice(LanguageChoice::System);
    }
    RecomputeCompareScale();
}

void RecomputeCompareScale()
{
    for (int i = 0; i < SameWeightItem; ++i)
        CompareScale[i] = 1.0 / CompareScale[ComparisonCount - 1 - i];
}

void SetStandardCoefficients()
{
    for (int i = 0; i < CoefficientCount; ++i)
        *SettingsEntries[i].coefficient = SettingsEntries[i].standard;
    RecomputeCompareScale();
}

void SaveCoefficients()
{
    openSettingsFile();
    QList<IniWrite> writes;
    for (int i = 0; i < CoefficientCount; ++i) {
        const SettingsEntry &e = SettingsEntries[i];
        writes.append(
            { QLatin1String(e.section), QLatin1String(e.key), FloatToStr(*e.coefficient) });
    }
    IniFile->writeStrings(writes);
}

ItemRow *listRows(std::uint8_t list) { return list == 0 ? PlusRows : MinusRows; }
int &listCount(std::uint8_t list) { return list == 0 ? PlusCount : MinusCount; }

void clearDecision()
{
    for (ItemRow &row : PlusRows)
        row = {};
    for (ItemRow &row : MinusRows)
        row = {};
    PlusCount = 0;
    MinusCount = 0;
    CurrentRow = 0;
    PlusValue = 0;
    MinusValue = 0;
    TopRatio = 0;
    Verdict = 0;
    currentDecisionFile.clear();
}

void initializeDecisionData()
{
    PlusCount = 0;
    MinusCount = 0;
    CurrentRow = 0;
    loadDecimalSeparator();
    LoadCoefficients();
}
