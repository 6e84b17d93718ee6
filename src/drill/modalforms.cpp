/*
 * Runs the exercise as a pool of table slots: a slot whose base form is not empty is still to be
 * asked. Start or a practice request fills the tables and draws an item; each answer is checked
 * against the solution of the drawn slot, and a right one leads to the next draw or to the end of
 * the run. A slot leaves the pool only when answered right without a miss, so the check, the
 * retiring and the next draw must follow in that order.
 */
#include <drill/modalforms.h>

#include <drill/cleanup.h>
#include <drill/explain.h>
#include <drill/messages.h>
#include <drill/random.h>

namespace Drill {

ModalFormsDrill::ModalFormsDrill(Random& random) : m_random(random) {}

void ModalFormsDrill::load() {
    Done = 0;
    Pick = 0;
    m_shown = false;
}

ModalFormsDrill::Step ModalFormsDrill::start() {
    // Filling the tables afresh also brings back the base forms that an earlier run emptied.
    VerbTables::hatlista(Solutions);
    VerbTables::igelista(BaseForms);
    VerbTables::igeblista(Prompts);
    Total = Mode == Variant::Standard ? VerbTables::StandardCount : VerbTables::ItemCount;
    m_shown = false;
    m_practice = false;
    m_tried.fill(false);
    Step step;
    step.runStarted = true;
    Randi(step);
    return step;
}

ModalFormsDrill::Step ModalFormsDrill::practise(const ItemKeys& items) {
    // The keys are looked up in a local table, so a request without a usable item returns before
    // the current run is touched.
    VerbTables::Table keys;
    VerbTables::hatlista(keys);
    Indexed<bool, VerbTables::ItemCount> asked{};
    int count = 0;
    for (const ItemKey& item : items) {
        if (item.exercise != Exercise::ModalForms)
            continue;
        // The remembered slot counts only while the table still holds the same key there;
        // otherwise the loop below searches for the key and stops at its first match.
        int slot = item.slot >= 0 && item.slot < VerbTables::ItemCount && keys[item.slot] == item.key
                       ? item.slot
                       : -1;
        for (int s = 0; slot < 0 && s < VerbTables::ItemCount; ++s) {
            if (keys[s] == item.key)
                slot = s;
        }
        // Two entries that lead to the same slot count once, which keeps the total equal to the
        // number of slots left open.
        if (slot >= 0 && !asked[slot]) {
            asked[slot] = true;
            ++count;
        }
    }
    if (count == 0)
        return {};
    VerbTables::hatlista(Solutions);
    VerbTables::igelista(BaseForms);
    VerbTables::igeblista(Prompts);
    // The items not to practise are done before the run begins.
    for (int slot = 0; slot < VerbTables::ItemCount; ++slot) {
        if (!asked[slot])
            BaseForms[slot].clear();
    }
    Done = 0;
    Total = count;
    m_shown = false;
    // Must be set before the draw, which takes its range from it.
    m_practice = true;
    m_tried.fill(false);
    Step step;
    step.runStarted = true;
    step.practice = true;
    Randi(step);
    return step;
}

bool ModalFormsDrill::DrawItem(int lo, int hi) {
    m_shown = false;
    // Also true while no run is under way, when both counters are 0, so nothing is drawn then.
    if (Done >= Total)
        return false;
    // A uniform draw among the items of the range still to do. After a reopening in
    // the middle of a run Done starts again from 0 while the emptied slots stay, so
    // the range can run out of items before Done reaches Total: that run is over too.
    const int slot = drawOpenSlot(m_random, lo, hi, [this](int s) { return !BaseForms[s].isEmpty(); });
    if (slot < 0)
        return false;
    Pick = slot;
    Expected = Solutions[Pick];
    m_shown = true;
    return true;
}

void ModalFormsDrill::Randi(Step& step) {
    // A practice run draws from the whole table whatever the mode: an item at slot 40 would lie
    // outside the standard range and never come up.
    if (DrawItem(0, m_practice ? VerbTables::ExtendedLast : last())) {
        step.screen = itemScreen();
        return;
    }
    // The end records whether this was a practice run before endRun clears that flag.
    step.end = RunEnd{Messages::Accomplished, false, m_practice};
    endRun();
}

void ModalFormsDrill::endRun() {
    Done = 0;
    Total = 0;
    m_shown = false;
    m_practice = false;
}

ModalFormsDrill::Screen ModalFormsDrill::itemScreen() const {
    return {QStringLiteral(" ") + BaseForms[Pick], QStringLiteral("  ") + Prompts[Pick],
            Prompts[Pick].trimmed()};
}

std::optional<ModalFormsDrill::Screen> ModalFormsDrill::screen() const {
    return m_shown ? std::optional(itemScreen()) : std::nullopt;
}

// A miss is only ever set here, never cleared, so a right answer after a wrong one still counts as
// missed until RightAnswer has dealt with it.
Verdict ModalFormsDrill::contr(const QString& typed) {
    Answer = trimBlanks(typed);
    const bool right = sameText(Answer, Expected);
    if (!right)
        Missed = true;
    Verdict verdict;
    verdict.right = right;
    verdict.answer = Answer;
    verdict.expected = Expected;
    if (!right)
        Explain::explain(verdict, Exercise::ModalForms, Pick, {});
    return verdict;
}

ModalFormsDrill::Step ModalFormsDrill::answer(const QString& typed) {
    Step step;
    if (m_shown) {
        // Taken before the check and the next draw, because the draw replaces both the slot and
        // the expected text. The first-answer flag is read before the slot is marked as tried.
        step.answered = Answered{{Exercise::ModalForms, Pick, {}, Expected}, !m_tried[Pick]};
        m_tried[Pick] = true;
    }
    step.verdict = contr(typed);
    if (!step.verdict->right)
        return step;
    // Has to be written before RightAnswer, which clears the miss that decides on the asterisk.
    step.transcript = Answer + (Missed ? QStringLiteral("*; ") : QStringLiteral("; "));
    step.spoken = Answer;
    RightAnswer();
    Randi(step);
    // A screen reader hears the answer accepted and the next item; the end of a run has
    // its message box.
    if (step.screen)
        step.announcement = Messages::acceptedAnnouncement(Answer, Done, Total, step.screen->description);
    // The count is read after RightAnswer: a first-try answer at 2 of 19 announces 3, one given
    // after a miss still announces 2.
    return step;
}

// After a miss the item stays in the pool and may be drawn again, even at once; it must then be
// answered right at the first try to be retired.
void ModalFormsDrill::RightAnswer() {
    m_shown = false;
    if (!Missed) {
        BaseForms[Pick].clear();
        ++Done;
    } else {
        Missed = false;
    }
}

QString ModalFormsDrill::solution() const {
    return Messages::SolutionPrefix + Expected;
}

QString ModalFormsDrill::spokenItem() const {
    return m_shown ? Prompts[Pick] : QString();
}

void ModalFormsDrill::Change() {
    m_shown = false;
    Pick = 0;
    Done = 0;
    Total = 0;
    Mode = Variant::Standard;
    m_practice = false;
}

// The mode is set after Change, which puts it back to standard.
void ModalFormsDrill::plus() {
    Change();
    Mode = Variant::Extended;
}

int ModalFormsDrill::last() const {
    return Mode == Variant::Standard ? VerbTables::StandardLast : VerbTables::ExtendedLast;
}

} // namespace Drill
