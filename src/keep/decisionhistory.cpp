#include "decisionhistory.h"

#include "bicalc.h"
#include "bivars.h"
#include "platform/dialogs.h"

namespace {

DecisionField rowField(const DecisionRow &a, const DecisionRow &b)
{
    const bool title = a.title != b.title;
    const bool priority = a.priority != b.priority;
    const bool probability = a.probability != b.probability;
    if (int(title) + int(priority) + int(probability) != 1)
        return DecisionField::Many;
    return title ? DecisionField::Title
                 : (priority ? DecisionField::Priority : DecisionField::Probability);
}

DecisionChange listChange(DecisionPart part, const QList<DecisionRow> &a,
    const QList<DecisionRow> &b, int currentRowAfter)
{
    qsizetype first = 0;
    while (first < a.size() && first < b.size() && a.at(first) == b.at(first))
        ++first;
    const int row = int(first) + 1;
    DecisionChange change { part, DecisionField::Many, row, row };
    if (a.size() == b.size()) {
        qsizetype last = a.size() - 1;
        while (last > first && a.at(last) == b.at(last))
            --last;
        if (last == first) {
            change.field = rowField(a.at(first), b.at(first));
        } else if (last == first + 1 && a.at(first) == b.at(last) && a.at(last) == b.at(first)) {
            // Two rows changed places: the one current now is the one moved.
            const bool movedUp = currentRowAfter == row;
            change.rowBefore = movedUp ? row + 1 : row;
            change.rowAfter = movedUp ? row : row + 1;
        }
    } else if (b.size() > a.size()) {
        change.rowBefore = 0; // an added row was no row before
    } else {
        change.rowAfter = std::clamp(currentRowAfter, 0, int(b.size()));
    }
    return change;
}

const QString &fieldText(const DecisionRecord &record, const DecisionChange &change)
{
    const QList<DecisionRow> &rows
        = change.part == DecisionPart::Pluses ? record.pluses : record.minuses;
    switch (change.field) {
    case DecisionField::Description:
        return record.description;
    case DecisionField::Title:
        return rows.at(change.rowAfter - 1).title;
    case DecisionField::Priority:
        return rows.at(change.rowAfter - 1).priority;
    case DecisionField::Probability:
        return rows.at(change.rowAfter - 1).probability;
    case DecisionField::PlusNumber:
        return record.plusNumber;
    case DecisionField::MinusNumber:
        return record.minusNumber;
    case DecisionField::Comparison:
    case DecisionField::Many:
        break;
    }
    return record.comparison;
}

// Whether the row check leaves a stored grade as it is (a list word, a priority of 1..100, a
// probability written as digits and "%").
bool checkKeeps(const QString &grade, bool priority)
{
    if ((priority ? PriorityGrades : ProbabilityGrades).contains(grade))
        return true;
    if (priority)
        return isRowPriority(grade);
    int value = 0;
    return readTypedProbability(grade, value) && value >= 0 && value <= MaxCustomProbability
        && customProbabilityText(value) == grade;
}

// What the row check leaves of a stored grade: the grade itself when it keeps it, a typed
// probability rewritten as digits and "%", else (refused) the list's first word.
QString checkOutcome(const QString &grade, bool priority)
{
    if (checkKeeps(grade, priority))
        return grade;
    int value = 0;
    if (!priority && readTypedProbability(grade, value) && value >= 0
        && value <= MaxCustomProbability)
        return customProbabilityText(value);
    return (priority ? PriorityGrades : ProbabilityGrades).first();
}

} // namespace

DecisionChange decisionChange(
    const DecisionRecord &before, const DecisionRecord &after, int currentRowAfter)
{
    if (before.description != after.description)
        return { DecisionPart::Description, DecisionField::Description, 0, 0 };
    if (before.pluses != after.pluses)
        return listChange(DecisionPart::Pluses, before.pluses, after.pluses, currentRowAfter);
    if (before.minuses != after.minuses)
        return listChange(DecisionPart::Minuses, before.minuses, after.minuses, currentRowAfter);
    const bool comparison = before.comparison != after.comparison;
    const bool plus = before.plusNumber != after.plusNumber;
    const bool minus = before.minusNumber != after.minusNumber;
    if (!comparison && !plus && !minus)
        return {};
    DecisionChange change { DecisionPart::Step3, DecisionField::Many, 0, 0 };
    if (int(comparison) + int(plus) + int(minus) == 1)
        change.field = comparison ? DecisionField::Comparison
                                  : (plus ? DecisionField::PlusNumber : DecisionField::MinusNumber);
    return change;
}

void DecisionHistory::start(const DecisionRecord &record)
{
    m_start = record;
    m_steps.clear();
    m_done = 0;
    m_open = false;
}

const DecisionRecord &DecisionHistory::before(qsizetype step) const
{
    return step == 0 ? m_start : m_steps.at(step - 1).after;
}

const DecisionRecord &DecisionHistory::current() const { return before(m_done); }

bool DecisionHistory::continues(
    const DecisionChange &change, const DecisionRecord &now, bool typing) const
{
    const bool grade
        = change.field == DecisionField::Priority || change.field == DecisionField::Probability;
    const bool priority = change.field == DecisionField::Priority;
    const DecisionChange &last = m_steps.last().change;
    if (change.field == DecisionField::Many || change.field == DecisionField::Comparison
        || change.part != last.part || change.field != last.field
        || change.rowAfter != last.rowAfter || change.rowBefore != last.rowBefore)
        return false;
    if (!grade)
        return typing;
    // A value typed that the check would not leave as it is belongs with whatever replaces it
    // there (a word picked over it, the check's own outcome): no step ends on it.
    if (!checkKeeps(fieldText(current(), change), priority))
        return true;
    // A word picked from the list is a step of its own, and so is typing over one.
    const QStringList &words = priority ? PriorityGrades : ProbabilityGrades;
    return typing && !words.contains(fieldText(current(), change))
        && !words.contains(fieldText(now, change));
}

bool DecisionHistory::takeChecks(const DecisionRecord &now)
{
    const DecisionRecord &held = current();
    bool taken = false;
    for (const bool plus : { true, false }) {
        const QList<DecisionRow> &heldRows = plus ? held.pluses : held.minuses;
        const QList<DecisionRow> &nowRows = plus ? now.pluses : now.minuses;
        for (qsizetype i = 0; i < heldRows.size(); ++i) {
            for (const bool priority : { true, false }) {
                const QString value
                    = priority ? heldRows.at(i).priority : heldRows.at(i).probability;
                if (checkKeeps(value, priority))
                    continue;
                const QString checked = checkOutcome(value, priority);
                const bool sameRows = heldRows.size() == nowRows.size();
                const QString *shown = sameRows
                    ? &(priority ? nowRows.at(i).priority : nowRows.at(i).probability)
                    : nullptr;
                if (shown && *shown == value)
                    continue; // still shown there: not checked yet
                if (shown && *shown != checked) {
                    // Replaced in its row by more typing or a word picked over it: what
                    // replaced it takes its place.
                    if (heldRows.at(i).title != nowRows.at(i).title)
                        continue;
                    DecisionRecord &record = m_done == 0 ? m_start : m_steps[m_done - 1].after;
                    DecisionRow &row = (plus ? record.pluses : record.minuses)[i];
                    (priority ? row.priority : row.probability) = *shown;
                    taken = true;
                    continue;
                }
                // Checked: its place shows what the check leaves, or its row went (or another
                // came) with the event that checked it. Every record of the history that holds
                // the value there takes what the check left of it: the value was never the
                // decision's.
                for (qsizetype k = 0; k <= m_steps.size(); ++k) {
                    DecisionRecord &record = k == 0 ? m_start : m_steps[k - 1].after;
                    QList<DecisionRow> &rows = plus ? record.pluses : record.minuses;
                    if (i < rows.size()) {
                        QString &grade = priority ? rows[i].priority : rows[i].probability;
                        if (grade == value)
                            grade = checked;
                    }
                }
                taken = true;
            }
        }
    }
    // A step that typed only what its check then refused is no step.
    for (qsizetype k = m_steps.size(); taken && k > 0; --k) {
        if (m_steps.at(k - 1).after == before(k - 1)) {
            m_steps.removeAt(k - 1);
            if (k <= m_done)
                --m_done;
            m_open = false;
        }
    }
    return taken;
}

void DecisionHistory::note(const DecisionRecord &now, int currentRowAfter, bool typing)
{
    if (now == current())
        return;
    // What the check makes of a grade typed (rewritten, or refused for the first word) belongs to
    // the record that holds the value checked, whatever else changed with it: the history holds
    // no value the check has refused or would rewrite once it has run, so undo never brings one
    // back.
    if (takeChecks(now) && now == current())
        return;
    const DecisionChange change = decisionChange(current(), now, currentRowAfter);
    if (m_open && m_done == m_steps.size() && continues(change, now, typing)) {
        m_steps.last().after = now;
        // Typed and taken back: no step at all.
        if (now == before(m_done - 1)) {
            m_steps.removeLast();
            --m_done;
            m_open = false;
        }
        return;
    }
    m_steps.resize(m_done);
    m_steps.append({ now, change });
    ++m_done;
    m_open = true;
}

std::optional<DecisionHistory::Move> DecisionHistory::undo()
{
    if (!canUndo())
        return std::nullopt;
    const Step &step = m_steps.at(--m_done);
    m_open = false;
    return Move { before(m_done), step.change.part, step.change.field, step.change.rowBefore };
}

std::optional<DecisionHistory::Move> DecisionHistory::redo()
{
    if (!canRedo())
        return std::nullopt;
    const Step &step = m_steps.at(m_done++);
    m_open = false;
    return Move { step.after, step.change.part, step.change.field, step.change.rowAfter };
}
