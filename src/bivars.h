// Weighwise: a wizard that weighs the pluses of a decision against its minuses.
//
// The map of the units, and where the program departs from the first plan, is kept in one place:
// docs/development.md, section "Structure".
//
// The decision is held in plain program-wide variables read and written directly by every window
// and by the computation. A row has no record of its own: the texts shown in its three controls are
// the item, and every reader reads them as they stand.
#pragma once

#include "gradewords.h"
#include "platform/language.h"
#include "platform/settingsfile.h" // where "ww.ini" lives

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTextDocument>

#include <array>
#include <cstdint>

class IniProfile;

// One row of a consequence list: its title edit and its two drop-downs.
struct ItemRow
{
    QPointer<QLineEdit> TitleEdit;
    QPointer<QComboBox> PriorityBox;
    QPointer<QComboBox> ProbabilityBox;
};

constexpr int MaxRows = 20;

// Row n (counted from 1, row 1 the most significant) is PlusRows[n - 1].
extern ItemRow PlusRows[MaxRows];
extern ItemRow MinusRows[MaxRows];
extern int PlusCount;
extern int MinusCount;
// The rows and the row count of one list: 0 the pluses, 1 the minuses (as ActiveList names them).
ItemRow *listRows(std::uint8_t list);
int &listCount(std::uint8_t list);
extern std::uint8_t ActiveList; // 0: the list window works on the pluses, 1: on the minuses
extern int CurrentRow; // the row whose control last had the focus, from 1; 0 for none
extern double PlusValue; // step-3 magnitudes; 0 means none given
extern double MinusValue;
extern double TopRatio; // the step-3 comparison, an entry of CompareScale
extern QPointer<QTextDocument> DescriptionLines; // the main window's description, not owned
extern int Verdict; // 1 take the decision, -1 do not, 0 both sides weigh the same
// The decision file the decision was last opened from or saved to; empty for none.
extern QString currentDecisionFile;

// The coefficient table. The entries of CompareScale above the middle one (SameWeightItem) are
// iChgVal7..iChgVal11 themselves; those below it are their reciprocals in mirrored order and the
// middle entry is 1.
extern double SameCoefficient;
extern double iKW2, iKW3, iKW4, iKW5;
extern double iKP1, iKP2, iKP3;
extern double CompareScale[ComparisonCount];
extern double &iChgVal7;
extern double &iChgVal8;
extern double &iChgVal9;
extern double &iChgVal10;
extern double &iChgVal11;

// How the text of a settings-file entry is read.
enum class SettingRead
{
    Coefficient, // a number (tryStoredStrToFloat) that the settings dialog can show and take back
    Comparison, // the same, with a finite reciprocal for the lower half of CompareScale
    Language, // the interface's language choice (languageChoiceFromText)
};

// One entry of the settings file: its section and key, how its text is read and, for a
// coefficient, where it lives and its standard value. The language's default is the choice "as
// the system", which a missing or unknown text means.
struct SettingsEntry
{
    const char *section;
    const char *key;
    SettingRead read;
    double *coefficient = nullptr;
    double standard = 0;
};

// Every entry of the settings file "ww.ini", declared once: the load reads them all in one pass,
// the save writes the coefficients (the language has its own save, saveLanguageChoice), and the
// standard values come from here. The coefficients come first, in the order they are written.
inline constexpr SettingsEntry SettingsEntries[] = {
    { "Priority", "iKW2", SettingRead::Coefficient, &iKW2, 1.25 },
    { "Priority", "iKW3", SettingRead::Coefficient, &iKW3, 1.5 },
    { "Priority", "iKW4", SettingRead::Coefficient, &iKW4, 1.75 },
    { "Priority", "iKW5", SettingRead::Coefficient, &iKW5, 2.0 },
    { "Probability", "iKP1", SettingRead::Coefficient, &iKP1, 1.0 },
    { "Probability", "iKP2", SettingRead::Coefficient, &iKP2, 0.75 },
    { "Probability", "iKP3", SettingRead::Coefficient, &iKP3, 0.5 },
    { "Compare", "iChgVal7", SettingRead::Comparison, &CompareScale[SameWeightItem + 1], 1.25 },
    { "Compare", "iChgVal8", SettingRead::Comparison, &CompareScale[SameWeightItem + 2], 1.5 },
    { "Compare", "iChgVal9", SettingRead::Comparison, &CompareScale[SameWeightItem + 3], 1.75 },
    { "Compare", "iChgVal10", SettingRead::Comparison, &CompareScale[SameWeightItem + 4], 2.0 },
    { "Compare", "iChgVal11", SettingRead::Comparison, &CompareScale[SameWeightItem + 5], 10.0 },
    { LanguageSection, LanguageKey, SettingRead::Language },
};
// The coefficients of the settings file: the entries before the language.
constexpr int CoefficientCount = [] {
    int count = 0;
    while (SettingsEntries[count].coefficient)
        ++count;
    return count;
}();
// The entry of the coefficient that lives at `value` (&iKW2, &iChgVal11, ...).
const SettingsEntry &coefficientOf(const double *value);

// The program's own coefficient table as it stands now (a copy), and the standard table.
CoefficientTable programCoefficients();
CoefficientTable standardCoefficients();

// The settings file "ww.ini"; created by LoadCoefficients, lives until the program ends.
extern IniProfile *IniFile;

// Reads every entry of the settings file in one pass: the coefficients, each with its standard
// value when its text is missing or no usable number, and the language choice, handed to
// setKeptLanguageChoice. Never reports anything about the file.
void LoadCoefficients();
void RecomputeCompareScale();
void SetStandardCoefficients();
// Writes the coefficients' keys in one atomic replace; throws SettingsWriteError naming the file.
void SaveCoefficients();

// Forgets the decision under way: both lists' rows (their controls belong to the list windows,
// which go with them), the counts, the current row, what step 3 derived, the verdict and the
// decision file it was kept in (the next save asks for a name). The
// description, the list the wizard is on (ActiveList), the coefficients and step 3's number texts
// stay. The restart and every test fixture and tool start a decision through here.
void clearDecision();

// The unit's start-up step, before the application object and any window exist.
void initializeDecisionData();
