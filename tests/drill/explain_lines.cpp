// Prints the line each miss of the fresh set gets (tests/support/explainfreshrows.h), as
// tab-separated rows: exercise, slot, context, answer, the line without the word analysis,
// the line with it. With --with-dictionary only the line with it, after the four columns.
// With --analyse WORD ... the word analysis's readings of each word instead; with --corpus
// the rows of the judged corpus (tests/support/explaincorpusrows.h) whose line is not the
// one judged, without the word analysis and then with it. Exits with 1
// where the word analysis cannot be loaded.

#include <drill/explain.h>
#include <morphology/analyser.h>
#include <support/explainfreshrows.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

using namespace TestSupport;
using namespace TestSupport::Rows;

namespace {

// Gives the third output column. The context is a variant, so each get_if yields null unless that
// type is held, and the tests fall through to the last line.
QString contextName(Exercise exercise, const Context& context) {
    if (const Sign* sign = std::get_if<Sign>(&context))
        return *sign == Sign::Forbidden ? QStringLiteral("forbidden")
               : *sign == Sign::Allowed ? QStringLiteral("allowed")
                                        : QStringLiteral("notshown");
    if (const Person* person = std::get_if<Person>(&context))
        return *person == Person::En   ? QStringLiteral("én")
               : *person == Person::Te ? QStringLiteral("te")
                                       : QStringLiteral("Mari");
    // Reached when the context holds neither a sign nor a person: an empty column for
    // Exercise::None, a dash for the other exercises.
    return exercise == Exercise::None ? QString() : QStringLiteral("-");
}

// The result depends on when it is called: main uses it for the same row before the word analysis
// is loaded and again afterwards, and gets the two columns to compare.
QString lineOf(const FreshRow& row) {
    const QString key = keyOf(row.exercise, row.item, row.context);
    return Drill::Explain::explainMiss(row.exercise, row.item, row.context, key,
                                       QString::fromUtf16(row.answer));
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const bool withOnly = QCoreApplication::arguments().contains(QStringLiteral("--with-dictionary"));
    QTextStream out(stdout);
    const QStringList arguments = QCoreApplication::arguments();
    const bool corpus = arguments.contains(QStringLiteral("--corpus"));
    // Prints just the rows whose current line differs from the judged one, so no output means full
    // agreement. The title in the first column tells the two passes apart.
    const auto changedRows = [&out](const char* title) {
        for (const CorpusRow& row : Corpus) {
            const QString key = keyOf(row.exercise, row.item, row.context);
            const QString line = Drill::Explain::explainMiss(row.exercise, row.item, row.context, key,
                                                             QString::fromUtf16(row.answer));
            if (line != QString::fromUtf16(row.line))
                out << title << '\t' << int(row.exercise) << '\t' << row.item << '\t'
                    << contextName(row.exercise, row.context) << '\t' << QString::fromUtf16(row.answer)
                    << '\t' << QString::fromUtf16(row.line) << '\t' << line << '\n';
        }
    };
    // This pass has to come before requestAnalysis, as its rows stand for the state without the
    // word analysis.
    if (corpus)
        changedRows("without");
    // Collected now because the same calls give the other column once the analysis is loaded. The
    // list keeps the order of FreshSet, which the final loop relies on.
    QStringList without;
    for (const FreshRow& row : FreshSet)
        without.append(lineOf(row));
    // The request is followed by a blocking wait, so a null ready() after it means that loading
    // failed. With --corpus the "without" rows have been written by then, and the exit code is
    // still 1.
    Drill::Explain::requestAnalysis();
    Morphology::Analyser::waitForLoad();
    if (!Morphology::Analyser::ready()) {
        std::fprintf(stderr, "explain_lines: the word analysis could not be loaded\n");
        return 1;
    }
    // Tested before --analyse, so --corpus wins when both are given. Differing rows do not change
    // the exit code.
    if (corpus) {
        changedRows("with");
        return 0;
    }
    // Everything after the flag counts as a word, even another option, so other options must stand
    // before it. With nothing after it, nothing is printed.
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--analyse")); at >= 0) {
        for (const QString& word : arguments.mid(at + 1)) {
            // One row for each reading; flags such as " verb" or " pl" appear only when set.
            for (const Morphology::Analysis& each : Morphology::Analyser::ready()->analyses(word))
                out << word << '\t' << each.stem << " preverb=" << each.preverb << ' ' << each.partOfSpeech
                    << (each.verb ? " verb" : "") << (each.infinitive ? " inf" : "")
                    << (each.modal ? " modal" : "") << " person=" << each.person << (each.plural ? " pl" : "")
                    << (each.definite ? " def" : "") << ' ' << each.tense << " case=" << each.grammaticalCase
                    << " poss=" << each.possessive << ' ' << each.derivations.join(u',') << '\n';
            if (!Morphology::Analyser::ready()->isWord(word))
                out << word << "\tno word\n";
        }
        return 0;
    }
    out << (withOnly ? "exercise\tslot\tcontext\tanswer\tprogram_line_with_dictionary\n"
                     : "exercise\tslot\tcontext\tanswer\tprogram_line_without_dictionary\tprogram_line_with_"
                       "dictionary\n");
    // Pairs each row with its stored line: the second row, i = 1, takes without.at(1).
    qsizetype i = 0;
    for (const FreshRow& row : FreshSet) {
        out << int(row.exercise) << '\t' << row.item << '\t' << contextName(row.exercise, row.context) << '\t'
            << QString::fromUtf16(row.answer) << '\t';
        if (!withOnly)
            out << without.at(i) << '\t';
        // The analysis is loaded by now, so this call gives the last column: the fifth with
        // --with-dictionary, otherwise the sixth.
        out << lineOf(row) << '\n';
        ++i;
    }
    return 0;
}
