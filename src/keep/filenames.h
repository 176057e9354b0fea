// The names the program proposes for the files it writes: a decision named after its
// description, and a report named after the decision.
#pragma once

#include <QString>
#include <QStringList>

// The longest name proposed for a decision, in UTF-16 code units.
inline constexpr int ProposedNameLength = 60;

// The lines of a description as a reader sees them: broken at \n, \r, U+0085, U+2028 and U+2029
// (a Windows line end gives an empty line between its two). The name proposed for a decision and
// the recovered decision's menu entry both take its first line that says something.
QStringList descriptionLines(const QString &description);

// A file name (without suffix) for a decision with this description: its first line that holds
// more than blanks, with the characters a file name cannot hold on common systems taken out
// (/ \ : * ? " < > |, control characters, unpaired surrogates), runs of blanks made one, no dots
// or blanks at either end, cut to ProposedNameLength (never between the halves of a surrogate
// pair); a name Windows keeps for a device (CON, NUL, COM1, "nul.txt"...) gets an underscore after
// the device's word ("CON_"); «Решение» when nothing is left.
QString proposedDecisionName(const QString &description);

// The name (without suffix) proposed for the report of a decision: «NAME — отчёт», NAME being
// the decision file's name without its suffix when the decision is kept in a file, else the
// name proposed for its description.
QString reportBaseName(const QString &decisionFile, const QString &description);
