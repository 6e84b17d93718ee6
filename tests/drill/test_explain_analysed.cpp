// The rules of a miss with the word analysis loaded, as a window loads it: a form of the
// key's verb that only the analysis reads (another stem of it, aludhat- for alhat-) gets
// its person or its definite form where its only reading proves it, and nothing where its
// readings differ or it is another tense; the correction named gives the key. The keys
// are read from the content table. The corpus of the misses of exercises 3 and 5 that
// the analysis explains (a case ending, an infinitive, a possessive ending), each line
// judged. Skipped where the dictionary is not installed.

#include <drill/explain.h>
#include <drill/explain/rules.h>
#include <drill/verbtables.h>
#include <morphology/analyser.h>
#include <support/explaincorpusrows.h>
#include <support/explainfreshrows.h>

#include <QSet>
#include <QTest>

#include <array>

using namespace Drill::Explain;
using Morphology::Analyser;
using namespace TestSupport;
using namespace TestSupport::Rows;

namespace {

QString s(const char16_t* text) {
    return QString::fromUtf16(text);
}

// Misses of the kinds only the analysis proves, and misses near them where it must stay
// silent or leave the line to a rule before it.
// clang-format off
const CorpusRow AnalysedCorpus[] = {
    {Five, 6, Mari, u"eszik", u"Here the infinitive of eszik is needed: enni.", Kind::Infinitive, Helpful}, // base copied
    {Five, 6, Te, u"eszel", u"Here the infinitive of eszik is needed: enni.", Kind::Infinitive, Helpful}, // person form
    {Five, 6, Mari, u"eszni", u"eszni is not a Hungarian word; the infinitive of eszik is enni.", Kind::Infinitive, Helpful}, // by analogy
    {Five, 6, En, u"eszem", u"Here the infinitive of eszik is needed: enni.", Kind::Infinitive, Helpful}, // person form (also ész + -em)
    {Five, 15, Mari, u"olvas", u"Here the infinitive of olvas is needed: olvasni.", Kind::Infinitive, Helpful}, // base copied
    {Five, 15, Te, u"olvasol", u"Here the infinitive of olvas is needed: olvasni.", Kind::Infinitive, Helpful}, // person form
    {Five, 15, En, u"olvasok", u"Here the infinitive of olvas is needed: olvasni.", Kind::Infinitive, Helpful}, // person form
    {Five, 15, Mari, u"olvasnyi", u"One letter too many after 'olvasn'.", Kind::OneLetter, Helpful}, // spelling
    {Five, 23, Mari, u"lesz", u"Here the infinitive of van is needed: lenni.", Kind::Infinitive, Helpful}, // future
    {Five, 23, Mari, u"van", u"Here the infinitive of van is needed: lenni.", Kind::Infinitive, Helpful}, // present
    {Five, 23, En, u"vagyok", u"Here the infinitive of van is needed: lenni.", Kind::Infinitive, Helpful}, // person form
    {Five, 23, Mari, u"lennie", u"lennie has a personal ending; here the plain infinitive: lenni.", Kind::Infinitive, Helpful}, // personal infinitive
    {Five, 8, Mari, u"orvosnál", u"orvosnál has -nál (at); the gap takes -hoz (to): orvoshoz.", Kind::CaseEnding, Helpful}, // at for to
    {Five, 8, Mari, u"orvos", u"orvos has no case ending; the gap takes -hoz (to): orvoshoz.", Kind::CaseEnding, Helpful}, // base copied
    {Five, 8, Mari, u"orvosba", u"orvosba has -ba (into); the gap takes -hoz (to): orvoshoz.", Kind::CaseEnding, Helpful}, // into
    {Five, 8, Mari, u"orvosnak", u"orvosnak has -nak (to, for); the gap takes -hoz (to): orvoshoz.", Kind::CaseEnding, Helpful}, // dative
    {Five, 10, Mari, u"kettőig", u"kettőig has -ig (until, as far as); the gap takes -től (from): kettőtől.", Kind::CaseEnding, Helpful}, // the two swapped
    {Five, 10, Mari, u"kettő", u"kettő has no case ending; the gap takes -től (from): kettőtől.", Kind::CaseEnding, Helpful}, // base copied
    {Five, 11, Mari, u"hattól", u"hattól has -tól (from); the gap takes -ig (until, as far as): hatig.", Kind::CaseEnding, Helpful}, // the two swapped
    {Five, 11, Mari, u"hat", u"hat has no case ending; the gap takes -ig (until, as far as): hatig.", Kind::CaseEnding, Helpful}, // base copied
    {Five, 13, Mari, u"a szobán", u"szobán has -n (on); the gap takes -ban (in): a szobában.", Kind::CaseEnding, Helpful}, // on for in
    {Five, 13, Mari, u"a szobába", u"szobába has -ba (into); the gap takes -ban (in): a szobában.", Kind::CaseEnding, Helpful}, // into for in
    {Five, 13, Mari, u"a szoba", u"szoba has no case ending; the gap takes -ban (in): a szobában.", Kind::CaseEnding, Helpful}, // base copied
    {Five, 19, Mari, u"rádió", u"rádió has no case ending; the gap takes -t (the object): rádiót.", Kind::CaseEnding, Helpful}, // object
    {Five, 2, Mari, u"a fej", u"fej needs the possessive ending; the text is about Mari: a feje.", Kind::PossessiveEnding, Helpful}, // base copied
    {Five, 2, En, u"a fej", u"fej needs the possessive ending; the text is told by én: a fejem.", Kind::PossessiveEnding, Helpful}, // base copied
    {Five, 3, Te, u"a gyomor", u"gyomor needs the possessive ending; the text is addressed to te: a gyomrod.", Kind::PossessiveEnding, Helpful}, // base copied
    {Five, 4, Mari, u"Étvágy", u"Étvágy needs the possessive ending; the text is about Mari: Étvágya.", Kind::PossessiveEnding, Helpful}, // base copied
    {Five, 7, Te, u"Láz", u"Láz needs the possessive ending; the text is addressed to te: Lázad.", Kind::PossessiveEnding, Helpful}, // base copied
    {Five, 21, Mari, u"kedv", u"kedv needs the possessive ending; the text is about Mari: kedve.", Kind::PossessiveEnding, Helpful}, // base copied
    {Five, 17, En, u"a szem", u"szem needs the possessive ending; the text is told by én: a szemem.", Kind::PossessiveEnding, Helpful}, // base copied
    {Five, 2, Mari, u"a fejem", u"a fejem is the form for én; the text is about Mari: a feje.", Kind::Person, Helpful}, // the person's rule first
    {Five, 9, Te, u"megysz", u"The te form of megy is irregular: mész.", Kind::IrregularForm, Helpful}, // by analogy: before "not a word"
    {Five, 0, Mari, u"nem van", u"The negative of van is nincs, not nem van: nincs.", Kind::Negation, Helpful}, // english
    {Three, 14, None, u"haját", u"haját has -t (the object); the gap takes no case ending: haja.", Kind::CaseEnding, Helpful}, // object
    {Three, 2, None, u"autóját", u"autóját has -t (the object); the gap takes no case ending: autója.", Kind::CaseEnding, Helpful}, // object
    {Three, 0, None, u"pénzemet", u"", Kind::None, SilentMissed}, // object; pénzem reads as object too: silent
    {Three, 0, None, u"pénz", u"Nekem goes with the én form (-m): pénzem.", Kind::DativeAgreement, Helpful}, // the table's rule first
    {Three, 7, None, u"Te", u"With van and nincs the owner takes the dative: Te → Neked.", Kind::PronounForDative, Helpful}, // pronoun
    {Three, 10, None, u"Önt", u"Önt has -t (the object); the gap takes -nek (to, for): Önnek.", Kind::CaseEnding, Helpful}, // accusative of the pronoun
    {One, 9, None, u"mehetsz", u"The preverb el is missing: elmehetsz.", Kind::MissingPreverb, Helpful}, // preverb dropped
    {Two, 4, NotShown, u"Mehettek.", u"The preverb ki is missing: Kimehettek.", Kind::MissingPreverb, Helpful}, // preverb dropped
    {Two, 4, Forbidden, u"Nem mehettek.", u"The preverb ki is missing; after \"Nem\" it follows the verb: Nem mehettek ki.", Kind::MissingPreverb, Helpful}, // preverb dropped
    {One, 3, None, u"eszhetsz", u"The stem changes: eszik → ehet-: ehetsz.", Kind::StemChange, Helpful}, // the tables first
    {One, 3, None, u"xyz", u"xyz is not a Hungarian word.", Kind::NotAWord, Unhelpful}, // no word
    {One, 23, None, u"vetkőzhetsz", u"The preverb le is missing: levetkőzhetsz.", Kind::MissingPreverb, Helpful}, // also a verb of its own
    {Two, 10, NotShown, u"Ehatok.", u"Ehatok is not a Hungarian word.", Kind::NotAWord, Unhelpful}, // harmony and person
    {Five, 18, Te, u"feksz", u"feksz is not a Hungarian word.", Kind::NotAWord, Unhelpful}, // -ik dropped
    {Five, 19, Te, u"rádió", u"rádió has no case ending; the gap takes -t (the object): rádiót.", Kind::CaseEnding, Helpful}, // object
    {Five, 22, Te, u"Nem szeretel", u"szeretel is not a Hungarian word.", Kind::NotAWord, Unhelpful}, // te -l
    // A word form the analysis knows is no slip of a letter: it is named, or nothing is said.
    {One, 7, None, u"beszélgethette", u"", Kind::None, SilentMissed}, // a definite past, which beszélget has not
    {Three, 27, None, u"pályaudvarja", u"", Kind::None, Silent}, // a form the dictionary holds beside pályaudvara
    {Five, 1, Mari, u"jó", u"jó is the word as the gap gives it; the text needs its form jól.", Kind::BaseForm, Helpful}, // the adjective for the adverb
    {Five, 16, Mari, u"mer", u"", Kind::None, SilentMissed}, // another verb (dares)
    {Five, 3, Mari, u"a gyomora", u"gyomor drops its last vowel before the ending: gyomra.", Kind::StemVowel, Helpful}, // the vowel kept
    {Five, 3, En, u"a gyomorom", u"gyomor drops its last vowel before the ending: gyomrom.", Kind::StemVowel, Helpful}, // the vowel kept
    {Five, 5, En, u"nem tudom", u"tudom is the definite form (for a definite object); the form here is the indefinite tudok.", Kind::DefiniteForm, Helpful}, // definite
    {Five, 20, En, u"hallgatom", u"hallgatom is the definite form (for a definite object); the form here is the indefinite hallgatok.", Kind::DefiniteForm, Helpful}, // definite
    // Not called no word where it may be a standard variant the dictionary does not list.
    {Three, 19, None, u"idejem", u"", Kind::None, SilentMissed}, // idő: időm and idejem
    {Three, 2, None, u"autajá", u"", Kind::None, Silent}, // no variant, but near the key's stem: nothing said
    // In forms of their own: the kinds the analysis alone proves.
    {One, 56, None, u"inni", u"inni is the infinitive; here the -hat form: iszik → ihat-: ihatok.", Kind::WithoutSuffix, Helpful}, // the infinitive for the -hat form
    {Two, 10, Allowed, u"Enni.", u"Enni is the infinitive; here the -het form: eszik → ehet-: Ehettek.", Kind::WithoutSuffix, Helpful}, // the infinitive for the -het form
    {Five, 12, En, u"pihenhetek", u"pihenhetek has -het (can); the text has the plain form: pihenek.", Kind::ExtraSuffix, Helpful}, // -het where the text has none
    {Five, 20, Te, u"hallgathatsz", u"hallgathatsz has -hat (can); the text has the plain form: hallgatsz.", Kind::ExtraSuffix, Helpful}, // -hat where the text has none
    {Five, 22, En, u"Nem szeretem", u"szeretem is the definite form (for a definite object); the form here is the indefinite szeretek.", Kind::DefiniteForm, Helpful}, // definite before an infinitive
    {Five, 15, Mari, u"olvasnia", u"olvasnia has a personal ending; here the plain infinitive: olvasni.", Kind::Infinitive, Helpful}, // personal infinitive
    {Five, 17, Te, u"a szemeid", u"", Kind::None, SilentMissed}, // a plural possession the analysis reads: no letter line
    {Two, 0, Allowed, u"Elmész.", u"Add -het to the changed stem: elmegy → elmehet-: Elmehetsz.", Kind::WithoutSuffix, Helpful}, // the plain present
    {One, 9, None, u"elmegyek", u"Add -het to the changed stem: elmegy → elmehet-: elmehetsz.", Kind::WithoutSuffix, Helpful}, // the plain present of another person
};
// clang-format on

} // namespace

class TestExplainAnalysed : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Drill::Explain::requestAnalysis();
        Analyser::waitForLoad();
        if (!Analyser::ready())
            QSKIP("hunspell-hu or libhunspell is not installed");
    }

    // The fresh set's misses, whose lines a reader judges apart from the tests: each
    // correction a line names gives a right answer.
    void freshSet() { checkFreshSet(); }

    // Every row of the analysed corpus gets the line it was judged with; the named
    // correction gives a right answer. Every kind only the analysis finds is in it.
    void analysedCorpus() {
        checkCorpus(AnalysedCorpus, "analysed corpus");
        QSet<Kind> kinds;
        for (const CorpusRow& row : AnalysedCorpus)
            kinds.insert(row.kind);
        for (const Kind kind : {Kind::NotAWord, Kind::CaseEnding, Kind::Infinitive, Kind::PossessiveEnding})
            QVERIFY(kinds.contains(kind));
    }

    // The whole corpus with the analysis loaded: each row gets the line it gets without
    // it, or the line the analysed corpus judges for the same miss; so nothing is said
    // with the analysis that is not judged.
    void corpusWithTheAnalysis() {
        int spoken = 0;
        std::array<int, 5> counts{};
        for (const CorpusRow& row : Corpus) {
            const QString answer = QString::fromUtf16(row.answer);
            const QString key = keyOf(row.exercise, row.item, row.context);
            const QString line = explainMiss(row.exercise, row.item, row.context, key, answer);
            if (line == QString::fromUtf16(row.line)) {
                ++counts[std::size_t(row.judged)];
                continue;
            }
            const auto judged = std::ranges::find_if(AnalysedCorpus, [&](const CorpusRow& each) {
                return each.exercise == row.exercise && each.item == row.item &&
                       each.context == row.context && QString::fromUtf16(each.answer) == answer;
            });
            QVERIFY2(judged != std::end(AnalysedCorpus) && QString::fromUtf16(judged->line) == line,
                     qPrintable(answer + QStringLiteral(": ") + line));
            ++counts[std::size_t(judged->judged)];
            ++spoken;
        }
        qInfo(
            "%d rows of the corpus get another line with the analysis; with it: %d correct and helpful, %d "
            "correct but unhelpful, %d false, %d silent where a diagnosis existed, %d silent where none did",
            spoken, counts[Helpful], counts[Unhelpful], counts[False], counts[SilentMissed], counts[Silent]);
    }

    // The tag of each case a line names is the one the dictionary gives a noun in that
    // case: a word with each shape of its ending reads in the row's case.
    void caseTagsAsTheDictionaryReads() {
        const std::array<std::pair<const char16_t*, const char16_t*>, 12> words{{
            {u"házat", u"ACC"},
            {u"háznak", u"DAT"},
            {u"házban", u"INE"},
            {u"házba", u"ILL"},
            {u"házból", u"ELA"},
            {u"házon", u"SUE"},
            {u"házra", u"SBL"},
            {u"házról", u"DEL"},
            {u"háznál", u"ADE"},
            {u"házhoz", u"ALL"},
            {u"háztól", u"ABL"},
            {u"házig", u"TERM"},
        }};
        for (const auto& [word, tag] : words) {
            const QString text = QString::fromUtf16(word);
            const QList<Morphology::Analysis> read = Analyser::ready()->analyses(text);
            QVERIFY2(std::ranges::any_of(read,
                                         [&](const Morphology::Analysis& each) {
                                             return each.grammaticalCase == QString::fromUtf16(tag);
                                         }),
                     qPrintable(text));
            const auto row = std::ranges::find_if(
                caseEndings(), [&](const CaseEnding& each) { return each.tag == QString::fromUtf16(tag); });
            QVERIFY2(row != caseEndings().end(), qPrintable(text));
            QVERIFY2(std::ranges::any_of(
                         row->shapes,
                         [&](const QString& shape) { return !shape.isEmpty() && text.endsWith(shape); }),
                     qPrintable(text));
        }
    }

    // The analysed form names no person of a form in another tense or mood: a conditional
    // of another stem (aludhatnék, én) is not "the form for én", whatever rule before it
    // names the tense.
    void analysedFormKeepsToThePresent() {
        for (const char16_t* answer : {u"aludhatnék", u"aludhatnánk", u"aludhattam", u"aludhatott"}) {
            Readings readings;
            const std::optional<VerbMiss> miss =
                verbMiss(Drill::Exercise::ModalForms, s(u"alhatsz"), QString::fromUtf16(answer), &readings);
            QVERIFY(miss);
            QVERIFY2(!analysedForm(*miss), qPrintable(QString::fromUtf16(answer)));
        }
        // The same rule names the person of a present form of that stem.
        Readings readings;
        const std::optional<VerbMiss> present =
            verbMiss(Drill::Exercise::ModalForms, s(u"alhatsz"), s(u"aludhatok"), &readings);
        QVERIFY(present);
        QCOMPARE(analysedForm(*present)->kind, Kind::Person);
    }

    void analysedForms_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("line");
        QTest::addColumn<Kind>("kind");
        const auto row = [](const char* name, int item, const char16_t* answer, const char16_t* line,
                            Kind kind) {
            QTest::newRow(name) << item << QString::fromUtf16(answer) << QString::fromUtf16(line) << kind;
        };
        // alhatsz (alszik, te)
        row("other stem, én", 32, u"aludhatok",
            u"aludhatok is the form for én; the answer is for te: alhatsz.", Kind::Person);
        row("other stem, mi", 32, u"aludhatunk",
            u"aludhatunk is the form for mi; the answer is for te: alhatsz.", Kind::Person);
        row("other stem, ők", 32, u"aludhatnak",
            u"aludhatnak is the form for ők; the answer is for te: alhatsz.", Kind::Person);
        row("other stem, ő", 32, u"aludhat", u"aludhat is the form for ő; the answer is for te: alhatsz.",
            Kind::Person);
        row("other stem, definite te", 32, u"aludhatod",
            u"aludhatod is a definite form (for a definite object); the form here is the indefinite alhatsz.",
            Kind::DefiniteForm);
        row("other stem, conditional: the tense", 32, u"aludhatnál",
            u"aludhatnál is a conditional form; the form here is the present alhatsz.", Kind::Tense);
        row("other stem, definite in another person: silent", 32, u"aludhatom", u"", Kind::None);
        // fekhetünk (fekszik, mi)
        row("other stem, én (fekszik)", 33, u"feküdhetek",
            u"feküdhetek is the form for én; the answer is for mi: fekhetünk.", Kind::Person);
        row("a definite form the dictionary does not hold", 33, u"feküdhetjük",
            u"feküdhetjük is not a Hungarian word.", Kind::NotAWord);
        row("two readings (past ők, present ti): silent", 33, u"feküdhettek", u"", Kind::None);
        // fekhetsz (fekszik, te)
        row("other stem, ők (fekszik)", 62, u"feküdhetnek",
            u"feküdhetnek is the form for ők; the answer is for te: fekhetsz.", Kind::Person);
        // The tables speak first where they can read the form.
        row("the table's own stem: the table's line", 32, u"alhatok",
            u"alhatok is the form for én; the answer is for te: alhatsz.", Kind::Person);
        row("another verb: silent", 32, u"ehetek", u"", Kind::None);
        // ehetsz (eszik, te): the tables read every form of it.
        row("eszik, another person: the table's line", 3, u"ehetünk",
            u"ehetünk is the form for mi; the answer is for te: ehetsz.", Kind::Person);
    }

    void analysedForms() {
        QFETCH(int, item);
        QFETCH(QString, answer);
        QFETCH(QString, line);
        QFETCH(Kind, kind);
        const QString key = VerbTables::rows()[std::size_t(item)].solution.toString();
        const Diagnosis d = diagnose(Drill::Exercise::ModalForms, item, {}, key, answer);
        QCOMPARE(d.line, line);
        QCOMPARE(d.kind, kind);
        if (kind != Kind::Person && kind != Kind::DefiniteForm)
            return;
        // The correction named, applied to the answer, gives the key.
        QVERIFY(d.fix);
        QVERIFY(answer.contains(d.fix->from));
        QCOMPARE(QString(answer).replace(answer.indexOf(d.fix->from), d.fix->from.size(), d.fix->to), key);
    }
};

QTEST_GUILESS_MAIN(TestExplainAnalysed)
#include "test_explain_analysed.moc"
