// The decision file (".wwd"): a decision as the user entered it, kept as UTF-8 JSON. Plain data in,
// bytes out, and back; no window and no program-wide variable is touched here.
//
// The file holds a JSON object:
//   "format": "weighwise-decision", "version": 1,
//   "description": the main window's description,
//   "pluses", "minuses": arrays of { "title", "priority", "probability" }, top row first,
//   "step3": { "plusNumber", "minusNumber" }: the texts of step 3's two number edits.
// Nothing derived from them (weights, verdict) and no time stamp: the same record always gives the
// same bytes.
#pragma once

#include "bicalc.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The file name suffix, without its dot.
inline constexpr char DecisionFileSuffix[] = "wwd";

// A larger file is refused before it is parsed.
constexpr qsizetype MaxDecisionFileSize = 1 << 20;
// The rows a list can hold; the list windows hold 20 rows too (MaxRows).
constexpr int MaxDecisionRows = 20;
// The longest text of a row or of a step-3 number: what a line edit holds (its default maxLength).
constexpr qsizetype MaxDecisionLineLength = 32767;

// A row is kept exactly as its controls show it.
using DecisionRow = RowTexts;

struct DecisionRecord
{
    QString description; // plain text, may hold line breaks
    QList<DecisionRow> pluses; // top row first
    QList<DecisionRow> minuses;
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

// Reads and checks the whole file before it gives anything back. A file is accepted when it is a
// version-1 decision file whose every value is one a window can hold after its checks:
//   - a title and a step-3 number: any text up to MaxDecisionLineLength;
//   - a priority: a list word (PriorityGrades) or a text that tryStrToInt reads as 1..100, kept
//     as it is ("7", " 7", "+7", "$7" alike), as the row check keeps a typed priority;
//   - a probability: a list word (ProbabilityGrades) or exactly IntToStr(N) + "%" with N 0..100,
//     the form the row check rewrites a typed probability to ("30%", never "030%" or "30");
//   - at most MaxDecisionRows rows in each list.
// Every key the version writes must be there; keys it does not write are ignored at every level,
// so that a later version may add some (they are not kept: the next write leaves them out).
// The problem names the first fault in reading order (format, version, description, the pluses,
// the minuses, step 3; rows top down; title, priority, probability) in Russian, fit to follow
// "Не удалось открыть файл решения <path>: ".
DecisionFileResult readDecisionFile(const QByteArray &bytes);
