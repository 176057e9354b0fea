// The decision file (".wwd"): a decision as the user entered it, kept as UTF-8 JSON. Plain data in,
// bytes out, and back; no window and no program-wide variable is touched here.
//
// The file holds a JSON object:
//   "format": "weighwise-decision", "version": 2,
//   "description": the main window's description,
//   "pluses", "minuses": arrays of { "title", "priority", "probability" }, top row first,
//   "step3": { "comparison", "plusNumber", "minusNumber" }: the comparison step 3's drop-down
//       shows, as its item's text (an entry of ComparisonItems), and the texts of its two number
//       edits.
// Version 1 had no "comparison": such a file reads as one whose comparison is the middle item,
// the one step 3 showed when its decision was walked again.
// Nothing derived from them (weights, verdict) and no time stamp: the same record always gives the
// same bytes.
#pragma once

#include "bicalc.h"
#include "bivars.h"
#include "platform/files.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The file name suffix, without its dot.
inline constexpr char DecisionFileSuffix[] = "wwd";

// The longest description a file may hold. Laying out one unbroken line of text grows faster
// than its length, in the main window and again in the result window: at this length the
// longest line opens in a fraction of a second (scripts/bench-open.sh), at 128 K characters it
// takes seconds.
constexpr qsizetype MaxDescriptionLength = 10000;
// The longest text of a row or of a step-3 number: what a line edit holds (its default maxLength).
constexpr qsizetype MaxDecisionLineLength = 32767;
// A list holds at most MaxRows rows (bivars.h), as a list window does.

// The most bytes one UTF-16 unit of a free text (the description, a title, a step-3 number)
// takes in the file: a control character (and U+FEFF, see writeDecisionFile) is written as an
// escape of six, a backslash, "u" and four hex digits; any other unit takes at most 3 bytes.
constexpr qsizetype MaxFileBytesPerUnit = 6;
// A grade is a list word or what the row checks leave: a priority is ASCII (blanks, a sign,
// digits), a probability digits and "%". So a grade takes at most one byte a unit, or a list
// word's bytes, which this bounds.
constexpr qsizetype MaxGradeWordBytes = 64;
// The bytes of every text of the largest decision: the description, both lists full with every
// title and priority at its longest, and step 3's two numbers.
constexpr qsizetype MaxDecisionTextBytes
    = MaxFileBytesPerUnit * (MaxDescriptionLength + (2 * MaxRows + 2) * MaxDecisionLineLength)
    + 2 * MaxRows * (MaxDecisionLineLength + 2 * MaxGradeWordBytes);
// Room for what the file holds around the texts: keys, quotes, indentation and line ends (the
// program writes about 130 bytes a row).
constexpr qsizetype MaxDecisionFraming = 64 * 1024;
// A larger file is refused before it is parsed. Derived from the limits above, so that whatever
// the windows hold, the file a save writes opens again (about 9.2 MiB).
constexpr qsizetype MaxDecisionFileSize = MaxDecisionTextBytes + MaxDecisionFraming;
static_assert(MaxDecisionFileSize <= MaxFileSize, "every decision file is a file the program reads");

// The recovery copies the program keeps of a decision with unsaved changes hold whatever the
// windows hold: the main window takes a description of any length, so a copy takes one far past
// what a decision file may hold (a save still refuses it, with its message, and the copy keeps
// it until it is shortened). Bounded only so that the largest copy is a file the program reads.
constexpr qsizetype MaxRecoveryDescriptionLength = qsizetype(8) << 20;
constexpr qsizetype MaxRecoveryFileSize
    = MaxDecisionFileSize + MaxFileBytesPerUnit * (MaxRecoveryDescriptionLength - MaxDescriptionLength);
static_assert(MaxRecoveryFileSize <= MaxFileSize, "every recovery copy is a file the program reads");

// What a read or a write allows: a decision file's limits, or a recovery copy's.
struct DecisionLimits
{
    qsizetype description;
    qsizetype fileSize;
};
inline constexpr DecisionLimits DecisionFileLimits { MaxDescriptionLength, MaxDecisionFileSize };
inline constexpr DecisionLimits RecoveryCopyLimits { MaxRecoveryDescriptionLength, MaxRecoveryFileSize };

// A row is kept exactly as its controls show it.
using DecisionRow = RowTexts;

struct DecisionRecord
{
    QString description; // plain text, may hold line breaks
    QList<DecisionRow> pluses; // top row first
    QList<DecisionRow> minuses;
    QString comparison = ComparisonItems.at(SameWeightItem); // step 3's drop-down, an item's text
    QString plusNumber; // step 3's number edits, as typed
    QString minusNumber;
    bool operator==(const DecisionRecord &) const = default;
};

// Either the record (and no problem) or the problem (and no record).
struct DecisionFileResult
{
    std::optional<DecisionRecord> record;
    QString problem;
};

// The file's bytes: indented JSON, keys in alphabetical order. Any record is written as it is;
// only one whose rows hold what readDecisionFile accepts reads back.
QByteArray writeDecisionFile(const DecisionRecord &record);

// Why a save must not write the record, in the words readDecisionFile would refuse its file with;
// empty when it may. Of what the windows hold once their checks have run, only a description
// longer than MaxDescriptionLength would be refused.
QString decisionSaveProblem(
    const DecisionRecord &record, const DecisionLimits &limits = DecisionFileLimits);

// The version the program writes; older versions are read, newer ones refused.
constexpr int DecisionFileVersion = 2;

// Reads and checks the whole file before it gives anything back. A file of an older version is
// first brought up to the current one (in one place, upgradeDecisionFile in the .cpp); then it is
// accepted when every value is one a window can hold after its checks:
//   - a title and a step-3 number: any text up to MaxDecisionLineLength;
//   - a priority: a list word (PriorityGrades) or a text that tryStrToInt reads as 1..100, kept
//     as it is ("7", " 7", "+7", "$7" alike), as the row check keeps a typed priority;
//   - a probability: a list word (ProbabilityGrades) or exactly IntToStr(N) + "%" with N 0..100,
//     the form the row check rewrites a typed probability to ("30%", never "030%" or "30");
//   - the description: any text up to MaxDescriptionLength;
//   - the comparison: exactly the text of one of ComparisonItems;
//   - at most MaxRows rows in each list.
// Every key the version writes must be there; keys it does not write are ignored at every level
// (they are not kept: the next write leaves them out). A file of a newer version is refused,
// saying so: a newer program may have added a value this one would drop or misread.
// The problem names the first fault in reading order (format, version, description, the pluses,
// the minuses, step 3; rows top down; title, priority, probability; the comparison, then the
// numbers) in the interface's language, fit to follow the open's message
// "Не удалось открыть файл решения <path>: ".
// A recovery copy is read with RecoveryCopyLimits: only its description and its size may be larger.
DecisionFileResult readDecisionFile(
    const QByteArray &bytes, const DecisionLimits &limits = DecisionFileLimits);
