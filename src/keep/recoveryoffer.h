// At start-up, the decisions that runs which did not end normally left in their recovery copies
// (recoverycopy.h), each offered once.
#pragma once

#include "recoverycopy.h"

#include <QString>

// «Weighwise был закрыт неожиданно. Восстановить решение «NAME» (DATE TIME)?»: NAME the file's
// name without its suffix, or for a decision without a file the name its first save proposes;
// DATE TIME when the copy was last written, in the interface's language.
QString restoreQuestionText(const RecoveryCopy &copy);

// Asks about each copy left, the most recent first. "Восстановить" puts its decision on screen as
// it was (its file's name and «*» when it has a file; a decision on screen with unsaved changes is
// asked about first, and "Отмена" keeps the copy for a later start); "Не восстанавливать" deletes
// the copy; Escape keeps it for a later start. Asks nothing when no copy was left.
void offerLeftDecisions();
