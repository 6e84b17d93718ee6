#include <drill/clozedrill.h>

#include <drill/cleanup.h>
#include <drill/explain.h>
#include <drill/messages.h>

using Cloze::GapCount;

namespace Drill {

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

bool isGapNumber(int n) {
    return n >= 0 && n < GapCount;
}

} // namespace

void ClozeDrill::load() {
    Person = 0;
    ige3lista();
    m_accepted.fill(false);
}

bool ClozeDrill::choosePerson(const QString& item) {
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
        return false;
    }
    return true;
}

void ClozeDrill::start() {
    alap1lista();
    ige3lista();
    m_accepted.fill(false);
    RightCount = 0;
    const std::array<const GapTexts*, Cloze::PersonCount> lists{&ThirdPerson, &FirstPerson, &SecondPerson};
    Answers = *lists[Person];
    m_answersPerson = Person;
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
    verdict.right = verdict.answer == verdict.expected;
    if (!verdict.right)
        verdict.reason = Explain::explainMiss(Explain::Exercise::Cloze, Gap, m_answersPerson,
                                              verdict.expected, verdict.answer);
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

bool ClozeDrill::enterGap(int n) {
    if (!isGapNumber(n) || m_accepted[n])
        return n == Gap;
    Gap = n;
    return true;
}

void ClozeDrill::keyDown() {
    Typed = 1;
}

void ClozeDrill::clearTyped() {
    Typed = 0;
}

QString ClozeDrill::solutionText() const {
    return Messages::SolutionPrefix + Answers[Gap];
}

QString ClozeDrill::spokenGap(const QString& boxText) const {
    return trimBlanks(boxText);
}

QString ClozeDrill::spokenAnswer() const {
    return m_accepted[Gap] ? Answers[Gap] : QString();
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
