#include "bivars.h"

#include "platform/convert.h"
#include "platform/profile.h"

#include <QStandardPaths>

#include <cmath>
#include <memory>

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
QString g_settingsFilePath;

const QString Priority = QStringLiteral("Priority");
const QString Probability = QStringLiteral("Probability");
const QString Compare = QStringLiteral("Compare");

// A comparison coefficient needs a finite reciprocal, or step 3 could not use it.
double readCompareCoefficient(const QString &key, double defaultValue)
{
    const double value = IniFile->ReadFloat(Compare, key, defaultValue);
    if (value == 0 || !std::isfinite(1.0 / value))
        return defaultValue;
    return value;
}

} // namespace

QString SettingsFilePath()
{
    if (g_settingsFilePath.isEmpty()) {
        // The generic folder plus our name is what AppConfigLocation gives, without needing the
        // application object, which does not exist yet when the table is loaded.
        g_settingsFilePath = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/Weighwise/ww.ini");
    }
    return g_settingsFilePath;
}

void SetSettingsFilePath(const QString &path) { g_settingsFilePath = path; }

void LoadCoefficients()
{
    g_iniFile = std::make_unique<IniProfile>(SettingsFilePath());
    IniFile = g_iniFile.get();

    SameCoefficient = 1.0;
    iKW2 = IniFile->ReadFloat(Priority, QStringLiteral("iKW2"), 1.25);
    iKW3 = IniFile->ReadFloat(Priority, QStringLiteral("iKW3"), 1.5);
    iKW4 = IniFile->ReadFloat(Priority, QStringLiteral("iKW4"), 1.75);
    iKW5 = IniFile->ReadFloat(Priority, QStringLiteral("iKW5"), 2.0);
    iKP1 = IniFile->ReadFloat(Probability, QStringLiteral("iKP1"), 1.0);
    iKP2 = IniFile->ReadFloat(Probability, QStringLiteral("iKP2"), 0.75);
    iKP3 = IniFile->ReadFloat(Probability, QStringLiteral("iKP3"), 0.5);
    CompareScale[5] = 1.0;
    iChgVal7 = readCompareCoefficient(QStringLiteral("iChgVal7"), 1.25);
    iChgVal8 = readCompareCoefficient(QStringLiteral("iChgVal8"), 1.5);
    iChgVal9 = readCompareCoefficient(QStringLiteral("iChgVal9"), 1.75);
    iChgVal10 = readCompareCoefficient(QStringLiteral("iChgVal10"), 2.0);
    iChgVal11 = readCompareCoefficient(QStringLiteral("iChgVal11"), 10.0);
    RecomputeCompareScale();
}

void RecomputeCompareScale()
{
    for (int i = 0; i <= 4; ++i)
        CompareScale[i] = 1.0 / CompareScale[10 - i];
}

void SetStandardCoefficients()
{
    iKW2 = 1.25;
    iKW3 = 1.5;
    iKW4 = 1.75;
    iKW5 = 2;
    iChgVal11 = 10;
    iChgVal7 = 1.25;
    iChgVal8 = 1.5;
    iChgVal9 = 1.75;
    iChgVal10 = 2;
    RecomputeCompareScale();
    iKP1 = 1;
    iKP2 = 0.75;
    iKP3 = 0.5;
}

void SaveCoefficients()
{
    if (!IniFile) {
        g_iniFile = std::make_unique<IniProfile>(SettingsFilePath());
        IniFile = g_iniFile.get();
    }
    IniFile->WriteStrings({
        { Priority, QStringLiteral("iKW2"), FloatToStr(iKW2) },
        { Priority, QStringLiteral("iKW3"), FloatToStr(iKW3) },
        { Priority, QStringLiteral("iKW4"), FloatToStr(iKW4) },
        { Priority, QStringLiteral("iKW5"), FloatToStr(iKW5) },
        { Probability, QStringLiteral("iKP1"), FloatToStr(iKP1) },
        { Probability, QStringLiteral("iKP2"), FloatToStr(iKP2) },
        { Probability, QStringLiteral("iKP3"), FloatToStr(iKP3) },
        { Compare, QStringLiteral("iChgVal7"), FloatToStr(iChgVal7) },
        { Compare, QStringLiteral("iChgVal8"), FloatToStr(iChgVal8) },
        { Compare, QStringLiteral("iChgVal9"), FloatToStr(iChgVal9) },
        { Compare, QStringLiteral("iChgVal10"), FloatToStr(iChgVal10) },
        { Compare, QStringLiteral("iChgVal11"), FloatToStr(iChgVal11) },
    });
}

void InitializeDecisionData()
{
    PlusCount = 0;
    MinusCount = 0;
    CurrentRow = 0;
    LoadDecimalSeparator();
    LoadCoefficients();
}
