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

void ModalFormsDrill::start() {
    VerbTables::hatlista(Solutions);
    VerbTables::igelista(BaseForms);
    VerbTables::igeblista(Prompts);
    Total = Mode == Variant::Standard ? VerbTables::StandardCount : VerbTables::ItemCount;
    m_shown = false;
}

bool ModalFormsDrill::DrawItem(int lo, int hi) {
    m_shown = false;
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

bool ModalFormsDrill::Randi() {
    return DrawItem(0, last());
}

void ModalFormsDrill::endRun() {
    Done = 0;
    Total = 0;
    m_shown = false;
}

QString ModalFormsDrill::answerBoxText() const {
    return QStringLiteral(" ") + BaseForms[Pick];
}

QString ModalFormsDrill::promptText() const {
    return QStringLiteral("  ") + Prompts[Pick];
}

QString ModalFormsDrill::itemDescription() const {
    return Prompts[Pick].trimmed();
}

Verdict ModalFormsDrill::contr(const QString& typed) {
    Answer = trimBlanks(typed);
    const bool right = Answer == Expected;
    if (!right)
        Missed = true;
    Verdict verdict;
    verdict.right = right;
    verdict.answer = Answer;
    verdict.expected = Expected;
    if (!right)
        verdict.reason = Explain::explainMiss(Exercise::ModalForms, Pick, {}, Expected, Answer);
    return verdict;
}

QString ModalFormsDrill::transcriptEntry() const {
    return Answer + (Missed ? QStringLiteral("*; ") : QStringLiteral("; "));
}

void ModalFormsDrill::RightAnswer() {
    m_shown = false;
    if (!Missed) {
        BaseForms[Pick].clear();
        ++Done;
    } else {
        Missed = false;
    }
}

QString ModalFormsDrill::solutionText() const {
    return Messages::SolutionPrefix + Expected;
}

QString ModalFormsDrill::spokenItem() const {
    return m_shown ? Prompts[Pick] : QString();
}

QString ModalFormsDrill::spokenAnswer() const {
    return !Expected.isEmpty() && Answer == Expected ? Answer : QString();
}

void ModalFormsDrill::Change() {
    m_shown = false;
    Pick = 0;
    Done = 0;
    Total = 0;
    Mode = Variant::Standard;
}

void ModalFormsDrill::plus() {
    Mode = Variant::Extended;
}

int ModalFormsDrill::last() const {
    return Mode == Variant::Standard ? VerbTables::StandardLast : VerbTables::ExtendedLast;
}

} // namespace Drill
