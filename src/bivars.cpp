#include "bivars.h"

#include "platform/convert.h"
#include "platform/language.h"
#include "platform/profile.h"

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

double SameCoefficient = 1.0;
double iKW2 = 1.25, iKW3 = 1.5, iKW4 = 1.75, iKW5 = 2.0;
double iKP1 = 1.0, iKP2 = 0.75, iKP3 = 0.5;
double CompareScale[11] = { 0.1, 0.5, 1 / 1.75, 1 / 1.5, 0.8, 1.0, 1.25, 1.5, 1.75, 2.0, 10.0 };
double &iChgVal7 = CompareScale[6];
double &iChgVal8 = CompareScale[7];
double &iChgVal9 = CompareScale[8];
double &iChgVal10 = CompareScale[9];
double &iChgVal11 = CompareScale[10];

IniProfile *IniFile = nullptr;

namespace {

std::unique_ptr<IniProfile> g_iniFile;

} // namespace

const std::array<Coefficient, 12> CoefficientTable = { {
    { "Priority", "iKW2", &iKW2, 1.25, false },
    { "Priority", "iKW3", &iKW3, 1.5, false },
    { "Priority", "iKW4", &iKW4, 1.75, false },
    { "Priority", "iKW5", &iKW5, 2.0, false },
    { "Probability", "iKP1", &iKP1, 1.0, false },
    { "Probability", "iKP2", &iKP2, 0.75, false },
    { "Probability", "iKP3", &iKP3, 0.5, false },
    { "Compare", "iChgVal7", &CompareScale[6], 1.25, true },
    { "Compare", "iChgVal8", &CompareScale[7], 1.5, true },
    { "Compare", "iChgVal9", &CompareScale[8], 1.75, true },
    { "Compare", "iChgVal10", &CompareScale[9], 2.0, true },
    { "Compare", "iChgVal11", &CompareScale[10], 10.0, true },
} };

const Coefficient &coefficientOf(const double *value)
{
    for (const Coefficient &c : CoefficientTable)
        if (c.value == value)
            return c;
    throw std::invalid_argument("no coefficient lives there");
}

namespace {

bool usable(const Coefficient &c, double value)
{
    return !c.comparison || (value != 0 && std::isfinite(1.0 / value));
}

// A stored text counts when it is a number the table can use, and when the text the settings
// dialog will show for it reads back as such a number too: otherwise the dialog would refuse its
// own text on every "ОК".
bool readCoefficient(const Coefficient &c, const QString &text, double &value)
{
    double shown = 0;
    return !text.isEmpty() && tryStrToFloat(text, value) && usable(c, value)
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
    CompareScale[5] = 1.0;
    SetStandardCoefficients();
    // The load runs before anything can report an error, so nothing in it may end the program:
    // whatever goes wrong (even running out of memory) leaves the standard table.
    try {
        QList<IniKey> keys;
        for (const Coefficient &c : CoefficientTable)
            keys.append({ QLatin1String(c.section), QLatin1String(c.key) });
        // The interface's language is kept in the same file, in a section of its own.
        keys.append({ QLatin1String(LanguageSection), QLatin1String(LanguageKey) });
        const QStringList texts = IniFile->readStrings(keys); // one read of the file
        setKeptLanguageChoice(languageChoiceFromText(texts.last()));
        for (qsizetype i = 0; i < qsizetype(CoefficientTable.size()); ++i) {
            double value = 0;
            if (readCoefficient(CoefficientTable[i], texts[i], value))
                *CoefficientTable[i].value = value;
        }
    } catch (...) {
        SetStandardCoefficients();
        setKeptLanguageChoice(LanguageChoice::System);
    }
    RecomputeCompareScale();
}

void RecomputeCompareScale()
{
    for (int i = 0; i <= 4; ++i)
        CompareScale[i] = 1.0 / CompareScale[10 - i];
}

void SetStandardCoefficients()
{
    for (const Coefficient &c : CoefficientTable)
        *c.value = c.standard;
    RecomputeCompareScale();
}

void SaveCoefficients()
{
    openSettingsFile();
    QList<IniWrite> writes;
    for (const Coefficient &c : CoefficientTable)
        writes.append({ QLatin1String(c.section), QLatin1String(c.key), FloatToStr(*c.value) });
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
