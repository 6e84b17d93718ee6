#include <drill/clozedrill.h>

#include <drill/cleanup.h>
#include <drill/explain.h>
#include <drill/messages.h>

using Cloze::GapCount;

namespace Drill {

namespace {

bool isGapNumber(int n) {
    return n >= 0 && n < GapCount;
}

// Whether the key inserts a character into a text box: a printable character (or a
// formatting one), unless Ctrl is the only modifier besides Shift, which the text box
// never inserts.
bool insertsCharacter(Qt::KeyboardModifiers modifiers, const QString& text) {
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

bool isCommandModifierKey(int key) {
    switch (key) {
    case Qt::Key_Alt:
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

// Ctrl with these keys edits the text (cut, paste, undo, redo, delete a word or to the
// end of the line).
bool isEditingShortcut(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers held = modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (held != Qt::ControlModifier)
        return false;
    switch (key) {
    case Qt::Key_X:
    case Qt::Key_V:
    case Qt::Key_Z:
    case Qt::Key_Y:
    case Qt::Key_K:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

// The cloze text as it reads after Start for a beginning and a day word: each slot's
// text in reading order, a piece's first line, a gap's base word or "…", joined by
// single spaces with no space before a full stop or a comma; and where each gap stands
// in it.
struct ReadText {
    QString text;
    Indexed<qsizetype, GapCount> gapStart{};
    Indexed<qsizetype, GapCount> gapEnd{};
};

// The text as the window shows it: `shown(n)` is what gap n holds.
template <class Shown> ReadText readText(const QString& beginning, const QString& day, Shown shown) {
    ReadText read;
    for (const QList<Cloze::Slot>& line : Cloze::Lines) {
        for (const Cloze::Slot& slot : line) {
            QString word;
            if (slot.kind == Cloze::Slot::Kind::Gap) {
                word = shown(slot.number);
                if (word.isEmpty())
                    word = QStringLiteral("…");
            } else if (slot.number == 0) {
                word = beginning;
            } else if (slot.number == 1) {
                word = day;
            } else {
                word = text(Cloze::Pieces[slot.number]).section(QStringLiteral("\r\n"), 0, 0);
            }
            word = word.trimmed();
            if (word.isEmpty())
                continue;
            const bool joins = word.front() == u'.' || word.front() == u',';
            if (!read.text.isEmpty() && !joins)
                read.text += u' ';
            if (slot.kind == Cloze::Slot::Kind::Gap)
                read.gapStart[slot.number] = read.text.size();
            read.text += word;
            if (slot.kind == Cloze::Slot::Kind::Gap)
                read.gapEnd[slot.number] = read.text.size();
        }
    }
    return read;
}

bool endsSentence(QChar c) {
    return c == u'.' || c == u'?' || c == u'!';
}

// Where the sentence around [from, to) begins: after the last sentence end before it.
qsizetype sentenceStart(const QString& text, qsizetype from) {
    qsizetype start = from;
    while (start > 0 && !endsSentence(text.at(start - 1)))
        --start;
    while (start < from && text.at(start).isSpace())
        ++start;
    return start;
}

// Where it ends: after the first sentence end at or after `to`.
qsizetype sentenceEnd(const QString& text, qsizetype to) {
    qsizetype end = to;
    while (end < text.size() && !endsSentence(text.at(end)))
        ++end;
    return end < text.size() ? end + 1 : end;
}

} // namespace

bool isTypingKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (insertsCharacter(modifiers, text))
        return true;
    if (isCommandModifierKey(key))
        return false;
    // Shift+Tab moves back out of the gap: Qt reports it as Backtab, some platforms as
    // Tab with Shift held.
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier)))
        return false;
    if (modifiers & (Qt::AltModifier | Qt::ControlModifier))
        return isEditingShortcut(key, modifiers);
    return true;
}

ClozeDrill::Screen ClozeDrill::here() const {
    Screen screen;
    screen.gap = Gap;
    return screen;
}

ClozeDrill::Step ClozeDrill::load() {
    Person = 0;
    m_dayWordPerson = 0;
    ige3lista();
    m_accepted.fill(false);
    m_practising = false;
    Step step;
    step.screen = here();
    step.screen->focus = 0;
    step.screen->beginning = personLabel();
    step.screen->dayWord = dayWord();
    return step;
}

ClozeDrill::Step ClozeDrill::choosePerson(const QString& item) {
    if (item == text(Cloze::Persons[0].item)) {
        Person = 0;
        ige3lista();
    } else if (item == text(Cloze::Persons[1].item)) {
        Person = 1;
        ige1lista();
    } else if (item == text(Cloze::Persons[2].item)) {
        Person = 2;
        ige2lista();
    } else {
        return {};
    }
    Step step;
    step.screen = here();
    step.screen->beginning = personLabel();
    return step;
}

ClozeDrill::Step ClozeDrill::start() {
    alap1lista();
    ige3lista();
    m_accepted.fill(false);
    RightCount = 0;
    m_tried.fill(false);
    m_practising = false;
    const Indexed<const GapTexts*, Cloze::PersonCount> lists{{&ThirdPerson, &FirstPerson, &SecondPerson}};
    Answers = *lists[Person];
    m_answersPerson = Person;
    m_dayWordPerson = Person;
    Step step;
    step.screen = here();
    step.screen->focus = 0;
    step.screen->gaps = BaseWords;
    step.screen->beginning = personLabel();
    step.screen->dayWord = dayWord();
    step.runStarted = true;
    return step;
}

ClozeDrill::Step ClozeDrill::practise(const ItemKeys& items) {
    // The answers of each person, from the table.
    const auto answerOf = [](int person, int gap) {
        const Cloze::GapWords& row = Cloze::Gaps[gap];
        return text(person == 1 ? row.first : person == 2 ? row.second : row.third);
    };
    Indexed<Indexed<bool, GapCount>, Cloze::PersonCount> asked{};
    Indexed<int, Cloze::PersonCount> counts{};
    for (const ItemKey& item : items) {
        if (item.exercise != Exercise::Cloze)
            continue;
        int person = -1;
        for (int p = 0; p < Cloze::PersonCount; ++p) {
            if (item.context == text(Cloze::Persons[p].item))
                person = p;
        }
        if (person < 0)
            continue;
        int gap = isGapNumber(item.slot) && answerOf(person, item.slot) == item.key ? item.slot : -1;
        for (int n = 0; gap < 0 && n < GapCount; ++n) {
            if (answerOf(person, n) == item.key)
                gap = n;
        }
        if (gap >= 0 && !asked[person][gap]) {
            asked[person][gap] = true;
            ++counts[person];
        }
    }
    int person = Person;
    if (counts[person] == 0) {
        for (int p = 0; p < Cloze::PersonCount; ++p) {
            if (counts[p] > counts[person])
                person = p;
        }
    }
    if (counts[person] == 0)
        return {};
    Person = person;
    // The person's answers listed, as choosing the person lists them.
    if (person == 1)
        ige1lista();
    else if (person == 2)
        ige2lista();
    Step step = start();
    step.practice = true;
    m_practising = true;
    Screen& screen = *step.screen;
    Indexed<bool, GapCount> locked{};
    int first = -1;
    for (int n = 0; n < GapCount; ++n) {
        if (!asked[person][n]) {
            locked[n] = true;
            m_accepted[n] = true;
            ++RightCount;
            (*screen.gaps)[n] = Answers[n];
        } else if (first < 0) {
            first = n;
        }
    }
    Gap = first;
    screen.gap = first;
    screen.focus = first;
    screen.locked = locked;
    return step;
}

ClozeDrill::Step ClozeDrill::answer(const QString& gapText) {
    Step step;
    if (!m_accepted[Gap] && !Answers[Gap].isEmpty()) {
        const ItemKey item{Exercise::Cloze, Gap, text(Cloze::Persons[m_answersPerson].item), Answers[Gap]};
        step.answered = Answered{item, !m_tried[Gap]};
        m_tried[Gap] = true;
    }
    // sp: the double spaces collapse in the box before the comparison.
    QString text = gapText;
    if (text.contains(QStringLiteral("  "))) {
        text = singleSpaces(text);
        step.corrections << Correction{text, std::nullopt};
    }
    step.verdict = compare(text);
    Screen screen;
    if (!step.verdict->right) { // Hiba
        screen.focus = Gap;
    } else {
        screen.accepted = Gap;
        // Said once, as it is accepted; Next on a gap accepted already (once the text is
        // complete) says nothing again.
        if (!isAccepted(Gap))
            step.spoken = Answers[Gap];
        const bool complete = Oke();
        clearTyped();
        if (complete) {
            step.end = RunEnd{Messages::Completed, false, m_practising};
            m_practising = false;
        } else {
            const int accepted = Gap;
            const int next = dodo();
            if (next >= 0)
                screen.focus = next;
            if (next < 0) {
                // Next again once the text is complete: nothing changes, and the learner
                // hears so rather than nothing (or a count beyond the gaps).
                step.announcement = Messages::TextComplete;
            } else {
                step.announcement =
                    Messages::acceptedAnnouncement(Answers[accepted], RightCount, GapCount, {});
            }
            // From the last open gap round to an earlier one: the learner is told so; the
            // gap itself is read as the focus arrives there.
            if (next >= 0 && next < accepted)
                step.announcement += u' ' + Messages::BackToFirstOpenGap;
        }
    }
    screen.gap = Gap;
    step.screen = screen;
    return step;
}

QString ClozeDrill::personLabel() const {
    return text(Cloze::Persons[Person].piece0);
}

QString ClozeDrill::dayWord() const {
    return text(Cloze::Persons[Person].piece1);
}

Verdict ClozeDrill::compare(const QString& text) const {
    Verdict verdict;
    verdict.answer = trimBlanks(text);
    verdict.expected = Answers[Gap];
    verdict.right = sameText(verdict.answer, verdict.expected);
    if (!verdict.right)
        Explain::explain(verdict, Exercise::Cloze, Gap, Explain::Person(m_answersPerson));
    return verdict;
}

bool ClozeDrill::Oke() {
    m_accepted[Gap] = true;
    ++RightCount;
    return RightCount == GapCount;
}

int ClozeDrill::dodo() {
    for (int step = 1; step <= GapCount; ++step) {
        const int next = (Gap + step) % GapCount;
        if (!m_accepted[next]) {
            Gap = next;
            return next;
        }
    }
    return -1;
}

ClozeDrill::Step ClozeDrill::enterGap(int n) {
    if (isGapNumber(n) && !m_accepted[n])
        Gap = n;
    Step step;
    step.screen = here();
    return step;
}

bool ClozeDrill::keyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (!isTypingKey(key, modifiers, text))
        return false;
    Typed = 1;
    return true;
}

void ClozeDrill::clearTyped() {
    Typed = 0;
}

QString ClozeDrill::shownInGap(int n) const {
    return m_accepted[n] ? Answers[n] : text(Cloze::Gaps[n].base);
}

QString ClozeDrill::gapName(int n) const {
    if (!isGapNumber(n))
        return QString();
    const ReadText read = readText(personLabel(), text(Cloze::Persons[m_dayWordPerson].piece1),
                                   [this](int gap) { return shownInGap(gap); });
    const qsizetype start = read.gapStart[n];
    QString name = QStringLiteral("Gap %1 of %2").arg(n + 1).arg(GapCount);
    const QString shown = shownInGap(n);
    if (!shown.isEmpty())
        name += QStringLiteral(": ") + shown;
    const QString before =
        read.text.mid(sentenceStart(read.text, start), start - sentenceStart(read.text, start));
    QString previous = before.trimmed().section(u' ', -1);
    // Right after a gap that shows nothing (gaps are numbered in reading order, from 1,
    // so the gap before gap n is read as "gap n").
    if (previous == QStringLiteral("…"))
        return name + QStringLiteral(", after gap %1").arg(n);
    while (!previous.isEmpty() && previous.back().isPunct())
        previous.chop(1);
    name += previous.isEmpty() ? QStringLiteral(", begins a sentence")
                               : QStringLiteral(", after '%1'").arg(previous);
    return name;
}

QString ClozeDrill::gapSentence(int n) const {
    if (!isGapNumber(n))
        return QString();
    const ReadText read = readText(personLabel(), text(Cloze::Persons[m_dayWordPerson].piece1),
                                   [this](int gap) { return shownInGap(gap); });
    const qsizetype start = sentenceStart(read.text, read.gapStart[n]);
    return read.text.mid(start, sentenceEnd(read.text, read.gapEnd[n]) - start).trimmed();
}

QString ClozeDrill::solution() const {
    return Messages::SolutionPrefix + Answers[Gap];
}

QString ClozeDrill::spokenItem(const QString& boxText) const {
    return trimBlanks(boxText);
}

bool ClozeDrill::isAccepted(int n) const {
    return isGapNumber(n) && m_accepted[n];
}

void ClozeDrill::alap1lista() {
    for (int n = 0; n < GapCount; ++n)
        BaseWords[n] = text(Cloze::Gaps[n].base);
}

void ClozeDrill::ige1lista() {
    for (int n = 0; n < GapCount; ++n)
        FirstPerson[n] = text(Cloze::Gaps[n].first);
}

void ClozeDrill::ige2lista() {
    for (int n = 0; n < GapCount; ++n)
        SecondPerson[n] = text(Cloze::Gaps[n].second);
}

void ClozeDrill::ige3lista() {
    for (int n = 0; n < GapCount; ++n)
        ThirdPerson[n] = text(Cloze::Gaps[n].third);
}

} // namespace Drill
