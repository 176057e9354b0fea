// Weighwise: a wizard that weighs the pluses of a decision against its minuses.
//
// The map of the units, and where the program departs from the first plan, is kept in one place:
// README.md, section "Structure".
//
// The decision is held in plain program-wide variables read and written directly by every window
// and by the computation. A row has no record of its own: the texts shown in its three controls are
// the item, and every reader reads them as they stand.
#pragma once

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

// The coefficient table. CompareScale[6..10] are iChgVal7..iChgVal11 themselves; entries 0..4 are
// their reciprocals in mirrored order and entry 5 is 1.
extern double SameCoefficient;
extern double iKW2, iKW3, iKW4, iKW5;
extern double iKP1, iKP2, iKP3;
extern double CompareScale[11];
extern double &iChgVal7;
extern double &iChgVal8;
extern double &iChgVal9;
extern double &iChgVal10;
extern double &iChgVal11;

// Every coefficient of the settings file, declared once: its section and key there, where it lives,
// its standard value, and whether it is a comparison coefficient (those need a finite
// reciprocal). Loading, saving and the standard values all go through this table.
struct Coefficient
{
    const char *section;
    const char *key;
    double *value;
    double standard;
    bool comparison;
};
extern const std::array<Coefficient, 12> CoefficientTable;
// The entry of the coefficient that lives at `value` (&iKW2, &iChgVal11, ...).
const Coefficient &coefficientOf(const double *value);

// The settings file "ww.ini"; created by LoadCoefficients, lives until the program ends.
extern IniProfile *IniFile;

// Reads the twelve coefficients with their defaults; never reports anything about the file.
void LoadCoefficients();
void RecomputeCompareScale();
void SetStandardCoefficients();
// Writes the twelve keys in one atomic replace; throws SettingsWriteError naming the file.
void SaveCoefficients();

// Forgets the decision under way: both lists' rows (their controls belong to the list windows,
// which go with them), the counts, the current row, what step 3 derived, the verdict and the
// decision file it was kept in (the next save asks for a name). The
// description, the list the wizard is on (ActiveList), the coefficients and step 3's number texts
// stay. The restart and every test fixture and tool start a decision through here.
void clearDecision();

// The unit's start-up step, before the application object and any window exist.
void initializeDecisionData();
