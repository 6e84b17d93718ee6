/*
 * Runs two exercises in one engine: answering a question as allowed or forbidden, and filling the
 * gap of a sentence. start, or practise with chosen items, fills the lists and draws the first
 * item; answer checks the text and, when it is right, retires the item and draws the next or ends
 * the run. The lists double as the record of what is left: an emptied text marks a slot as done,
 * except for practised questions, which carry a flag. Pick, Sign, Count, Total and m_shown hold
 * the run between calls, and the caller gets each result as a Step.
 */
#include <drill/signsdrill.h>

#include <drill/cleanup.h>
#include <drill/explain.h>
#include <drill/messages.h>
#include <drill/random.h>
#include <drill/registry.h>
#include <lesson/builtin.h>

#include <QStringList>

#include <algorithm>

namespace Drill {

namespace {

// The text of a slot, or the empty text for a slot the list does not have (after an
// exercise-3 run, Pick can name a slot above 20 while exercise 2 is selected).
template <int N> QString slotText(const Indexed<QString, N>& list, int slot) {
    return slot >= 0 && slot < N ? list[slot] : QString();
}

// A sentence of exercise 3 with `gapText` in its gap; a bare "." or "?" follows the gap
// without a blank.
QString sentence(const QString& opening, const QString& gapText, const QString& ending) {
    // With the opening "A" and the gap "b", the ending "c." gives "A b c." and the ending "?"
    // gives "A b?". An empty opening leaves a leading blank, which the spoken forms trim away.
    const QString written = ending == QStringLiteral(".") || ending == QStringLiteral("?")
                                ? ending
                                : QStringLiteral(" ") + ending;
    return opening + QStringLiteral(" ") + gapText + written;
}

// Tests the range only: a slot that exists may still hold an emptied text.
template <int N> bool hasSlot(const Indexed<QString, N>&, int slot) {
    return slot >= 0 && slot < N;
}

} // namespace

SignsDrill::SignsDrill(Random& random) : m_random(random) {}

// The number is looked up in the built-in lesson. An exercise that belongs to another engine
// becomes None, so the switches below do nothing for it.
SignsDrill::Exercise SignsDrill::exerciseFor(int ExerciseNo) {
    const Exercise exercise = engineExercise(Lesson::builtIn(), ExerciseNo);
    return exercise == Exercise::Signs || exercise == Exercise::Gaps ? exercise : Exercise::None;
}

// Copies the questions afresh from the table. Right answers empty entries of this list, so a new
// run needs the copy; the table itself stays whole.
void SignsDrill::kerdlista() {
    for (int slot = 0; slot < Signs::QuestionSlots; ++slot)
        Questions[slot] = text(Signs::questionRows[slot].question);
}

void SignsDrill::kulcslista() {
    for (int slot = 0; slot < Signs::QuestionSlots; ++slot)
        AllowedKeys[slot] = text(Signs::questionRows[slot].allowed);
}

void SignsDrill::kulcs2lista() {
    for (int slot = 0; slot < Signs::QuestionSlots; ++slot)
        ForbiddenKeys[slot] = text(Signs::questionRows[slot].forbidden);
}

void SignsDrill::mond1lista() {
    for (int slot = 0; slot < Signs::SentenceSlots; ++slot)
        Openings[slot] = text(Signs::sentenceRows[slot].opening);
}

void SignsDrill::mond2lista() {
    for (int slot = 0; slot < Signs::SentenceSlots; ++slot)
        Endings[slot] = text(Signs::sentenceRows[slot].ending);
}

void SignsDrill::kerd1lista() {
    for (int slot = 0; slot < Signs::SentenceSlots; ++slot)
        Stems[slot] = text(Signs::sentenceRows[slot].stem);
}

void SignsDrill::kerd2lista() {
    for (int slot = 0; slot < Signs::SentenceSlots; ++slot)
        GapKeys[slot] = text(Signs::sentenceRows[slot].gapKey);
}

// Resets the run and refills the lists of the chosen exercise, which reopens every slot an earlier
// run emptied. It must come before the first DrawItem, since it also sets the Total that the draw
// compares with Count. Mode is read here, so it has to be set beforehand.
void SignsDrill::Start() {
    m_shown = false;
    m_practising = false;
    m_tried.clear();
    const bool plus = Mode == RunMode::Plus;
    switch (m_exercise) {
    case Exercise::Signs:
        kerdlista();
        kulcslista();
        kulcs2lista();
        Count = 0;
        Total = plus ? Signs::QuestionSlots : Signs::StandardQuestions;
        break;
    case Exercise::Gaps:
        mond1lista();
        mond2lista();
        kerd1lista();
        kerd2lista();
        Count = 0;
        Total = plus ? Signs::SentenceSlots : Signs::StandardSentences;
        break;
    case Exercise::None:
    case Exercise::ModalForms:
    case Exercise::Cloze:
        break;
    }
}

// The last slot a draw may reach, counted from 0 and included in the range. The -1 for other
// exercises makes the range 0..-1, which is empty.
int SignsDrill::lastSlot() const {
    // A practice run may ask any item of the lists.
    const bool plus = Mode == RunMode::Plus || m_practising;
    switch (m_exercise) {
    case Exercise::Signs:
        return (plus ? Signs::QuestionSlots : Signs::StandardQuestions) - 1;
    case Exercise::Gaps:
        return (plus ? Signs::SentenceSlots : Signs::StandardSentences) - 1;
    case Exercise::None:
    case Exercise::ModalForms:
    case Exercise::Cloze:
        break;
    }
    return -1;
}

// Picks the next open item into Pick and returns whether the run goes on. Count moves differently
// in the two exercises: for sentences it rises here, as one is shown, but for questions only in
// RightAnswer, once one is answered.
bool SignsDrill::DrawItem() {
    m_shown = false;
    if (Count >= Total)
        return false;
    // Where no slot of the range is open the run is over, whatever the counters say
    // (they carry over an in-place switch of the exercise).
    switch (m_exercise) {
    case Exercise::Signs: {
        if (m_practising) {
            // Practice draws from its own list rather than by slot, because one question may be in
            // it twice, once with each sign. The sign comes from the entry and is not drawn.
            const int index = drawOpenSlot(m_random, 0, int(m_questions.size()) - 1,
                                           [this](int i) { return m_questions[i].open; });
            if (index < 0)
                return false;
            m_question = index;
            Pick = m_questions[index].slot;
            Sign = m_questions[index].sign;
            m_shown = true;
            return true;
        }
        // A question is open while its text is not empty; RightAnswer empties it.
        const int slot = drawOpenSlot(m_random, 0, lastSlot(),
                                      [this](int s) { return !slotText(Questions, s).isEmpty(); });
        if (slot < 0)
            return false;
        Pick = slot;
        m_shown = true;
        return true;
    }
    case Exercise::Gaps: {
        const int slot =
            drawOpenSlot(m_random, 0, lastSlot(), [this](int s) { return !slotText(Endings, s).isEmpty(); });
        if (slot < 0)
            return false;
        Pick = slot;
        Count += 1;
        m_shown = true;
        return true;
    }
    case Exercise::None:
    case Exercise::ModalForms:
    case Exercise::Cloze:
        break;
    }
    return true;
}

void SignsDrill::runAccomplished() {
    m_shown = false;
    m_practising = false;
    // With both counts at 0, DrawItem refuses to draw until Start sets them again.
    Count = 0;
    Total = 0;
}

// Draws one of the two slots 0 and 1, both open, so each sign is equally likely: 0 is allowed, 1
// is forbidden.
void SignsDrill::randa() {
    Sign = qint16(drawOpenSlot(m_random, 0, 1, [](int) { return true; }));
}

QString SignsDrill::question() const {
    return slotText(Questions, Pick);
}

// Read from the table, not the list, so the addressee stays known after the question's text has
// been emptied; -1 when Pick is outside the questions.
int SignsDrill::addressee() const {
    return hasSlot(Questions, Pick) ? Signs::questionRows[Pick].addressee : -1;
}

QString SignsDrill::opening() const {
    return slotText(Openings, Pick);
}

QString SignsDrill::stem() const {
    return slotText(Stems, Pick);
}

QString SignsDrill::ending() const {
    return slotText(Endings, Pick);
}

QString SignsDrill::addresseeName(int picture) {
    using Names = Indexed<QStringView, 6>;
    static constexpr Names names{{u"me (én)", u"you (te)", u"you, polite (Ön)", u"us (mi)", u"you all (ti)",
                                  u"you all, polite (Önök)"}};
    return picture >= 0 && picture < Names::count() ? text(names[picture]) : QString();
}

// These words are more than display text: itemOnScreen stores them as an item's context, and
// practise compares that context with signName(1) to recover the sign. Changing one affects items
// recorded with the old word.
QString SignsDrill::signName(int sign) {
    return sign == 0 ? QStringLiteral("Allowed") : sign == 1 ? QStringLiteral("Forbidden") : QString();
}

// Puts the item on screen into one line of text, for instance a question followed by "Answer to:
// me (én). Forbidden." It is empty when the slot's text is, and RightAnswer makes no announcement
// then.
QString SignsDrill::itemDescription() const {
    switch (m_exercise) {
    case Exercise::Signs: {
        const QString asked = question();
        if (asked.isEmpty())
            return QString();
        QString description = asked + QStringLiteral(" Answer to: ") + addresseeName(addressee()) + u'.';
        if (signShown())
            description += u' ' + signName(Sign) + u'.';
        return description;
    }
    case Exercise::Gaps: {
        if (!hasSlot(Endings, Pick) || Endings[Pick].isEmpty())
            return QString();
        // Where the gap opens the sentence the opening is empty, and the trimming leaves "… " and
        // the ending.
        QString description = singleSpaces(opening() + QStringLiteral(" … ") + ending()).trimmed();
        const QString shown = trimBlanks(hint());
        if (!shown.isEmpty())
            description += QStringLiteral(" Hint: ") + shown;
        return description;
    }
    case Exercise::None:
    case Exercise::ModalForms:
    case Exercise::Cloze:
        break;
    }
    return QString();
}

QString SignsDrill::hint() const {
    if (m_exercise != Exercise::Gaps || !hasSlot(Stems, Pick))
        return QString();
    // The sentences whose gap holds a noun stem repeat it as the hint; the others, whose
    // gap takes a dative pronoun, have none.
    const bool stemSlot = !Signs::sentenceRows[Pick].stem.isEmpty();
    // A stem "abc" becomes "  abc..."; without a stem the empty entry is returned as it is, so no
    // dots appear alone.
    return stemSlot ? QStringLiteral("  ") + Stems[Pick] + QStringLiteral("...") : Stems[Pick];
}

QString SignsDrill::solution() const {
    return Messages::SolutionPrefix + key();
}

QString SignsDrill::key() const {
    switch (m_exercise) {
    case Exercise::Signs:
        // The forbidden key applies only when a sign is shown and it is 1. Without a sign the
        // value of Sign is ignored, so one left from an earlier draw cannot change the expected
        // answer.
        return signShown() && Sign == 1 ? slotText(ForbiddenKeys, Pick) : slotText(AllowedKeys, Pick);
    case Exercise::Gaps:
        return slotText(GapKeys, Pick);
    case Exercise::None:
    case Exercise::ModalForms:
    case Exercise::Cloze:
        break;
    }
    return QString();
}

// Judges a text against the item in Pick without changing the run; retiring the item is left to
// RightAnswer. When Pick is outside the lists the verdict carries only the trimmed answer.
Verdict SignsDrill::check(const QString& typed) const {
    Verdict verdict;
    verdict.answer = trimBlanks(typed);
    switch (m_exercise) {
    case Exercise::Signs:
        if (!hasSlot(Questions, Pick))
            return verdict;
        verdict.expected = key();
        verdict.right = sameText(verdict.answer, verdict.expected);
        // A standard run shows no sign: the action is allowed, as with the allowed sign.
        if (!verdict.right)
            Explain::explain(verdict, Exercise::Signs, Pick,
                             signShown() ? Explain::Sign(Sign) : Explain::Sign::NotShown);
        return verdict;
    case Exercise::Gaps: {
        if (!hasSlot(GapKeys, Pick))
            return verdict;
        // A sentence with a second right answer is checked against its row of the table,
        // whether or not a Start has filled the lists.
        const Signs::SentenceRow& row = Signs::sentenceRows[Pick];
        const QString alsoRight = text(row.alsoRight);
        if (!alsoRight.isEmpty()) {
            // Either answer is accepted, but the expected one reported to the learner is still the
            // gap key.
            verdict.expected = text(row.gapKey);
            verdict.right = sameText(verdict.answer, verdict.expected) || sameText(verdict.answer, alsoRight);
        } else {
            verdict.expected = GapKeys[Pick];
            verdict.right = sameText(verdict.answer, verdict.expected);
        }
        if (!verdict.right)
            Explain::explain(verdict, Exercise::Gaps, Pick, {});
        return verdict;
    }
    case Exercise::None:
    case Exercise::ModalForms:
    case Exercise::Cloze:
        break;
    }
    return verdict;
}

QString SignsDrill::spokenItem() const {
    if (!m_shown)
        return QString();
    switch (m_exercise) {
    case Exercise::Signs:
        return question();
    case Exercise::Gaps: {
        if (!hasSlot(Endings, Pick))
            return QString();
        const Signs::SentenceRow& row = Signs::sentenceRows[Pick];
        // An answered sentence has its ending emptied; the table still holds it.
        if (Endings[Pick].isEmpty())
            return trimBlanks(sentence(Openings[Pick], GapKeys[Pick], text(row.ending)));
        // The gap itself is left out: a pause stands for it.
        QStringList parts;
        // Skipping empty parts keeps the pause from standing alone: a sentence without an opening
        // is spoken as just its ending.
        for (const QString& part : {Openings[Pick], Endings[Pick]}) {
            if (!trimBlanks(part).isEmpty())
                parts << trimBlanks(part);
        }
        return parts.join(QStringLiteral(" ... "));
    }
    case Exercise::None:
    case Exercise::ModalForms:
    case Exercise::Cloze:
        break;
    }
    return QString();
}

// The end reported when a draw finds nothing more to ask, without a beep. A question run finishes
// this way, as its count reaches Total before the next draw.
RunEnd SignsDrill::drawEnd() {
    return {Messages::Accomplished, false};
}

// The end reported by RightAnswer itself, with a beep: after the last sentence, or when an
// abandoned question run is answered.
RunEnd SignsDrill::vegeEnd() {
    return {Messages::AccomplishedNoBlank, true};
}

SignsDrill::Screen SignsDrill::questionScreen() const {
    Screen screen;
    screen.question = question();
    screen.person = addressee();
    // -1 means that no sign is to be shown, unlike 0, which is the allowed sign.
    screen.sign = signShown() ? Sign : -1;
    screen.box = QStringLiteral(" ");
    screen.description = itemDescription();
    return screen;
}

SignsDrill::Screen SignsDrill::sentenceScreen() const {
    Screen screen;
    screen.opening = opening();
    screen.ending = QStringLiteral(" ") + ending();
    screen.hint = hint();
    // The answer box starts with the stem, so the learner has only to complete the word; it holds
    // a single blank where there is no stem.
    screen.box = QStringLiteral(" ") + stem();
    screen.description = itemDescription();
    return screen;
}

// Fills the step with the next question. Unlike drawSentence it sets a screen even when the run
// has ended, so callers must look at step.end to tell the two apart.
void SignsDrill::drawQuestion(Step& step) {
    if (!DrawItem()) {
        // The end is built first because runAccomplished then clears m_practising and both counts.
        step.end = ended(drawEnd());
        runAccomplished();
    }
    // The sign is drawn after the question, also when the draw has ended the run; a
    // practice run's question comes with its own.
    if (Mode == RunMode::Plus && !m_practising)
        randa();
    step.screen = questionScreen();
}

void SignsDrill::drawSentence(Step& step) {
    if (!DrawItem()) {
        step.end = ended(drawEnd());
        runAccomplished();
        return;
    }
    step.screen = sentenceScreen();
}

// Begins a run in the current Mode. Plus is offered only on the first screen of a standard run,
// and a sentence run empties the transcript only in Plus mode.
SignsDrill::Step SignsDrill::start() {
    Step step;
    const bool plus = Mode == RunMode::Plus;
    switch (m_exercise) {
    case Exercise::Signs:
        Start();
        step.runStarted = true;
        drawQuestion(step);
        break;
    case Exercise::Gaps:
        Start();
        step.runStarted = true;
        drawSentence(step);
        if (step.screen)
            step.screen->transcriptEmptied = plus;
        break;
    case Exercise::None:
    case Exercise::ModalForms:
    case Exercise::Cloze:
        return step;
    }
    if (step.screen)
        step.screen->plusOffered = !plus;
    return step;
}

// Identifies the current item for records and for practise, or gives nothing when none is shown.
std::optional<ItemKey> SignsDrill::itemOnScreen() const {
    if (!m_shown)
        return std::nullopt;
    switch (m_exercise) {
    case Exercise::Signs:
        if (!hasSlot(Questions, Pick))
            return std::nullopt;
        // A question shown without a sign is recorded as "Allowed", so it counts as the same item
        // as that question with the allowed sign in a Plus run.
        return ItemKey{m_exercise, Pick, signName(signShown() ? Sign : 0), key()};
    case Exercise::Gaps:
        if (!hasSlot(GapKeys, Pick))
            return std::nullopt;
        return ItemKey{m_exercise, Pick, {}, text(Signs::sentenceRows[Pick].gapKey)};
    case Exercise::None:
    case Exercise::ModalForms:
    case Exercise::Cloze:
        break;
    }
    return std::nullopt;
}

// Starts a run over just the given items that belong to the selected exercise and can still be
// found in its table. Duplicates are merged first, so Total is the number of distinct items.
SignsDrill::Step SignsDrill::practise(const ItemKeys& items) {
    if (m_exercise != Exercise::Signs && m_exercise != Exercise::Gaps)
        return {};
    QList<PracticeQuestion> questions;
    Indexed<bool, Signs::SentenceSlots> sentences{};
    const auto keyOf = [this](int slot, qint16 sign) {
        if (m_exercise == Exercise::Gaps)
            return text(Signs::sentenceRows[slot].gapKey);
        return text(sign == 1 ? Signs::questionRows[slot].forbidden : Signs::questionRows[slot].allowed);
    };
    const int slotCount = m_exercise == Exercise::Signs ? Signs::QuestionSlots : Signs::SentenceSlots;
    for (const ItemKey& item : items) {
        if (item.exercise != m_exercise)
            continue;
        const qint16 sign = item.context == signName(1) ? 1 : 0;
        // The stored slot is trusted only if its key still matches. An item stored at slot 7 whose
        // key now stands only at slot 3 is practised as slot 3; where several slots share the key,
        // the lowest is taken.
        int slot =
            item.slot >= 0 && item.slot < slotCount && keyOf(item.slot, sign) == item.key ? item.slot : -1;
        for (int s = 0; slot < 0 && s < slotCount; ++s) {
            if (keyOf(s, sign) == item.key)
                slot = s;
        }
        // No slot has this key, so the item is left out.
        if (slot < 0)
            continue;
        if (m_exercise == Exercise::Gaps) {
            sentences[slot] = true;
            continue;
        }
        // Slot and sign together make a question: the same slot with both signs gives two entries,
        // and a repeated pair gives one.
        const bool listed = std::any_of(questions.cbegin(), questions.cend(), [&](const PracticeQuestion& q) {
            return q.slot == slot && q.sign == sign;
        });
        if (!listed)
            questions.append({slot, sign, true});
    }
    const int count = m_exercise == Exercise::Signs
                          ? int(questions.size())
                          : int(std::count(sentences.cbegin(), sentences.cend(), true));
    // Returning before Start leaves the run in progress untouched when there is nothing to
    // practise.
    if (count == 0)
        return {};
    // Start has to come first: it refills the lists, clears m_practising and sets the full Total,
    // which the next lines replace with the practice values.
    Start();
    Total = count;
    m_practising = true;
    m_questions = questions;
    m_question = -1;
    Step step;
    step.runStarted = true;
    step.practice = true;
    if (m_exercise == Exercise::Signs) {
        drawQuestion(step);
    } else {
        // The sentences not to practise are answered before the run begins.
        for (int slot = 0; slot < Signs::SentenceSlots; ++slot) {
            // An empty ending closes a slot to DrawItem. With 3 sentences wanted, 3 endings stay
            // filled and Total is 3, so the draw and the count run out together.
            if (!sentences[slot])
                Endings[slot].clear();
        }
        drawSentence(step);
        if (step.screen)
            step.screen->transcriptEmptied = Mode == RunMode::Plus;
    }
    return step;
}

// Takes one typed answer through clean-up, check and, if it is right, the move to the next item. A
// wrong answer leaves Pick and the counts alone, so the same item can be tried again.
SignsDrill::Step SignsDrill::answer(const QString& typed) {
    Step step;
    // The item is noted before the check, because a right answer draws the next one and changes
    // Pick. The flag is true only for its first answer since Start.
    if (const std::optional<ItemKey> item = itemOnScreen()) {
        step.answered = Answered{*item, !m_tried.contains(*item)};
        if (!m_tried.contains(*item))
            m_tried.append(*item);
    }
    switch (m_exercise) {
    case Exercise::Signs:
        step.corrections = sentenceCleanUp(typed);
        break;
    case Exercise::Gaps:
        // Where the gap opens the sentence on screen the answer needs its capital.
        if (!m_shown || opening().isEmpty())
            step.corrections.append(capitalCorrection(typed));
        break;
    case Exercise::None:
    case Exercise::ModalForms:
    case Exercise::Cloze:
        return step;
    }
    // The last correction holds the text after all the clean-up steps, so that is what gets
    // checked.
    step.verdict = check(step.corrections.isEmpty() ? typed : step.corrections.back().text);
    if (step.verdict->right)
        RightAnswer(step.verdict->answer, step);
    return step;
}

// Retires the answered item, writes its line for the transcript and moves on. The order matters:
// the line needs the texts of the old Pick, and the item must be closed before the next draw or it
// could come up again.
void SignsDrill::RightAnswer(const QString& answer, Step& step) {
    int done = 0; // the items of the run answered, this one included
    switch (m_exercise) {
    case Exercise::Signs:
        // Pick lies below Total during a run; after Plus Total is 0 and the abandoned run
        // ends.
        if (!m_practising && Pick >= Total) {
            step.end = vegeEnd();
            return;
        }
        // Raised before drawQuestion, whose draw ends the run once Count reaches Total. With a
        // Total of 3, the third right answer makes Count 3 and no fourth question is drawn.
        Count += 1;
        done = Count;
        m_shown = false;
        step.transcript = answer + NewLine;
        step.spoken = answer;
        // uj: the question answered is retired for the rest of the run, the next drawn.
        if (m_practising)
            m_questions[m_question].open = false;
        else if (hasSlot(Questions, Pick))
            Questions[Pick].clear();
        drawQuestion(step);
        break;
    case Exercise::Gaps: {
        // Every sentence shown is answered before the next comes: the one just answered
        // is the last of those counted.
        done = Count;
        // Built before the ending is emptied below, since the transcript shows the whole sentence.
        const QString line = sentence(slotText(Openings, Pick), answer, slotText(Endings, Pick));
        if (hasSlot(Endings, Pick))
            Endings[Pick].clear();
        step.transcript = line + NewLine;
        step.spoken = trimBlanks(line);
        // Count already includes the sentence just answered: with a Total of 3 the third answer
        // finds 3 < 3 false and ends the run.
        if (Count < Total)
            drawSentence(step);
        else
            step.end = ended(vegeEnd());
        break;
    }
    case Exercise::None:
    case Exercise::ModalForms:
    case Exercise::Cloze:
        return;
    }
    // While the run goes on, a screen reader hears the answer accepted and the next item.
    if (step.screen && !step.end && Total > 0 && !step.screen->description.isEmpty())
        step.announcement = Messages::acceptedAnnouncement(answer, done, Total, step.screen->description);
}

// A blank screen with the transcript emptied; it changes nothing in the run itself.
SignsDrill::Step SignsDrill::clearedScreen() {
    Step step;
    step.screen.emplace();
    step.screen->transcriptEmptied = true;
    return step;
}

// Only prepares a Plus run: nothing is drawn until start is called. With Total at 0 and m_shown
// false, the old run cannot go on, and a right answer to its item ends it.
SignsDrill::Step SignsDrill::plus() {
    m_shown = false;
    m_practising = false;
    Mode = RunMode::Plus;
    Total = 0;
    Count = 0;
    return clearedScreen();
}

// Selects the other exercise without drawing anything; start then fills its lists and sets its
// counts. Leaving Plus mode here means that the next run is a standard one unless plus is called
// again.
SignsDrill::Step SignsDrill::switchTo(Exercise exercise) {
    setExercise(exercise);
    m_practising = false;
    // Change: back to standard mode.
    Mode = RunMode::Standard;
    return clearedScreen();
}

} // namespace Drill
