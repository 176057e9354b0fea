// Undo and redo of the decision: every change to it (a row added, deleted or moved, a title, a
// grade, the description, step 3's comparison or numbers) is a step back to how the decision was
// opened or started, and forward again.
//
// The history is a list of decision records: the decision as it started, then the decision after
// each change. A change is seen as the decision state sees it, once per event after any change
// (noteDecisionEdited); typing in one field is one step, as in an editor. Undo puts the record
// before the change back on screen where the change was made (its window, its row current); redo
// the record after it. Qt's QUndoStack is not used: it runs a command as it is pushed, while the
// windows have made the change by the time it is seen here.
#pragma once

#include "decisionfile.h"

#include <QList>

// The part of the decision a change touched, and so the window it was made in.
enum class DecisionPart { None, Description, Pluses, Minuses, Step3 };
// The one text a change touched, when it touched only one.
enum class DecisionField { Many, Description, Title, Priority, Probability, Comparison, PlusNumber,
    MinusNumber };

struct DecisionChange
{
    DecisionPart part = DecisionPart::None;
    DecisionField field = DecisionField::Many;
    // The row of the change (1 the top row; 0 none) before it and after it: a deleted row was
    // row `rowBefore`, an added one is row `rowAfter`, a moved one went from one to the other.
    int rowBefore = 0;
    int rowAfter = 0;
    bool operator==(const DecisionChange &) const = default;
};

// What changed between two records. `currentRowAfter` is the row the wizard holds current after
// the change (a moved row's new place). The first part that differs, in the order the wizard
// walks (the description, the pluses, the minuses, step 3); `part` None when nothing does.
DecisionChange decisionChange(
    const DecisionRecord &before, const DecisionRecord &after, int currentRowAfter);

// The history itself: plain data, no window.
class DecisionHistory
{
public:
    // A record put on screen by undo or redo, and where.
    struct Move
    {
        DecisionRecord record;
        DecisionPart part;
        DecisionField field;
        int row;
    };

    // The decision starts again from `record`: nothing to undo or redo.
    void start(const DecisionRecord &record);
    // The decision is now `now`, changed by the user (nothing happens when it is what the
    // history holds). `typing`: the focus is still in the one field the change touched, so the
    // change continues the step of that field when it is the last step made. The redo steps go.
    void note(const DecisionRecord &now, int currentRowAfter, bool typing);
    // The record before the last step done, or after the next step undone; none when there is
    // none. The history moves with it.
    std::optional<Move> undo();
    std::optional<Move> redo();

    // The record the history holds as on screen now.
    const DecisionRecord &current() const;
    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_steps.size(); }
    qsizetype steps() const { return m_steps.size(); }

private:
    struct Step
    {
        DecisionRecord after;
        DecisionChange change;
    };
    const DecisionRecord &before(qsizetype step) const;
    bool takeChecks(const DecisionRecord &now);
    bool continues(const DecisionChange &change, const DecisionRecord &now, bool typing) const;

    DecisionRecord m_start;
    QList<Step> m_steps;
    qsizetype m_done = 0; // the steps done; those after them can be redone
    bool m_open = false; // the last step may still grow: no undo or redo since it was made
};
