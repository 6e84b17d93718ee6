#pragma once

// The corpus of wrong answers the rules of a miss are judged on: each row an item of the
// real content tables (its key read from the table, never written out), a miss a learner
// of that item makes, the line it gets (or silence), its kind, and how a teacher judges
// the line. Shared by the rules' tests without the word analysis and with it.

#include <drill/clozetext.h>
#include <drill/explain.h>
#include <drill/explain/words.h>
#include <drill/signtables.h>
#include <drill/verbtables.h>

#include <QTest>

#include <algorithm>
#include <array>
#include <span>
#include <variant>

namespace TestSupport {

using Drill::Exercise;
using Drill::Explain::Context;
using Drill::Explain::Kind;
using Drill::Explain::Person;
using Drill::Explain::Sign;

// The key of an item as the drill compares it: exercise 1 the solution, exercise 2 the
// allowed key (sign 0) or the forbidden one (sign 1), exercise 3 the gap key, exercise 5
// the answer of the person (Mari where the context names none).
inline QString keyOf(Exercise exercise, int item, const Context& context) {
    switch (exercise) {
    case Exercise::None:
        break;
    case Exercise::ModalForms:
        return VerbTables::rows()[std::size_t(item)].solution.toString();
    case Exercise::Signs: {
        const Signs::QuestionRow& row = Signs::questionRows[std::size_t(item)];
        const Sign* sign = std::get_if<Sign>(&context);
        return Drill::text(sign && *sign == Sign::Forbidden ? row.forbidden : row.allowed);
    }
    case Exercise::Gaps:
        return Drill::text(Signs::sentenceRows[item].gapKey);
    case Exercise::Cloze: {
        const Cloze::GapWords& gap = Cloze::Gaps[std::size_t(item)];
        const Drill::Indexed<QStringView, Cloze::PersonCount> texts{{gap.third, gap.first, gap.second}};
        const Person* person = std::get_if<Person>(&context);
        return Drill::text(texts[person ? int(*person) : 0]);
    }
    }
    return QString();
}

// Every answer the drill takes as right: the key, and in exercise 3 a second right answer.
inline QStringList rightAnswers(Exercise exercise, int item, const Context& context) {
    QStringList answers{keyOf(exercise, item, context)};
    if (exercise == Exercise::Gaps && !Signs::sentenceRows[item].alsoRight.isEmpty())
        answers.append(Drill::text(Signs::sentenceRows[item].alsoRight));
    return answers;
}

enum Judged {
    Helpful,      // correct, and what a teacher would say
    Unhelpful,    // correct, but a teacher would say more (the letter where the rule is)
    False,        // says something untrue
    Silent,       // nothing, and no rule a teacher would name applies
    SilentMissed, // nothing, where a teacher would name what is wrong
};

struct CorpusRow {
    Exercise exercise;
    int item;
    Context context;
    const char16_t* answer;
    const char16_t* line;
    Kind kind;
    Judged judged;
};

// The correction of a diagnosis applied to the answer gives the words of a right answer
// of the item, and the line shows the words it puts in.
inline void checkFix(const Drill::Explain::Diagnosis& diagnosis, const QStringList& rightAnswers,
                     const QString& answer, const QString& name) {
    const Drill::Explain::Fix& fix = *diagnosis.fix;
    QVERIFY2(answer.contains(fix.from), qPrintable(name));
    const QString fixed = QString(answer).replace(answer.indexOf(fix.from), fix.from.size(), fix.to);
    const QStringList words = Drill::Explain::letterWords(fixed);
    QVERIFY2(
        std::ranges::any_of(
            rightAnswers, [&](const QString& right) { return Drill::Explain::letterWords(right) == words; }),
        qPrintable(name + QStringLiteral(" fixed to ") + fixed));
    for (const QString& word : Drill::Explain::letterWords(fix.to))
        QVERIFY2(diagnosis.line.contains(word), qPrintable(name + QStringLiteral(": ") + diagnosis.line));
}

// Every row gets the line and the kind it was judged with, no row is judged false, and a
// row that names a correction names one that gives a right answer. Prints the counts of
// the judgements under `title` and returns them, by Judged.
inline std::array<int, 5> checkCorpus(std::span<const CorpusRow> rows, const char* title) {
    std::array<int, 5> counts{};
    for (const CorpusRow& row : rows) {
        const QString answer = QString::fromUtf16(row.answer);
        const QString key = keyOf(row.exercise, row.item, row.context);
        const QString name = QStringLiteral("%1/%2: %3").arg(int(row.exercise)).arg(row.item).arg(answer);
        const Drill::Explain::Diagnosis diagnosis =
            Drill::Explain::diagnose(row.exercise, row.item, row.context, key, answer);
        [&] {
            QVERIFY2(!rightAnswers(row.exercise, row.item, row.context).contains(answer),
                     qPrintable(name + QStringLiteral(": a row's answer must be a miss")));
            QVERIFY2(diagnosis.line == QString::fromUtf16(row.line),
                     qPrintable(name + QStringLiteral(" got ") + diagnosis.line));
            QVERIFY2(diagnosis.kind == row.kind, qPrintable(name));
            QVERIFY2(diagnosis.line.isEmpty() == (row.kind == Kind::None), qPrintable(name));
            QVERIFY2((row.judged == Silent || row.judged == SilentMissed) == diagnosis.line.isEmpty(),
                     qPrintable(name));
            QVERIFY2(row.judged != False, qPrintable(name));
            if (diagnosis.fix)
                checkFix(diagnosis, rightAnswers(row.exercise, row.item, row.context), answer, name);
        }();
        if (QTest::currentTestFailed())
            return counts;
        ++counts[std::size_t(row.judged)];
    }
    qInfo("%s of %d misses: %d correct and helpful, %d correct but unhelpful, %d false, %d silent where a "
          "diagnosis existed, %d silent where none did",
          title, int(rows.size()), counts[Helpful], counts[Unhelpful], counts[False], counts[SilentMissed],
          counts[Silent]);
    return counts;
}

} // namespace TestSupport
