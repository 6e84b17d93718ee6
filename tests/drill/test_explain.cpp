// The reasons given for a wrong answer, rule by rule, and the corpus of misses
// (support/explaincorpusrows.h) judged without the word analysis. Every row names an item
// of the real content tables: its key is read from the table, never written out here, and
// the answer is a miss a learner of that item makes. The rows of each rule go through explainMiss,
// so that they also show the rules above it stay silent; the precedence rows show that
// where two rules apply the earlier one wins.

#include <drill/clozedrill.h>
#include <drill/clozetext.h>
#include <drill/explain.h>
#include <drill/explain/grammar.h>
#include <drill/explain/rules.h>
#include <drill/explain/words.h>
#include <drill/misskind.h>
#include <drill/modalforms.h>
#include <drill/random.h>
#include <drill/signsdrill.h>
#include <drill/signtables.h>
#include <drill/verbtables.h>
#include <support/explaincorpusrows.h>
#include <support/explainfreshrows.h>

#include <QSet>
#include <QTest>

#include <memory>
#include <variant>

using Drill::Exercise;
using namespace Drill::Explain;
using namespace TestSupport;
using namespace TestSupport::Rows;

namespace {

// The columns of every table of misses.
void missColumns() {
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<int>("item");
    QTest::addColumn<Context>("context");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("reason");
}

void miss(const char* name, Exercise exercise, int item, const Context& context, const QString& answer,
          const QString& reason) {
    QTest::newRow(name) << exercise << item << context << answer << reason;
}

QString s(const char16_t* text) {
    return QString::fromUtf16(text);
}

// Exercise 1's engine on the item of slot `item`, after Plus so that every slot is in the
// run.
struct ModalFormsRun {
    Drill::Random random;
    Drill::ModalFormsDrill drill{random};
    explicit ModalFormsRun(int item) {
        drill.plus();
        // The one number of Start's draw falls on the item.
        random.replace([item] { return (item + 0.5) / VerbTables::ItemCount; });
        drill.start();
    }
};

// The engine of exercises 2 and 3 on one item: the draws are scripted to fall on it and,
// in a Plus run of exercise 2, on the sign.
struct SignsRun {
    Drill::Random random;
    Drill::SignsDrill drill{random};
    SignsRun(Exercise exercise, bool plus, Sign sign, int item) {
        const bool two = exercise == Exercise::Signs;
        drill.load(two ? 2 : 3);
        if (plus)
            drill.plus();
        const int slotCount = two ? (plus ? Signs::QuestionSlots : Signs::StandardQuestions)
                                  : (plus ? Signs::SentenceSlots : Signs::StandardSentences);
        auto numbers = std::make_shared<QList<double>>(
            QList<double>{(item + 0.5) / slotCount, sign == Sign::Forbidden ? 0.75 : 0.25});
        random.replace([numbers] { return numbers->isEmpty() ? 0.0 : numbers->takeFirst(); });
        // The question first, then (Plus, exercise 2) its sign.
        drill.start();
    }
};

const std::array<QString, PersonCount> PronounNames{s(u"én"), s(u"te"), s(u"ő"),
                                                    s(u"mi"), s(u"ti"), s(u"ők")};

} // namespace

Q_DECLARE_METATYPE(Exercise)
Q_DECLARE_METATYPE(Sign)
Q_DECLARE_METATYPE(Context)

class TestExplain : public QObject {
    Q_OBJECT

    // The row's answer, checked against the key its item has in the tables.
    void checkRow() {
        QFETCH(Exercise, exercise);
        QFETCH(int, item);
        QFETCH(Context, context);
        QFETCH(QString, answer);
        QFETCH(QString, reason);
        const QString key = keyOf(exercise, item, context);
        QVERIFY2(answer != key, "a row's answer must be a miss");
        QCOMPARE(explainMiss(exercise, item, context, key, answer), reason);
    }

private slots:
    // The "-hat/-het" forms rebuilt from every key of exercises 1 and 2: each key reads as
    // stem, suffix and ending, the person's form is the key again, and the six persons'
    // forms are six different words.
    void everyKeyReadsAsStemSuffixEnding() {
        QStringList words;
        for (const VerbTables::Row& row : VerbTables::rows())
            words << row.solution.toString();
        for (const Signs::QuestionRow& row : Signs::questionRows) {
            for (const QStringView key : {row.allowed, row.forbidden}) {
                const QStringList keyWords = letterWords(key.toString());
                qsizetype modal = 0;
                for (const QString& word : keyWords) {
                    if (readModal(word)) {
                        words << word;
                        ++modal;
                    }
                }
                QVERIFY2(modal == 1, qPrintable(key.toString()));
            }
        }
        for (const QString& word : words) {
            const std::optional<ModalWord> read = readModal(word);
            QVERIFY2(read, qPrintable(word));
            QCOMPARE(modalForm(read->stem, read->front, read->person), word);
            QStringList forms;
            for (int person = 0; person < PersonCount; ++person)
                forms << modalForm(read->stem, read->front, person);
            forms.removeDuplicates();
            QCOMPARE(forms.size(), PersonCount);
        }
    }

    // The person read from the ending of an exercise-2 key is the one its picture shows
    // (the pictures are numbered 1 te, 2 Ön, 4 ti, 5 Önök, as the persons are).
    void exerciseTwoKeysAreInThePersonOfThePicture() {
        for (const Signs::QuestionRow& row : Signs::questionRows) {
            for (const QStringView key : {row.allowed, row.forbidden}) {
                for (const QString& word : letterWords(key.toString())) {
                    if (const std::optional<ModalWord> read = readModal(word))
                        QCOMPARE(read->person, row.addressee);
                }
            }
        }
    }

    void readModalWords_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<bool>("front");
        QTest::addColumn<int>("person");
        QTest::newRow("ti of a stem ending in t: beszélget")
            << s(u"beszélgethettek") << true << s(u"beszélget") << true << 4;
        QTest::newRow("én after -hat") << s(u"hallgathatok") << true << s(u"hallgat") << false << 0;
        QTest::newRow("ő has no ending") << s(u"Telefonálhat") << true << s(u"Telefonál") << false << 2;
        QTest::newRow("mi after -het takes -ünk") << s(u"fekhetünk") << true << s(u"fek") << true << 3;
        QTest::newRow("a back ending after -het is no form")
            << s(u"mehetunk") << false << QString() << false << 0;
        QTest::newRow("the prompt has no suffix") << s(u"sétálok") << false << QString() << false << 0;
        QTest::newRow("the suffix alone has no stem") << s(u"hat") << false << QString() << false << 0;
        QTest::newRow("Nem") << s(u"Nem") << false << QString() << false << 0;
    }
    void readModalWords() {
        QFETCH(QString, word);
        QFETCH(bool, modal);
        const std::optional<ModalWord> read = readModal(word);
        QCOMPARE(bool(read), modal);
        if (!read)
            return;
        QTEST(read->stem, "stem");
        QTEST(read->front, "front");
        QTEST(read->person, "person");
    }

    // The vowel classes, the double-acute ő and ű and their capitals included; no
    // consonant, blank or mark is a vowel.
    void vowelClasses_data() {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("front");
        QTest::newRow("back, small") << s(u"aáoóuú") << true << false;
        QTest::newRow("back, capital") << s(u"AÁOÓUÚ") << true << false;
        QTest::newRow("front, small") << s(u"eéiíöőüű") << false << true;
        QTest::newRow("front, capital") << s(u"EÉIÍÖŐÜŰ") << false << true;
        QTest::newRow("neither") << s(u"bcdfghjklmnpqrstvwxyz .,?!-'") << false << false;
    }
    void vowelClasses() {
        QFETCH(QString, letters);
        for (const QChar letter : letters) {
            QTEST(isBackVowel(letter), "back");
            QTEST(isFrontVowel(letter), "front");
        }
    }

    void foldingAndWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("double acute, small")
            << s(u"kettőtől") << s(u"kettotol") << QStringList{s(u"kettőtől")};
        QTest::newRow("double acute, capital")
            << s(u"ŐŰ űr") << s(u"OU ur") << QStringList{s(u"ŐŰ"), s(u"űr")};
        QTest::newRow("decomposed letters")
            << s(u"E\u0301tva\u0301gyam") << s(u"Etvagyam") << QStringList{s(u"E\u0301tva\u0301gyam")};
        QTest::newRow("punctuation and blanks separate") << s(u"Nem  mehetsz el .") << s(u"Nem  mehetsz el .")
                                                         << QStringList{s(u"Nem"), s(u"mehetsz"), s(u"el")};
        QTest::newRow("a blank inside splits")
            << s(u"Elme hetsz.") << s(u"Elme hetsz.") << QStringList{s(u"Elme"), s(u"hetsz")};
    }
    void foldingAndWords() {
        QFETCH(QString, text);
        QTEST(foldAccents(text), "folded");
        QTEST(letterWords(text), "words");
    }

    // 1. Only the accents differ: the key's letter, then the answer's.
    void accents_data() {
        missColumns();
        miss("missing acute", One, 0, None, s(u"setálhatok"), s(u"Check the accents: é, not e."));
        miss("dots for double acute", One, 2, None, s(u"fözhetsz"), s(u"Check the accents: ő, not ö."));
        miss("double acute for dots", One, 74, None, s(u"űlhettek"), s(u"Check the accents: ü, not ű."));
        miss("an accent too many", One, 28, None, s(u"ólvashatsz"), s(u"Check the accents: o, not ó."));
        miss("long for short vowel", One, 73, None, s(u"uszhatok"), s(u"Check the accents: ú, not u."));
        miss("the first of two", Five, 10, Mari, s(u"kettotol"), s(u"Check the accents: ő, not o."));
        miss("capital letter", Two, 20, Allowed, s(u"Irhatsz."), s(u"Check the accents: Í, not I."));
        miss("inside a refusal", Two, 12, Forbidden, s(u"Nem öltözhét fel."),
             s(u"Check the accents: e, not é."));
        miss("gap key", Three, 19, None, s(u"idöm"), s(u"Check the accents: ő, not ö."));
        miss("second right answer, capital", Three, 10, None, s(u"Onnek"),
             s(u"Check the accents: Ö, not O."));
        miss("second right answer, double acute", Three, 16, None, s(u"Őnnek"),
             s(u"Check the accents: Ö, not Ő."));
    }
    void accents() { checkRow(); }

    // 2. Only capital and small letters differ.
    void capitals_data() {
        missColumns();
        miss("small first letter of the text", Five, 4, En, s(u"étvágyam"), s(u"Check the capital letters."));
        miss("capitals with double acute", Five, 10, Te, s(u"KETTŐTŐL"), s(u"Check the capital letters."));
        miss("a capital inside", Two, 0, Allowed, s(u"ElMehetsz."), s(u"Check the capital letters."));
        miss("capital refusal", Two, 2, Forbidden, s(u"NEM IHATSZ."), s(u"Check the capital letters."));
        miss("gap pronoun", Three, 12, None, s(u"nekem"), s(u"Check the capital letters."));
        miss("a sentence with two right answers", Three, 10, None, s(u"NEKI"),
             s(u"Check the capital letters."));
    }
    void capitals() { checkRow(); }

    // 19, 20. -het for -hat or the other way round, named by the verb and the vowels
    // deciding, or by the verb where its vowels (i, í) decide nothing; the ending of the
    // other class after the right suffix.
    void harmony_data() {
        missColumns();
        miss("back verb, ending as the key", One, 28, None, s(u"olvashetsz"),
             s(u"olvas has back vowels (o, a), so -hat: olvashatsz."));
        miss("back verb, ending with -het", One, 1, None, s(u"találkozhetünk"),
             s(u"találkozik has back vowels (a, á, o), so -hat: találkozhatunk."));
        miss("back verb, ending unchanged", One, 1, None, s(u"találkozhetunk"),
             s(u"találkozik has back vowels (a, á, o), so -hat: találkozhatunk."));
        miss("mixed vowels, the back ones decide", One, 65, None, s(u"gitározhet"),
             s(u"gitározik has back vowels (á, o), so -hat: gitározhat."));
        miss("double acute", One, 2, None, s(u"főzhatsz"),
             s(u"főz has front vowels (ő), so -het: főzhetsz."));
        miss("front verb, ending with -hat", One, 70, None, s(u"szédülhatnak"),
             s(u"szédül has front vowels (é, ü), so -het: szédülhetnek."));
        miss("front verb, ending unchanged", One, 70, None, s(u"szédülhatnek"),
             s(u"szédül has front vowels (é, ü), so -het: szédülhetnek."));
        miss("each vowel once", One, 23, None, s(u"levetkőzhatsz"),
             s(u"levetkőzik: vetkőzik has front vowels (e, ő), so -het: levetkőzhetsz."));
        miss("exercise 2 names the stem", Two, 1, Allowed, s(u"Telefonálhet."),
             s(u"telefonál has back vowels (o, á), so -hat: Telefonálhat."));
        miss("the capital of the stem is one vowel", Two, 0, Allowed, s(u"Elmehatsz."),
             s(u"elmegy: megy has front vowels (e), so -het: Elmehetsz."));
        miss("punctuation left in place", Two, 12, Allowed, s(u"Felöltözhat!"),
             s(u"felöltözik: öltözik has front vowels (ö), so -het: Felöltözhet."));
        miss("in a refusal", Two, 4, Forbidden, s(u"Nem mehattok ki."),
             s(u"megy has front vowels (e), so -het: mehettek."));
        // Where the vowels do not choose the key's suffix, the rule says nothing.
        miss("iszik takes -hat with front vowels", One, 27, None, s(u"ihetsz"),
             s(u"The vowel of iszik (i) does not decide between -hat and -het; iszik takes -hat: ihatsz."));
        miss("van becomes lehet", One, 4, None, s(u"lehatnak"),
             s(u"van takes the suffix on the stem le-, which has front vowels (e), so -het: lehetnek."));
        miss("nyit takes -hat", One, 69, None, s(u"nyithetsz"),
             s(u"The vowel of nyit (i) does not decide between -hat and -het; nyit takes -hat: nyithatsz."));
        miss("ír takes -hat", Two, 20, Allowed, s(u"Írhetsz."),
             s(u"The vowel of ír (í) does not decide between -hat and -het; ír takes -hat: Írhatsz."));
        miss("visz takes -het", One, 57, None, s(u"vihatnak"),
             s(u"The vowel of visz (i) does not decide between -hat and -het; visz takes -het: vihetnek."));
        miss("after -het the ending -nek", One, 4, None, s(u"lehetnak"),
             s(u"After -het the ők ending is -nek, not -nak: lehetnek."));
        miss("after -het the ending -ek", One, 58, None, s(u"köthetök"),
             s(u"After -het the én ending is -ek, not -ök: köthetek."));
    }
    void harmony() { checkRow(); }

    // 24. The right verb in another person; 28. exercise 5 another person's answer.
    void person_data() {
        missColumns();
        miss("te for én", One, 0, None, s(u"sétálhatsz"),
             s(u"sétálhatsz is the form for te; the answer is for én: sétálhatok."));
        miss("ő for én", One, 0, None, s(u"sétálhat"),
             s(u"sétálhat is the form for ő; the answer is for én: sétálhatok."));
        miss("én for mi", One, 1, None, s(u"találkozhatok"),
             s(u"találkozhatok is the form for én; the answer is for mi: találkozhatunk."));
        miss("ők for ti", One, 74, None, s(u"ülhetnek"),
             s(u"ülhetnek is the form for ők; the answer is for ti: ülhettek."));
        miss("mi for te, double acute", One, 2, None, s(u"főzhetünk"),
             s(u"főzhetünk is the form for mi; the answer is for te: főzhetsz."));
        miss("a prefixed verb", One, 9, None, s(u"elmehetek"),
             s(u"elmehetek is the form for én; the answer is for te: elmehetsz."));
        miss("exercise 2, én for te", Two, 0, Allowed, s(u"Elmehetek."),
             s(u"Elmehetek is the form for én; the answer is for te: Elmehetsz."));
        miss("exercise 2, én for Ön", Two, 1, Allowed, s(u"Telefonálhatok."),
             s(u"Telefonálhatok is the form for én; the answer is for Ön: Telefonálhat."));
        miss("exercise 2, Ön for Önök", Two, 5, Allowed, s(u"Pihenhet."),
             s(u"Pihenhet is the form for Ön; the answer is for Önök: Pihenhetnek."));
        miss("exercise 2, punctuation left in place", Two, 6, Allowed, s(u"Kaphatsz!"),
             s(u"Kaphatsz is the form for te; the answer is for ti: Kaphattok."));
        miss("exercise 2, in a refusal", Two, 4, Forbidden, s(u"Nem mehetsz ki."),
             s(u"mehetsz is the form for te; the answer is for ti: mehettek."));
        miss("exercise 5, én for Mari", Five, 2, Mari, s(u"a fejem"),
             s(u"a fejem is the form for én; the text is about Mari: a feje."));
        miss("exercise 5, te for én", Five, 4, En, s(u"Étvágyad"),
             s(u"Étvágyad is the form for te; the text is told by én: Étvágyam."));
        miss("exercise 5, én for te", Five, 9, Te, s(u"megyek"),
             s(u"megyek is the form for én; the text is addressed to te: mész."));
        miss("exercise 5, te for én, a verb", Five, 18, En, s(u"fekszel"),
             s(u"fekszel is the form for te; the text is told by én: fekszem."));
        miss("exercise 5, two blanks inside", Five, 22, Te, s(u"Nem  szeret"),
             s(u"Nem szeret is the form for Mari; the text is addressed to te: Nem szeretsz."));
        miss("exercise 5, a full stop left in place", Five, 21, Mari, s(u"kedvem."),
             s(u"kedvem is the form for én; the text is about Mari: kedve."));
    }
    void person() { checkRow(); }

    // 18. A form without the suffix: the prompt or the base form, or another form of the
    // verb the exercise-1 tables hold.
    void withoutSuffix_data() {
        missColumns();
        miss("the base form left unchanged", One, 0, None, s(u"sétál"),
             s(u"Add -hat: sétál + hat + ok → sétálhatok."));
        miss("the prompt copied", One, 0, None, s(u"sétálok"),
             s(u"Add -hat: sétál + hat + ok → sétálhatok."));
        miss("prompt and base form alike", One, 5, None, s(u"segít"),
             s(u"Add -het: segít + het → segíthet."));
        miss("double acute in the base form", One, 13, None, s(u"jön"),
             s(u"Add -het to the changed stem: jön → jöhet-: jöhet."));
        miss("the prompt of another item of the verb", One, 3, None, s(u"eszünk"),
             s(u"Add -het to the changed stem: eszik → ehet-: ehetsz."));
        miss("exercise 2, a prompt of exercise 1", Two, 2, Allowed, s(u"Iszol."),
             s(u"Add -hat to the changed stem: iszik → ihat-: Ihatsz."));
        miss("exercise 2, a base form of exercise 1", Two, 1, Allowed, s(u"Telefonál."),
             s(u"Add -hat: telefonál + hat → Telefonálhat."));
        miss("exercise 2, in a refusal", Two, 0, Forbidden, s(u"Nem megy el."),
             s(u"Add -het to the changed stem: megy → mehet-: mehetsz."));
        miss("exercise 2, question mark left in place", Two, 17, Allowed, s(u"Veszel?"),
             s(u"Add -het to the changed stem: vesz → vehet-: Vehetnek."));
        miss("a form the tables do not hold", One, 9, None, s(u"elmegyek"), QString());
    }
    void withoutSuffix() { checkRow(); }

    // 4. The sign read the wrong way; a standard run shows no sign and grants.
    void sign_data() {
        missColumns();
        miss("refused where allowed", Two, 0, Allowed, s(u"Nem mehetsz el."),
             s(u"The sign allows it: grant it, without \"Nem\"."));
        miss("refused in a standard run", Two, 2, NotShown, s(u"Nem ihatsz."),
             s(u"Here you grant the permission, without \"Nem\": Ihatsz."));
        miss("refused with a comma", Two, 15, Allowed, s(u"Nem, nem ülhetsz be."),
             s(u"The sign allows it: grant it, without \"Nem\"."));
        // "Nem tudom." refuses nothing: it has no "-hat/-het" form.
        miss("I don't know", Two, 0, NotShown, s(u"Nem tudom."), QString());
        miss("granted where forbidden", Two, 0, Forbidden, s(u"Elmehetsz."),
             s(u"The sign forbids it: refuse, with \"Nem\"."));
        miss("Igen where forbidden", Two, 0, Forbidden, s(u"Igen, elmehetsz."),
             s(u"The sign forbids it: refuse, with \"Nem\"."));
        miss("granted in another person", Two, 5, Forbidden, s(u"Pihenhet."),
             s(u"The sign forbids it: refuse, with \"Nem\"."));
        miss("granted with the other suffix", Two, 12, Forbidden, s(u"Felöltözhat."),
             s(u"The sign forbids it: refuse, with \"Nem\"."));
        miss("granted without the suffix", Two, 1, Forbidden, s(u"Telefonál."),
             s(u"The sign forbids it: refuse, with \"Nem\"."));
        miss("refused in the wrong order", Two, 0, Forbidden, s(u"Nem elmehetsz."),
             s(u"After \"Nem\" the preverb el follows the verb: Nem mehetsz el."));
        miss("no other exercise has a sign", Five, 0, Forbidden, s(u"Igen"), QString());
    }
    void sign() { checkRow(); }

    // 47. One letter away, named by where the answer leaves the key.
    void oneLetter_data() {
        missColumns();
        miss("missing at the end", One, 0, None, s(u"sétálhatk"),
             s(u"One letter is missing after 'sétálhat'."));
        miss("missing at the start", One, 0, None, s(u"étálhatok"),
             s(u"One letter is missing at the start."));
        miss("too many", One, 0, None, s(u"sétálhatook"), s(u"One letter too many after 'sétálhato'."));
        miss("wrong", One, 58, None, s(u"kötbetek"), s(u"One letter is wrong after 'köt'."));
        miss("swapped", One, 0, None, s(u"sétálahtok"), s(u"Two letters are swapped after 'sétál'."));
        miss("swapped after double acute", One, 23, None, s(u"levetkőzhetzs"),
             s(u"Two letters are swapped after 'levetkőzhet'."));
        miss("double acute wrong at the start", Two, 20, Allowed, s(u"Űrhatsz."),
             s(u"One letter is wrong at the start."));
        miss("a blank inside", Two, 0, Allowed, s(u"Elme hetsz."), s(u"One blank too many after 'Elme'."));
        miss("a second full stop", Two, 15, Allowed, s(u"Beülhetsz.."),
             s(u"One \".\" too many after 'Beülhetsz.'."));
        miss("a comma after the first word", Two, 0, Forbidden, s(u"Nem, mehetsz el."),
             s(u"One \",\" too many after 'Nem'."));
        miss("a question mark after the word", Three, 2, None, s(u"autója?"),
             s(u"One \"?\" too many after 'autója'."));
        miss("the full stop missing", Two, 0, Allowed, s(u"Elmehetsz"),
             s(u"A \".\" is missing after 'Elmehetsz'."));
        miss("a blank missing", Two, 0, Forbidden, s(u"Nem mehetszel."),
             s(u"A blank is missing after 'Nem mehetsz'."));
        miss("a question mark for the full stop", Two, 0, Allowed, s(u"Elmehetsz?"),
             s(u"\".\" belongs here, not \"?\", after 'Elmehetsz'."));
        miss("a comma for a blank", Two, 0, Forbidden, s(u"Nem,mehetsz el."),
             s(u"A blank belongs here, not \",\", after 'Nem'."));
        miss("a question mark for the last letter", Three, 2, None, s(u"autój?"),
             s(u"\"a\" belongs here, not \"?\", after 'autój'."));
        miss("a letter and the full stop swapped", Two, 0, Allowed, s(u"Elmehets.z"),
             s(u"\"z\" and \".\" are swapped after 'Elmehets'."));
        miss("gap key", Three, 0, None, s(u"pénzm"), s(u"One letter is missing after 'pénz'."));
        miss("the second right answer", Three, 10, None, s(u"Önnekk"),
             s(u"One letter too many after 'Önnek'."));
        miss("two blanks", Five, 13, Mari, s(u"a  szobában"), s(u"One blank too many after 'a '."));
        miss("missing in a cloze gap", Five, 13, En, s(u"a szobábn"),
             s(u"One letter is missing after 'a szobáb'."));
        miss("two letters away", One, 0, None, s(u"sétálhtk"), QString());
    }
    void oneLetter() { checkRow(); }

    // Where two rules apply the first wins; the row names the rule that loses, which
    // applies on its own.
    void precedence_data() {
        missColumns();
        QTest::addColumn<QString>("loser");
        QTest::newRow("accents before one letter")
            << One << 0 << None << s(u"setálhatok") << s(u"Check the accents: é, not e.")
            << s(u"One letter is wrong after 's'.");
        QTest::newRow("capitals before one letter")
            << Two << 0 << Allowed << s(u"ElMehetsz.") << s(u"Check the capital letters.")
            << s(u"One letter is wrong after 'El'.");
        QTest::newRow("harmony before one letter") << One << 28 << None << s(u"olvashetsz")
                                                   << s(u"olvas has back vowels (o, a), so -hat: olvashatsz.")
                                                   << s(u"One letter is wrong after 'olvash'.");
        QTest::newRow("person before one letter")
            << One << 46 << None << s(u"ehetek")
            << s(u"ehetek is the form for én; the answer is for ők: ehetnek.")
            << s(u"One letter is missing after 'ehet'.");
        QTest::newRow("person of the text before one letter")
            << Five << 2 << Mari << s(u"a fejem")
            << s(u"a fejem is the form for én; the text is about Mari: a feje.")
            << s(u"One letter too many after 'a feje'.");
    }
    void precedence() {
        checkRow();
        QFETCH(QString, loser);
        QFETCH(Exercise, exercise);
        QFETCH(int, item);
        QFETCH(Context, context);
        QFETCH(QString, answer);
        QCOMPARE(oneLetterRule(keyOf(exercise, item, context), answer), loser);
    }

    // Misses no rule describes get no line; so does an answer that reads as the key.
    void noRule_data() {
        missColumns();
        miss("empty answer", One, 0, None, QString(), QString());
        miss("another word", One, 0, None, s(u"olvas"), QString());
        miss("iszik with -het in another person", One, 27, None, s(u"ihetek"), QString());
        miss("a blank and a comma left before the full stop", Two, 0, Allowed, s(u"Elmehetsz ,."), QString());
        miss("a blank inside and another person", Two, 0, Allowed, s(u"Elme hetek."), QString());
        miss("another possessive", Three, 0, None, s(u"pénzünk"), QString());
        miss("another verb", Five, 9, Mari, s(u"mennek"), QString());
        miss("decomposed letters of the key", Five, 4, En, s(u"E\u0301tva\u0301gyam"), QString());
    }
    void noRule() { checkRow(); }

    // Through the engine of exercise 1: a miss gets its reason and stays a miss (the item
    // is marked missed as before); a right answer gets none.
    void modalFormsEngine_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("reason");
        QTest::newRow("right, with blanks around") << 0 << s(u" sétálhatok ") << true << QString();
        QTest::newRow("the pre-filled base form")
            << 0 << s(u" sétál") << false << s(u"Add -hat: sétál + hat + ok → sétálhatok.");
        QTest::newRow("another person") << 74 << s(u"ülhetnek") << false
                                        << s(u"ülhetnek is the form for ők; the answer is for ti: ülhettek.");
        QTest::newRow("accents") << 2 << s(u"fözhetsz") << false << s(u"Check the accents: ő, not ö.");
        QTest::newRow("harmony") << 70 << s(u"szédülhatnak") << false
                                 << s(u"szédül has front vowels (é, ü), so -het: szédülhetnek.");
        QTest::newRow("no rule") << 0 << s(u"olvas") << false << QString();
        // What a line calls also correct stays wrong: the check is exact.
        QTest::newRow("also correct, still wrong")
            << 32 << s(u"aludhatsz") << false
            << s(u"aludhatsz is also correct Hungarian; this exercise practises alhatsz.");
        QTest::newRow("also correct, another person, still wrong")
            << 33 << s(u"feküdhetünk") << false
            << s(u"feküdhetünk is also correct Hungarian; this exercise practises fekhetünk.");
    }
    void modalFormsEngine() {
        QFETCH(int, item);
        QFETCH(QString, typed);
        ModalFormsRun run(item);
        QCOMPARE(run.drill.pick(), item);
        const Drill::Verdict verdict = *run.drill.answer(typed).verdict;
        QTEST(verdict.right, "right");
        QTEST(verdict.reason, "reason");
        QCOMPARE(run.drill.missed(), !verdict.right);
    }

    // Every verb of the lesson has its grammar facts, so that no line on its grammar rests
    // on a guess; a verb the lesson does not hold has none.
    void everyVerbHasItsFacts() {
        for (const VerbTables::Row& row : VerbTables::rows())
            QVERIFY2(factsOf(row.baseForm.toString()), qPrintable(row.baseForm.toString()));
        QVERIFY(factsOf(s(u"ír")));
        QVERIFY(!factsOf(s(u"dolgozik")));
        QCOMPARE(factsOf(s(u"elmegy"))->object, Object::None);
        QCOMPARE(factsOf(s(u"bevesz"))->object, Object::Takes);
        QCOMPARE(factsOfTeForm(s(u"Mész"))->verb, s(u"megy"));
        QVERIFY(!factsOfTeForm(s(u"eszel")));
    }

    // Each case a line names, with its tag in the dictionary's analyses, the shapes of its
    // ending and its gloss: every row of the table, and no other.
    void caseGlosses_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("shapes");
        QTest::addColumn<QString>("gloss");
        const auto row = [](const char* tag, QStringList shapes, const char* gloss) {
            QTest::newRow(tag) << QString::fromLatin1(tag) << shapes << QString::fromUtf8(gloss);
        };
        row("NOM", {QString()}, "");
        row("ACC", {s(u"t"), s(u"at"), s(u"et"), s(u"ot"), s(u"öt")}, "the object");
        row("DAT", {s(u"nak"), s(u"nek")}, "to, for");
        row("INE", {s(u"ban"), s(u"ben")}, "in");
        row("ILL", {s(u"ba"), s(u"be")}, "into");
        row("ELA", {s(u"ból"), s(u"ből")}, "out of");
        row("SUE", {s(u"n"), s(u"on"), s(u"en"), s(u"ön")}, "on");
        row("SBL", {s(u"ra"), s(u"re")}, "onto; by a time");
        row("DEL", {s(u"ról"), s(u"ről")}, "off, about");
        row("ADE", {s(u"nál"), s(u"nél")}, "at");
        row("ALL", {s(u"hoz"), s(u"hez"), s(u"höz")}, "to");
        row("ABL", {s(u"tól"), s(u"től")}, "from");
        row("TERM", {s(u"ig")}, "until, as far as");
    }
    void caseGlosses() {
        QFETCH(QString, tag);
        const auto row =
            std::ranges::find_if(caseEndings(), [&](const CaseEnding& each) { return each.tag == tag; });
        QVERIFY(row != caseEndings().end());
        QTEST(row->shapes, "shapes");
        QTEST(row->meaning, "gloss");
        QCOMPARE(caseEndings().size(), 13);
    }

    // Every item of exercise 1 through its engine: the forms of the other persons, the
    // prompt and the base form, and the key without its accents stay wrong, each with
    // its reason.
    void modalFormsEngineOnEveryItem() {
        for (int item = 0; item < VerbTables::ItemCount; ++item) {
            const VerbTables::Row& row = VerbTables::rows()[std::size_t(item)];
            const QString key = row.solution.toString();
            const std::optional<ModalWord> read = readModal(key);
            QVERIFY(read);
            for (int person = 0; person < PersonCount; ++person) {
                // A right answer moves the run on: each form is the first answer of a run.
                ModalFormsRun run(item);
                const QString form = modalForm(read->stem, read->front, person);
                const Drill::Verdict verdict = *run.drill.answer(form).verdict;
                QCOMPARE(verdict.right, person == read->person);
                const QString reason =
                    person == read->person
                        ? QString()
                        : QStringLiteral("%1 is the form for %2; the answer is for %3: %4.")
                              .arg(form, PronounNames[std::size_t(person)],
                                   PronounNames[std::size_t(read->person)], key);
                QCOMPARE(verdict.reason, reason);
                QCOMPARE(verdict.kind, person == read->person ? Kind::None : Kind::Person);
            }
            // Wrong answers leave the item on screen.
            ModalFormsRun run(item);
            for (const QStringView form : {row.prompt, row.baseForm}) {
                const Drill::Verdict verdict = *run.drill.answer(form.toString()).verdict;
                QVERIFY(!verdict.right);
                // The parts of the key, or the changed stem of the verb, ending in the key.
                QCOMPARE(verdict.kind, Kind::WithoutSuffix);
                QVERIFY2(verdict.reason.startsWith(QStringLiteral("Add -")), qPrintable(verdict.reason));
                QVERIFY2(verdict.reason.endsWith(QStringLiteral(" %1.").arg(key)),
                         qPrintable(verdict.reason));
            }
            const QString folded = foldAccents(key);
            if (folded != key) {
                const Drill::Verdict verdict = *run.drill.answer(folded).verdict;
                QVERIFY(!verdict.right);
                QVERIFY2(verdict.reason.startsWith(QStringLiteral("Check the accents: ")), qPrintable(key));
            }
        }
    }

    // Through the engine of exercises 2 and 3; a standard run of exercise 2 counts as allowed.
    void signsEngine_data() {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<Sign>("sign");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("reason");
        const auto two = Exercise::Signs;
        const auto three = Exercise::Gaps;
        const QString allows = s(u"The sign allows it: grant it, without \"Nem\".");
        const QString forbids = s(u"The sign forbids it: refuse, with \"Nem\".");
        QTest::newRow("standard, right")
            << two << false << Sign::Allowed << 0 << s(u"Elmehetsz.") << true << QString();
        QTest::newRow("standard, refused")
            << two << false << Sign::NotShown << 0 << s(u"Nem mehetsz el.") << false
            << s(u"Here you grant the permission, without \"Nem\": Elmehetsz.");
        QTest::newRow("standard, another person")
            << two << false << Sign::Allowed << 5 << s(u"Pihenhet.") << false
            << s(u"Pihenhet is the form for Ön; the answer is for Önök: Pihenhetnek.");
        QTest::newRow("forbidden, right")
            << two << true << Sign::Forbidden << 0 << s(u"Nem mehetsz el.") << true << QString();
        QTest::newRow("forbidden, granted")
            << two << true << Sign::Forbidden << 0 << s(u"Elmehetsz.") << false << forbids;
        QTest::newRow("allowed, refused")
            << two << true << Sign::Allowed << 20 << s(u"Nem írhatsz.") << false << allows;
        QTest::newRow("gap, right") << three << false << Sign::Allowed << 0 << s(u"pénzem") << true
                                    << QString();
        QTest::newRow("gap, second right answer")
            << three << false << Sign::Allowed << 10 << s(u"Önnek") << true << QString();
        QTest::newRow("gap, accents of the second right answer")
            << three << false << Sign::Allowed << 10 << s(u"Onnek") << false
            << s(u"Check the accents: Ö, not O.");
        QTest::newRow("gap, capitals") << three << true << Sign::Allowed << 29 << s(u"Étvágya") << false
                                       << s(u"Check the capital letters.");
    }
    void signsEngine() {
        QFETCH(Exercise, exercise);
        QFETCH(bool, plus);
        QFETCH(Sign, sign);
        QFETCH(int, item);
        QFETCH(QString, typed);
        SignsRun run(exercise, plus, sign, item);
        QCOMPARE(run.drill.pick(), item);
        if (exercise == Exercise::Signs && plus)
            QCOMPARE(Sign(run.drill.sign()), sign);
        const Drill::Verdict verdict = run.drill.check(typed);
        QTEST(verdict.right, "right");
        QTEST(verdict.reason, "reason");
    }

    // Sign keeps the forbidden sign of the last Plus run into a standard run, which shows
    // no sign: the answer is still read against the allowed key.
    void standardRunAfterAForbiddenSign() {
        SignsRun run(Exercise::Signs, true, Sign::Forbidden, 0);
        QCOMPARE(Sign(run.drill.sign()), Sign::Forbidden);
        run.drill.switchTo(Exercise::Signs);
        run.random.replace([] { return 0.0; });
        QVERIFY(!run.drill.start().end);
        QCOMPARE(run.drill.pick(), 0);
        QCOMPARE(Sign(run.drill.sign()), Sign::Forbidden);
        const Drill::Verdict refused = run.drill.check(s(u"Nem mehetsz el."));
        QVERIFY(!refused.right);
        QCOMPARE(refused.reason, s(u"Here you grant the permission, without \"Nem\": Elmehetsz."));
        QCOMPARE(run.drill.check(s(u"Elmehetsz.")).reason, QString());
    }

    // Every question of a Plus run with either sign: the other sign's key is wrong, with
    // the reason of the sign.
    void signsEngineOnEveryQuestion() {
        for (int item = 0; item < Signs::QuestionSlots; ++item) {
            for (const Sign sign : {Sign::Allowed, Sign::Forbidden}) {
                SignsRun run(Exercise::Signs, true, sign, item);
                const QString other =
                    keyOf(Two, item, sign == Sign::Forbidden ? Sign::Allowed : Sign::Forbidden);
                const Drill::Verdict verdict = run.drill.check(other);
                QVERIFY(!verdict.right);
                QCOMPARE(verdict.reason, sign == Sign::Forbidden
                                             ? s(u"The sign forbids it: refuse, with \"Nem\".")
                                             : s(u"The sign allows it: grant it, without \"Nem\"."));
                QCOMPARE(run.drill.check(keyOf(Two, item, sign)).reason, QString());
            }
        }
    }

    // Through the engine of exercise 5. The person of the answers in force is the one of
    // the last Start, also when another has been chosen since.
    void clozeEngine_data() {
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("chosenAfterStart");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("reason");
        QTest::newRow("right") << s(u"Mari") << QString() << 2 << s(u"a feje") << true << QString();
        QTest::newRow("another person's answer")
            << s(u"Mari") << QString() << 2 << s(u"a fejem") << false
            << s(u"a fejem is the form for én; the text is about Mari: a feje.");
        QTest::newRow("blanks around")
            << s(u"én") << QString() << 4 << s(u"  Étvágyad ") << false
            << s(u"Étvágyad is the form for te; the text is told by én: Étvágyam.");
        QTest::newRow("capitals with double acute")
            << s(u"te") << QString() << 10 << s(u"KETTŐTŐL") << false << s(u"Check the capital letters.");
        QTest::newRow("person chosen after Start")
            << s(u"te") << s(u"Mari") << 2 << s(u"a feje") << false
            << s(u"a feje is the form for Mari; the text is addressed to te: a fejed.");
    }
    void clozeEngine() {
        QFETCH(QString, person);
        QFETCH(QString, chosenAfterStart);
        QFETCH(int, gap);
        QFETCH(QString, typed);
        Drill::ClozeDrill drill;
        drill.load();
        QVERIFY(drill.choosePerson(person).screen);
        drill.start();
        if (!chosenAfterStart.isEmpty())
            QVERIFY(drill.choosePerson(chosenAfterStart).screen);
        QCOMPARE(drill.enterGap(gap).screen->gap, gap);
        const Drill::Verdict verdict = *drill.answer(typed).verdict;
        QTEST(verdict.right, "right");
        QTEST(verdict.reason, "reason");
    }

    // An answer typed or pasted with combining accents (e followed by U+0301 for é) is
    // the key as the learner sees it: every engine takes it as right, and a decomposed
    // wrong answer is explained as its composed form is.
    void decomposedAccents() {
        const auto decomposed = [](const QString& text) {
            return text.normalized(QString::NormalizationForm_D);
        };
        // Exercise 1: every item whose key carries an accent.
        for (int item = 0; item < VerbTables::ItemCount; ++item) {
            const QString key = keyOf(One, item, None);
            if (decomposed(key) == key)
                continue;
            ModalFormsRun run(item);
            QCOMPARE(run.drill.expected(), key);
            const Drill::ModalFormsDrill::Step step = run.drill.answer(decomposed(key));
            QVERIFY2(step.right(), qPrintable(key));
            QVERIFY(step.transcript);
        }
        ModalFormsRun wrong(0);
        QCOMPARE(wrong.drill.answer(decomposed(s(u"sétálhetok"))).verdict->reason,
                 wrong.drill.answer(s(u"sétálhetok")).verdict->reason);
        // Exercise 2 with either sign, exercise 3 with the key and the second right answer.
        for (int item = 0; item < Signs::QuestionSlots; ++item) {
            for (const Sign sign : {Sign::Allowed, Sign::Forbidden}) {
                SignsRun run(Two, true, sign, item);
                QVERIFY(run.drill.check(decomposed(keyOf(Two, item, sign))).right);
            }
        }
        for (int item = 0; item < Signs::SentenceSlots; ++item) {
            SignsRun run(Three, true, Sign::Allowed, item);
            QVERIFY(run.drill.check(decomposed(keyOf(Three, item, None))).right);
            const QString alsoRight = Signs::sentenceRows[item].alsoRight.toString();
            if (!alsoRight.isEmpty())
                QVERIFY(run.drill.check(decomposed(alsoRight)).right);
        }
        SignsRun gap(Three, true, Sign::Allowed, 10);
        QCOMPARE(gap.drill.check(decomposed(s(u"Onnek"))).reason, gap.drill.check(s(u"Onnek")).reason);
        // Exercise 5: every gap of every person.
        for (const Person person : {Person::Mari, Person::En, Person::Te}) {
            Drill::ClozeDrill drill;
            drill.load();
            QVERIFY(drill.choosePerson(Cloze::Persons[int(person)].item.toString()).screen);
            drill.start();
            for (int item = 0; item < Cloze::GapCount; ++item) {
                QCOMPARE(drill.enterGap(item).screen->gap, item);
                const QString key = keyOf(Five, item, person);
                if (decomposed(key) == key)
                    continue;
                QVERIFY2(drill.answer(decomposed(key)).right(), qPrintable(key));
            }
        }
    }

    // The rules' table: in its order, each row a function, the exercises it serves and the
    // kinds it names, and every kind of miss named by a row, so that a kind added to the
    // list without a rule (or a rule without its kinds) fails here.
    void rulesTable() {
        QSet<Kind> named;
        int order = 0;
        for (const Rule& rule : rules()) {
            QCOMPARE(rule.order, ++order);
            QVERIFY2(rule.apply && rule.name && rule.exercises != 0, rule.name);
            QVERIFY2(rule.kinds[0] != Kind::None, rule.name);
            for (const Kind kind : rule.kinds) {
                if (kind != Kind::None) {
                    QVERIFY2(int(kind) > 0 && kind < Kind::Count, rule.name);
                    QVERIFY2(rule.names(kind), rule.name);
                    named.insert(kind);
                }
            }
        }
        for (int kind = int(Kind::None) + 1; kind < int(Kind::Count); ++kind)
            QVERIFY2(named.contains(Kind(kind)), qPrintable(Drill::missName(Kind(kind))));
        QVERIFY(!rules().front().names(Kind::None));
    }

    // Each line of the corpus comes from a rule that serves the row's exercise and names
    // the row's kind in the table.
    void corpusLinesComeFromTheirRules() {
        for (const CorpusRow& row : Corpus) {
            const QString answer = QString::fromUtf16(row.answer);
            const Diagnosis diagnosis = diagnose(row.exercise, row.item, row.context,
                                                 keyOf(row.exercise, row.item, row.context), answer);
            if (diagnosis.kind == Kind::None) {
                QCOMPARE(diagnosis.rule, 0);
                continue;
            }
            QVERIFY2(diagnosis.rule >= 1 && diagnosis.rule <= int(rules().size()), qPrintable(answer));
            const Rule& rule = rules()[std::size_t(diagnosis.rule - 1)];
            QVERIFY2(rule.serves(row.exercise) && rule.names(diagnosis.kind), qPrintable(answer));
        }
    }

    // The fresh set's misses, whose lines a reader judges apart from the tests: each
    // correction a line names gives a right answer.
    void freshSet() { checkFreshSet(); }

    // Every row of the corpus gets the line and the kind it was judged with; a row that
    // names a correction names one that, applied to the answer, gives the key (blanks and
    // punctuation around the words aside), and the line shows the corrected words.
    void corpus() {
        const std::array<int, 5> counts = checkCorpus(Corpus, "corpus");
        const int total = int(std::size(Corpus));
        QVERIFY(total >= 300);
        QVERIFY(counts[SilentMissed] * 10 < total);
    }

    // Every kind of miss appears in the corpus, but those only the word analysis finds
    // (test_explain_analysed has those).
    void corpusCoversTheKinds() {
        QSet<Kind> kinds;
        for (const CorpusRow& row : Corpus)
            kinds.insert(row.kind);
        const QSet<Kind> analysed{Kind::NotAWord, Kind::CaseEnding, Kind::Infinitive, Kind::ExtraSuffix,
                                  Kind::StemVowel};
        for (int kind = int(Kind::None); kind < int(Kind::Count); ++kind)
            QVERIFY2(kinds.contains(Kind(kind)) != analysed.contains(Kind(kind)),
                     qPrintable(QString::number(kind)));
    }

    // The corrections the rules name, over the tables' rows of every rule above.
    void correctionsGiveTheKey_data() {
        missColumns();
        miss("drop -ik", One, 1, None, s(u"találkozikhatunk"), QString());
        miss("the stem", One, 3, None, s(u"eszhetsz"), QString());
        miss("after Nem the preverb follows", Two, 7, Forbidden, s(u"Nem bemehetnek."), QString());
        miss("in a grant the preverb is joined in front", Two, 13, NotShown, s(u"Mehetnek el."), QString());
        miss("the te ending", One, 2, None, s(u"főzhetel"), QString());
        miss("the definite form", One, 28, None, s(u"olvashatod"), QString());
        miss("the dative", Three, 2, None, s(u"autód"), QString());
        miss("the possessive of the dative", Three, 10, None, s(u"Neked"), QString());
        miss("extra words", Two, 2, NotShown, s(u"Igen, ihatsz kávét."), QString());
        miss("another person of the text", Five, 9, Te, s(u"megyek"), QString());
        miss("the preverb missing", One, 23, None, s(u"vetkőzhetsz"), QString());
        miss("the preverb missing after Nem", Two, 12, Forbidden, s(u"Nem öltözhet."), QString());
        miss("the dative of the pronoun", Three, 13, None, s(u"Te"), QString());
        miss("the dative of the pronoun, the second right answer", Three, 16, None, s(u"Ön"), QString());
        miss("the ending of the dative on the bare noun", Three, 25, None, s(u"villamosjegy"), QString());
        miss("the plural dative of the same person", Three, 16, None, s(u"Önöknek"), QString());
        miss("a verb that takes no object", One, 4, None, s(u"lehetik"), QString());
        miss("another preverb after Nem", Two, 9, Forbidden, s(u"Nem mehet el."), QString());
        miss("another preverb joined in front", One, 15, None, s(u"kijöhettek"), QString());
        miss("the spoken én form of an -ik verb", Five, 18, En, s(u"fekszek"), QString());
        miss("the vowel i decides nothing", One, 56, None, s(u"ihetek"), QString());
        miss("the ending's class after the suffix", One, 70, None, s(u"szédülhetnak"), QString());
        miss("the past", One, 66, None, s(u"mehettünk"), QString());
        miss("the conditional", One, 26, None, s(u"fizethetnék"), QString());
        miss("the future of van", One, 10, None, s(u"leszek"), QString());
        miss("the suffix twice", One, 2, None, s(u"főzhethetsz"), QString());
        miss("the preverb apart", One, 23, None, s(u"le vetkőzhetsz"), QString());
        miss("the preverb after the verb", Two, 13, NotShown, s(u"Mehetnek el"), QString());
        miss("the preverb after the verb, exercise 1", One, 50, None, s(u"szállhattok fel"), QString());
        miss("Igen alone", Two, 5, Allowed, s(u"Igen"), QString());
        miss("nem van", Five, 0, Mari, s(u"Nem van"), QString());
        miss("the article", Five, 2, Te, s(u"fejed"), QString());
        miss("another conjunction", Five, 16, Te, s(u"hogy"), QString());
        miss("the object ending on the owned thing", Three, 17, None, s(u"telefont"), QString());
        miss("the plural dative of the person", Three, 11, None, s(u"Nektek"), QString());
        miss("the irregular te form", Five, 9, Te, s(u"megysz"), QString());
        miss("the te ending after -sz", Five, 18, Te, s(u"fekszosz"), QString());
        miss("a double consonant", One, 50, None, s(u"felszálhattok"), QString());
        miss("a single consonant", One, 26, None, s(u"fizetthetek"), QString());
        miss("ly for j", Three, 5, None, s(u"erkéjed"), QString());
        miss("the plural after a numeral", Three, 27, None, s(u"pályaudvarok"), QString());
        miss("the linking vowel", Three, 5, None, s(u"erkélyad"), QString());
        miss("the third person's ending of the other harmony", Three, 20, None, s(u"szema"), QString());
        miss("nem for nincs", Five, 0, Mari, s(u"Nem"), QString());
        miss("ne for nem", Two, 9, Forbidden, s(u"Ne mehet le."), QString());
        miss("a plural possession", Three, 18, None, s(u"bajuszai"), QString());
        miss("the word as the gap gives it", Five, 21, Te, s(u"kedv"), QString());
        miss("the definite form from the grammar facts", Five, 22, Te, s(u"Nem szereted"), QString());
        miss("the other direction", One, 9, None, s(u"eljöhetsz"), QString());
        miss("at my place for the dative", Three, 12, None, s(u"Nálam"), QString());
    }
    void correctionsGiveTheKey() {
        QFETCH(Exercise, exercise);
        QFETCH(int, item);
        QFETCH(Context, context);
        QFETCH(QString, answer);
        const QString key = keyOf(exercise, item, context);
        const Diagnosis diagnosis = diagnose(exercise, item, context, key, answer);
        QVERIFY2(diagnosis.fix, qPrintable(diagnosis.line));
        checkFix(diagnosis, rightAnswers(exercise, item, context), answer, answer);
    }

    // No key, or an answer equal to one, has nothing to explain.
    void nothingToExplain() {
        QCOMPARE(explainMiss(One, 0, None, QString(), s(u"sétálhatok")), QString());
        QCOMPARE(explainMiss(One, 0, None, s(u"sétálhatok"), s(u"sétálhatok")), QString());
        QCOMPARE(explainMiss(Three, 10, None, s(u"Neki"), s(u"Önnek")), QString());
        // An item outside the tables: the verb is found by the stem of its key.
        QCOMPARE(explainMiss(One, VerbTables::ItemCount, None, s(u"olvashatsz"), s(u"olvashetsz")),
                 s(u"olvas has back vowels (o, a), so -hat: olvashatsz."));
    }

    // Without its sign an item of exercise 2 reads as in a standard run, and without its person an
    // item of exercise 5 as Mari's; a person outside the three names nobody.
    void contextLeftOut() {
        QCOMPARE(explainMiss(Two, 0, None, keyOf(Two, 0, Allowed), s(u"Nem mehetsz el.")),
                 s(u"Here you grant the permission, without \"Nem\": Elmehetsz."));
        QCOMPARE(explainMiss(Five, 2, None, keyOf(Five, 2, Mari), s(u"a fejem")),
                 s(u"a fejem is the form for én; the text is about Mari: a feje."));
        QCOMPARE(explainMiss(Five, 2, Person(Cloze::PersonCount), keyOf(Five, 2, Mari), s(u"a fejem")),
                 s(u"One letter too many after 'a feje'."));
    }
};

QTEST_GUILESS_MAIN(TestExplain)
#include "test_explain.moc"
