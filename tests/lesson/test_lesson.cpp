// The lesson file: lesson 10 read from the program's resources entry by entry against the
// course book's tables, broken files refused with their line and column, files that are no
// lesson files refused before they are read, and mutated files read without a crash.

#include <drill/registry.h>
#include <lesson/builtin.h>
#include <lesson/check.h>
#include <lesson/reader.h>
#include <morphology/analyser.h>
#include <support/coursebook.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Lesson;

namespace {

// An open failure comes back as an empty array, so the callers have to catch it: the mutation test
// checks for emptiness first, and the warnings test fails because an empty file gives no lesson.
QByteArray builtInBytes() {
    QFile file(builtInPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small lesson of each kind, with one item each, to break one field at a time.
const char* const SmallLesson = R"(format = 1
number = 11
title = "11. lecke"

[[exercise]]
number = 1
kind = "forms"
menu = "Forms."
task = "1. Forms."
items = [
  { prompt = "olvasok", key = "olvashatok", start = "olvas" },
]

[[exercise]]
number = 2
kind = "text"
menu = "A text."
task = "2. A text."
persons = [{ name = "Mari", person = "3sg" }, { name = "én", person = "1sg" }]
text = [
  [ "Ma", { base = "olvas", keys = ["olvas", "olvasok"] }, "." ],
]
)";

// QByteArray::replace changes each occurrence of the pattern, so a pattern must be long enough to
// hit just one field. "number = 1\nkind" finds exercise 1, where a bare "number = 1" would also
// match the start of the lesson's own "number = 11". The assertion, active in debug builds,
// catches a pattern that has stopped matching after an edit of SmallLesson; without it the row
// would test the unbroken lesson.
QByteArray withReplaced(const char* from, const char* to) {
    QByteArray bytes(SmallLesson);
    Q_ASSERT(bytes.contains(from));
    return bytes.replace(from, to);
}

} // namespace

// The slots share no fixture and no members: each starts from the built-in lesson or from
// SmallLesson, so they can run alone or in any order. Qt Test pairs a slot with its rows by name,
// so brokenFilesAreRefused and warnings must keep the same stem as their _data functions.
class TestLesson : public QObject {
    Q_OBJECT

private slots:
    void builtInIsTheCourseBooksContent();
    void drillTablesAreTheLesson();
    void builtInHasNoWarnings();
    void registryNamesLesson10sExercises();
    void smallLessonReads();
    void brokenFilesAreRefused_data();
    void brokenFilesAreRefused();
    void warnings_data();
    void warnings();
    void onlyRegularFilesAreRead();
    void wordsCheckedWithTheDictionary();
    void mutatedFilesNeverCrash();
};

void TestLesson::builtInIsTheCourseBooksContent() {
    // With the using directive above, a bare Lesson could mean the namespace or the type inside
    // it, and the compiler would reject it as ambiguous. The leading :: settles it.
    const ::Lesson::Lesson& lesson = builtIn();
    QCOMPARE(lesson.number, 10);
    QCOMPARE(lesson.title, QStringLiteral("10. lecke"));
    // The four exercises carry the numbers 1, 2, 3 and 5. They are fetched below by that number,
    // not by their place in the list, so the last one is exercise(5).
    QCOMPARE(lesson.exercises.size(), 4);

    const Exercise* forms = lesson.exercise(1);
    // The pointer is tested before the kind in one condition: a missing exercise fails here and
    // QVERIFY leaves the function, so nothing below dereferences null.
    QVERIFY(forms && forms->kind == Kind::Forms);
    QCOMPARE(forms->forms.size(), VerbTables::ItemCount);
    // The standard run takes the first count and the extended run takes the whole list, so
    // extended has to equal the number of items while standard has its own constant.
    QCOMPARE(forms->standard, VerbTables::StandardCount);
    QCOMPARE(forms->extended, VerbTables::ItemCount);
    QCOMPARE(forms->drills, QStringList{QStringLiteral("-hat/-het")});
    for (int i = 0; i < VerbTables::ItemCount; ++i) {
        const VerbTables::Row& row = CourseBook::verbs[i];
        QCOMPARE(forms->forms[i].prompt, row.prompt.toString());
        QCOMPARE(forms->forms[i].key, row.solution.toString());
        QCOMPARE(forms->forms[i].start, row.baseForm.toString());
    }

    const Exercise* questions = lesson.exercise(2);
    QVERIFY(questions && questions->kind == Kind::Questions);
    QCOMPARE(questions->questions.size(), Signs::QuestionSlots);
    QCOMPARE(questions->standard, Signs::StandardQuestions);
    QCOMPARE(questions->extended, Signs::QuestionSlots);
    // The book's table gives the addressee as a picture number, the lesson as an enum value, and
    // this map joins the two. Number 3 has no entry. QHash::value returns a default Addressee for
    // a number not listed, not an error, so a new number in the table needs an entry here too.
    const QHash<int, Addressee> pictures{
        {1, Addressee::Te}, {2, Addressee::On}, {4, Addressee::Ti}, {5, Addressee::Onok}};
    for (int i = 0; i < Signs::QuestionSlots; ++i) {
        const Signs::QuestionRow& row = CourseBook::questions[i];
        QCOMPARE(questions->questions[i].question, row.question.toString());
        QCOMPARE(questions->questions[i].addressee, pictures.value(row.addressee));
        QCOMPARE(questions->questions[i].grant, row.allowed.toString());
        QCOMPARE(questions->questions[i].refuse, row.forbidden.toString());
    }

    const Exercise* sentences = lesson.exercise(3);
    QVERIFY(sentences && sentences->kind == Kind::Sentences);
    QCOMPARE(sentences->sentences.size(), Signs::SentenceSlots);
    QCOMPARE(sentences->standard, Signs::StandardSentences);
    QCOMPARE(sentences->extended, Signs::SentenceSlots);
    for (int i = 0; i < Signs::SentenceSlots; ++i) {
        // The five fields are compared apart rather than as one joined sentence, so a word that
        // slips from the stem into the ending is noticed even though the sentence reads the same.
        const Signs::SentenceRow& row = CourseBook::sentences[i];
        const Sentence& read = sentences->sentences[i];
        QCOMPARE(read.opening, row.opening.toString());
        QCOMPARE(read.stem, row.stem.toString());
        QCOMPARE(read.ending, row.ending.toString());
        QCOMPARE(read.key, row.gapKey.toString());
        QCOMPARE(read.also, row.alsoRight.toString());
    }

    const Exercise* text = lesson.exercise(5);
    QVERIFY(text && text->kind == Kind::Text);
    QCOMPARE(text->persons.size(), Cloze::PersonCount);
    // Person and plural flag in the order of the persons' list: third, first, second, all
    // singular. The keys of a gap follow this same order, which is why they are compared below as
    // third, first, second. Changing one order without the other would give a person the wrong
    // form.
    const QList<std::pair<int, bool>> persons{{3, false}, {1, false}, {2, false}};
    for (int p = 0; p < Cloze::PersonCount; ++p) {
        QCOMPARE(text->persons[p].name, CourseBook::persons[p].item.toString());
        QCOMPARE(std::pair(text->persons[p].person, text->persons[p].plural), persons[p]);
    }
    // gaps() and pieces() flatten the lines into two separate lists, so these loops prove the
    // content but not how gaps and pieces alternate. The walk over the lines at the end of the
    // test proves that.
    const QList<const TextPart*> gaps = text->gaps();
    QCOMPARE(gaps.size(), Cloze::GapCount);
    for (int g = 0; g < Cloze::GapCount; ++g) {
        const Cloze::GapWords& row = CourseBook::gaps[g];
        QCOMPARE(gaps[g]->base, row.base.toString());
        QCOMPARE(gaps[g]->keys,
                 (QStringList{row.third.toString(), row.first.toString(), row.second.toString()}));
    }
    const QList<const TextPart*> pieces = text->pieces();
    QCOMPARE(pieces.size(), Cloze::PieceCount);
    for (int k = 0; k < Cloze::PieceCount; ++k) {
        // Pieces 0 and 1 change with the person; the first text is the one the window opens with.
        QCOMPARE(pieces[k]->texts.first(), CourseBook::pieces[k].toString());
        QCOMPARE(pieces[k]->type == TextPart::Type::PersonPiece, k < 2);
    }
    // For the two pieces that change with the person, texts is indexed by the person's place in
    // the list, so texts[0] belongs to the first person listed, the third person singular.
    for (int p = 0; p < Cloze::PersonCount; ++p) {
        QCOMPARE(pieces[0]->texts[p], CourseBook::persons[p].piece0.toString());
        QCOMPARE(pieces[1]->texts[p], CourseBook::persons[p].piece1.toString());
    }
    // The reading order, line by line: a piece or a gap each, numbered as the tables number them.
    QCOMPARE(text->text.size(), Cloze::LineCount);
    // Gaps and pieces are numbered separately, each from 0 through the whole text and not anew per
    // line. A text that opened piece, gap, piece would have to carry the numbers 0, 0, 1.
    int piece = 0;
    int gap = 0;
    for (int l = 0; l < Cloze::LineCount; ++l) {
        // A failed QCOMPARE leaves the function, so checking the length first keeps the index s
        // inside both lists in the loop below.
        QCOMPARE(text->text[l].size(), CourseBook::lines[l].size());
        for (int s = 0; s < CourseBook::lines[l].size(); ++s) {
            const Cloze::Slot slot = CourseBook::lines[l][s];
            const bool isGap = text->text[l][s].type == TextPart::Type::Gap;
            QCOMPARE(isGap, slot.kind == Cloze::Slot::Kind::Gap);
            // Just the counter of the kind found moves on. The increment can stand inside the
            // macro because QCOMPARE evaluates its arguments once.
            QCOMPARE(isGap ? gap++ : piece++, slot.number);
        }
    }
}

// What the engines and the explanations read (the drill layer's tables, made from the
// built-in lesson) is the course book's content.
void TestLesson::drillTablesAreTheLesson() {
    // Both sides have the same row types here, so the fields are compared without conversion.
    // Together with the test before it this closes the chain: the lesson equals the book, and the
    // tables made from the lesson equal the book as well.
    for (int i = 0; i < VerbTables::ItemCount; ++i) {
        QCOMPARE(VerbTables::rows()[i].prompt, CourseBook::verbs[i].prompt);
        QCOMPARE(VerbTables::rows()[i].solution, CourseBook::verbs[i].solution);
        QCOMPARE(VerbTables::rows()[i].baseForm, CourseBook::verbs[i].baseForm);
    }
    for (int i = 0; i < Signs::QuestionSlots; ++i) {
        const Signs::QuestionRow& row = Signs::questionRows[i];
        const Signs::QuestionRow& book = CourseBook::questions[i];
        QCOMPARE(row.question, book.question);
        // Here the addressee is still the raw picture number on both sides; no enum is involved,
        // unlike in the lesson itself.
        QCOMPARE(row.addressee, book.addressee);
        QCOMPARE(row.allowed, book.allowed);
        QCOMPARE(row.forbidden, book.forbidden);
    }
    for (int i = 0; i < Signs::SentenceSlots; ++i) {
        const Signs::SentenceRow& row = Signs::sentenceRows[i];
        const Signs::SentenceRow& book = CourseBook::sentences[i];
        QCOMPARE(row.opening, book.opening);
        QCOMPARE(row.stem, book.stem);
        QCOMPARE(row.ending, book.ending);
        QCOMPARE(row.gapKey, book.gapKey);
        QCOMPARE(row.alsoRight, book.alsoRight);
    }
    for (int g = 0; g < Cloze::GapCount; ++g) {
        QCOMPARE(Cloze::Gaps[g].base, CourseBook::gaps[g].base);
        QCOMPARE(Cloze::Gaps[g].third, CourseBook::gaps[g].third);
        QCOMPARE(Cloze::Gaps[g].first, CourseBook::gaps[g].first);
        QCOMPARE(Cloze::Gaps[g].second, CourseBook::gaps[g].second);
    }
    for (int k = 0; k < Cloze::PieceCount; ++k)
        QCOMPARE(Cloze::Pieces[k], CourseBook::pieces[k]);
    for (int p = 0; p < Cloze::PersonCount; ++p) {
        QCOMPARE(Cloze::Persons[p].item, CourseBook::persons[p].item);
        QCOMPARE(Cloze::Persons[p].piece0, CourseBook::persons[p].piece0);
        QCOMPARE(Cloze::Persons[p].piece1, CourseBook::persons[p].piece1);
    }
    for (int l = 0; l < Cloze::LineCount; ++l) {
        // Equal lengths are established first because the inner loop is bounded by the drill
        // layer's line and uses the same index on the book's.
        QCOMPARE(Cloze::Lines[l].size(), CourseBook::lines[l].size());
        for (int s = 0; s < Cloze::Lines[l].size(); ++s) {
            QCOMPARE(Cloze::Lines[l][s].kind, CourseBook::lines[l][s].kind);
            QCOMPARE(Cloze::Lines[l][s].number, CourseBook::lines[l][s].number);
        }
    }
}

void TestLesson::builtInHasNoWarnings() {
    // The bytes are read again instead of taking builtIn(), because warnings are part of the
    // Reading and not of the lesson it holds.
    const Reading reading = read(builtInBytes());
    QVERIFY(reading.lesson);
    QCOMPARE(reading.errors, QList<Problem>());
    QCOMPARE(reading.warnings, QList<Problem>());
    // The grammar facts of its verbs: a verb with an object, one without, one not declared.
    QCOMPARE(builtIn().verbs.value(QStringLiteral("eszik")).object, std::optional<bool>(true));
    // The object fact has three states. An empty optional means nothing is declared, which differs
    // from false, a verb declared to take no object. A verb missing from the table would compare
    // equal to the empty optional too, since value() returns a default entry for it.
    QCOMPARE(builtIn().verbs.value(QStringLiteral("dolgozik")).object, std::optional<bool>());
    QCOMPARE(builtIn().verbs.value(QStringLiteral("sétál")).object, std::optional<bool>(false));
}

// The registry of kinds and the lesson together name each of lesson 10's exercises as the
// main menu numbers them; every kind has its row, in the order of the kinds.
void TestLesson::registryNamesLesson10sExercises() {
    using Drill::Exercise;
    // The using declaration above makes Exercise mean the engines' enum in this function, hiding
    // the lesson's struct of the same name. Number 4 is listed last as the case of a number the
    // lesson does not have: it must map to None.
    const QList<std::pair<int, Exercise>> expected{{1, Exercise::ModalForms},
                                                   {2, Exercise::Signs},
                                                   {3, Exercise::Gaps},
                                                   {5, Exercise::Cloze},
                                                   {4, Exercise::None}};
    for (const auto& [number, engine] : expected)
        QCOMPARE(Drill::engineExercise(builtIn(), number), engine);
    // The opposite direction, from a kind to the number of its exercise. The text is the fourth
    // exercise in the list but has number 5, so a lookup that returned the place in the list would
    // fail here.
    QCOMPARE(Drill::numberOf(builtIn(), Kind::Sentences), 3);
    QCOMPARE(Drill::numberOf(builtIn(), Kind::Text), 5);
    QCOMPARE(Drill::kinds().size(), std::size_t(KindCount));
    // The row's index must equal the enum value. The cast relies on the kinds running from 0 to
    // KindCount - 1 without a break, so a new kind needs its row at the matching place.
    for (int k = 0; k < KindCount; ++k)
        QCOMPARE(Drill::kinds()[std::size_t(k)].kind, Kind(k));
    QCOMPARE(Drill::kindRow(Kind::Questions).context, Drill::ItemContext::Sign);
    QCOMPARE(Drill::kindRow(Kind::Text).context, Drill::ItemContext::Person);
    // The progress window's heading of an exercise's items, from the lesson and the registry.
    QCOMPARE(Drill::itemHeading(*builtIn().exercise(1)), QStringLiteral("Verb"));
    QCOMPARE(Drill::itemHeading(*builtIn().exercise(5)), QStringLiteral("Gap"));
    // The small lesson's exercise is of the same kind as lesson 10's exercise 1, yet its heading
    // is "Prompt" and not "Verb". The heading therefore cannot be derived from the kind alone.
    const Reading small = read(SmallLesson);
    QVERIFY(small.lesson);
    QCOMPARE(Drill::itemHeading(*small.lesson->exercise(1)), QStringLiteral("Prompt"));
}

void TestLesson::smallLessonReads() {
    const Reading reading = read(SmallLesson);
    QCOMPARE(reading.errors, QList<Problem>());
    QVERIFY(reading.lesson);
    const Exercise* forms = reading.lesson->exercise(1);
    QVERIFY(forms);
    // Without ranges an exercise takes all its items in both runs.
    QCOMPARE(forms->standard, 1);
    QCOMPARE(forms->extended, 1);
    // Positions count from 1 and point at the item's opening brace: the item is on the eleventh
    // line of SmallLesson after two spaces, hence column 3. The expected messages of the broken
    // files rest on the same counting.
    QCOMPARE(forms->forms.first().at, (Position{11, 3}));
}

// Most rows break one field of SmallLesson, so adding or removing a line there shifts the
// positions expected here. Columns count characters and not bytes: in the row with the unknown
// person, the value "4sg" stands at column 71 with the two-byte é before it counted as one.
void TestLesson::brokenFilesAreRefused_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error"); // the first error as the checker prints it

    QTest::newRow("not TOML")
        << QByteArray("format = 1\nnumber = \n")
        << QStringLiteral("l.toml:2:10: Error while parsing key-value pair: expected value, saw '\\n'");
    // The missing field has no place of its own, so the error points at the start of the file. A
    // field that is present but wrong is reported at its value, as in the next row: column 10,
    // where the 2 stands.
    QTest::newRow("no format")
        << withReplaced("format = 1\n", "")
        << QStringLiteral("l.toml:1:1: the lesson has no format (its first line should be: format = 1)");
    QTest::newRow("a later format")
        << withReplaced("format = 1", "format = 2")
        << QStringLiteral("l.toml:1:10: format 2 is not one this program reads (it reads format 1)");
    QTest::newRow("no key") << withReplaced(R"(, key = "olvashatok")", "")
                            << QStringLiteral("l.toml:11:3: item 1 of exercise 1 has no key");
    // The same item now has an unknown field and also lacks its key. The expected first error is
    // the misspelling, at the name in column 25, which tells the writer more than "has no key"
    // would.
    QTest::newRow("a misspelt field")
        << withReplaced("key =", "kee =")
        << QStringLiteral("l.toml:11:25: item 1 of exercise 1 has no field 'kee' (its fields: "
                          "prompt, key, start)");
    QTest::newRow("a number for a text")
        << withReplaced(R"("olvashatok")", "12")
        << QStringLiteral("l.toml:11:31: the key of item 1 of exercise 1 must be a text in quotes");
    QTest::newRow("an unknown kind")
        << withReplaced(R"("forms")", R"("cards")")
        << QStringLiteral("l.toml:7:8: the kind of exercise 1 is 'cards'; it must be forms, "
                          "questions, sentences or text");
    QTest::newRow("exercise 10")
        << withReplaced("number = 1\nkind", "number = 10\nkind")
        << QStringLiteral("l.toml:6:10: the number of exercise 1 of the file must be from 1 to 9");
    QTest::newRow("the same number twice")
        << withReplaced("number = 2\nkind", "number = 1\nkind")
        << QStringLiteral("l.toml:14:1: exercise 1 comes twice (first at line 5)");
    // The raw string keeps the backslash, so the escape is decoded by the TOML parser and not by
    // the C++ compiler. The file itself holds no control character; it appears only in the decoded
    // key, so the check has to run after parsing.
    QTest::newRow("a control character in a key")
        << withReplaced(R"("olvashatok")", R"("olvas\u0007hatok")")
        << QStringLiteral("l.toml:11:31: the key of item 1 of exercise 1 holds a "
                          "control character (U+0007)");
    QTest::newRow("a line break inside a key")
        << withReplaced(R"("olvashatok")", R"("olvashatok\r\n")")
        << QStringLiteral("l.toml:11:31: the key of item 1 of exercise 1 holds a "
                          "control character (U+000D)");
    // One character above the limit of 500, to test the boundary itself. The temporary array lives
    // until the end of the full expression, long enough for withReplaced to copy from its pointer.
    QTest::newRow("a very long key") << withReplaced("olvashatok", QByteArray(501, 'a').constData())
                                     << QStringLiteral(
                                            "l.toml:11:31: the key of item 1 of exercise 1 is too long (501 "
                                            "characters; at most 500)");
    // 0xC3 opens a two-byte sequence, but 0x28 is no continuation byte. The key's quote is at
    // column 31 and "olvas" fills 32 to 36, so the fault is reported at 37.
    QTest::newRow("invalid UTF-8") << withReplaced("olvashatok", "olvas\xC3\x28hatok")
                                   << QStringLiteral(
                                          "l.toml:11:37: the file is not UTF-8 text here (save it as UTF-8)");
    QTest::newRow("a text without gaps")
        << withReplaced(R"({ base = "olvas", keys = ["olvas", "olvasok"] })", R"("olvas")")
        << QStringLiteral("l.toml:20:8: the text of exercise 2 has no gap");
    QTest::newRow("a person unknown")
        << withReplaced(R"(person = "1sg")", R"(person = "4sg")")
        << QStringLiteral("l.toml:19:71: the person of person 2 of exercise 2 is '4sg'; it "
                          "must be 1sg, 2sg, 3sg, 1pl, 2pl or 3pl");
    QTest::newRow("a gap without keys") << withReplaced(R"(, keys = ["olvas", "olvasok"])", "")
                                        << QStringLiteral("l.toml:21:11: gap 1 of exercise 2 has no keys");
    // The brackets start at column 5, so the 257th, the first one beyond a depth of 256, stands at
    // column 261. The parser gives up there, before the lesson's missing number can matter.
    QTest::newRow("deep nesting")
        << withReplaced("number = 11",
                        (QByteArray("x = ") + QByteArray(300, '[') + QByteArray(300, ']')).constData())
        << QStringLiteral("l.toml:2:261: Error while parsing value: exceeded maximum nested value "
                          "depth of 256 (TOML_MAX_NESTED_VALUES)");
    QByteArray many =
        "format = 1\nnumber = 1\ntitle = \"t\"\n[[exercise]]\nnumber = 1\nkind = \"forms\"\nmenu = \"m\"\n"
        "task = \"t\"\nitems = [\n";
    for (int i = 0; i <= MaxItems; ++i)
        many += "{ prompt = \"a\", key = \"b\" },\n";
    QTest::newRow("too many items") << many + "]\n"
                                    << QStringLiteral("l.toml:9:9: exercise 1 has 2001 items; at most 2000");
    // The content is one long TOML comment, so nothing but its size can be refused. The message
    // has no line and column because the limit concerns the file as a whole.
    QTest::newRow("larger than 1 MiB")
        << QByteArray(MaxFileSize + 1, '#')
        << QStringLiteral("l.toml: the file is larger than 1024 KiB; a lesson file is at most that");
}

// The first error is compared in full, position included, while further errors may follow it.
// There must be no lesson beside it: a broken file is never half accepted. The emptiness check
// comes first because first() needs an element.
void TestLesson::brokenFilesAreRefused() {
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    const Reading reading = read(file);
    QVERIFY(!reading.lesson);
    QVERIFY(!reading.errors.isEmpty());
    QCOMPARE(reading.errors.first().text(QStringLiteral("l.toml")), error);
}

void TestLesson::warnings_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("warnings");

    QTest::newRow("an empty key") << withReplaced(R"(key = "olvashatok")", R"(key = "")")
                                  << QStringList{QStringLiteral(
                                         "l.toml:11:3: warning: item 1 of exercise 1 has an empty key")};
    QTest::newRow("a range larger than the list")
        << withReplaced("kind = \"forms\"", "kind = \"forms\"\nstandard = 5")
        << QStringList{QStringLiteral(
               "l.toml:8:12: warning: exercise 1 takes 5 items in its usual run but has 1: it takes all 1")};
    // The second item has no start field and the first one has, yet they count as the same: prompt
    // and key agree.
    QTest::newRow("a duplicate item")
        << withReplaced(R"(start = "olvas" },)",
                        R"(start = "olvas" }, { prompt = "olvasok", key = "olvashatok" },)")
        << QStringList{QStringLiteral("l.toml:11:64: warning: item 2 of exercise 1 is the same as item 1")};
    // Keys belong to the persons by position. Mari is first and én second, so the empty second key
    // is reported for én.
    QTest::newRow("a gap without a key for every person")
        << withReplaced(R"(keys = ["olvas", "olvasok"])", R"(keys = ["olvas", ""])")
        << QStringList{QStringLiteral("l.toml:21:11: warning: gap 1 of exercise 2 has an empty key for én")};
    // Putting te in front shifts the keys: te gets "olvas", Mari "olvasok", and én is left without
    // one and falls back to the first key, "olvas".
    QTest::newRow("a gap with keys for some persons only")
        << withReplaced(R"(persons = [)", R"(persons = [{ name = "te", person = "2sg" },)")
        << QStringList{QStringLiteral("l.toml:21:11: warning: gap 1 of exercise 2 has no key for én: the "
                                      "first key is taken for them")};
    // A single key is the accepted way to give one form to all persons, so the list of warnings is
    // empty here, although two keys for three persons draw one.
    QTest::newRow("one key for every person")
        << withReplaced(R"(keys = ["olvas", "olvasok"])", R"(keys = ["olvasni"])") << QStringList();
}

// The errors are compared before the lesson is tested, so that a failure prints them. The whole
// list of warnings must match in number and order, so an additional warning fails a row as well.
void TestLesson::warnings() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, warnings);
    const Reading reading = read(file);
    QCOMPARE(reading.errors, QList<Problem>());
    QVERIFY(reading.lesson);
    QStringList said;
    for (const Problem& problem : reading.warnings)
        said << problem.text(QStringLiteral("l.toml"));
    QCOMPARE(said, warnings);
}

void TestLesson::onlyRegularFilesAreRead() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Opening a pipe for reading normally blocks until a writer comes, and none does here. A
    // reader that opened the path before looking at its type would hang the test instead of
    // failing it.
    const QString fifo = dir.filePath(QStringLiteral("fifo.toml"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A link that points to itself: following it never reaches a file, and the system reports too
    // many levels of links.
    const QString loop = dir.filePath(QStringLiteral("loop.toml"));
    QVERIFY(QFile::link(loop, loop));
    const QString dangling = dir.filePath(QStringLiteral("dangling.toml"));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), dangling));
    const QString large = dir.filePath(QStringLiteral("large.toml"));
    {
        QFile file(large);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Resizing sets the length without writing a mebibyte of data. One byte above the limit is
        // enough to be refused.
        QVERIFY(file.resize(MaxFileSize + 1));
    }
    const QString good = dir.filePath(QStringLiteral("good.toml"));
    {
        // The inner block destroys the QFile, which flushes and closes it, before readFile opens
        // the same path further down.
        QFile file(good);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(SmallLesson), qint64(qstrlen(SmallLesson)));
    }
    const QString linked = dir.filePath(QStringLiteral("linked.toml"));
    QVERIFY(QFile::link(good, linked));

    const QList<std::pair<QString, QString>> refused{
        {dir.path(), QStringLiteral("this is a folder, not a lesson file")},
        {fifo, QStringLiteral("this is no regular file (a device, a pipe or a socket), not a lesson file")},
        {QStringLiteral("/dev/zero"),
         QStringLiteral("this is no regular file (a device, a pipe or a socket), not a lesson file")},
        {loop, QStringLiteral("the file is a link that leads to no file (or round in a loop)")},
        {dangling, QStringLiteral("the file is a link that leads to no file (or round in a loop)")},
        {dir.filePath(QStringLiteral("missing.toml")), QStringLiteral("there is no such file")},
        {large, QStringLiteral("the file is larger than 1024 KiB; a lesson file is at most that")},
    };
    // The paths are tried in turn and each must give exactly one error, with no follow-up from an
    // attempt to parse. /dev/zero has no end, so it too must be turned away by its type and not by
    // reading it.
    for (const auto& [path, message] : refused) {
        const Reading reading = readFile(path);
        QVERIFY2(!reading.lesson, qPrintable(path));
        QCOMPARE(reading.errors.size(), 1);
        QCOMPARE(reading.errors.first().message, message);
    }
    // A link to a lesson file is read as the file.
    QVERIFY(readFile(good).lesson);
    QVERIFY(readFile(linked).lesson);
}

void TestLesson::wordsCheckedWithTheDictionary() {
    // Without the dictionary, load returns null and the test is skipped, not failed, so the suite
    // still runs on a machine that lacks it.
    const std::unique_ptr<Morphology::Analyser> analyser =
        Morphology::Analyser::load(Morphology::Analyser::dictionaryDirectory());
    if (!analyser)
        QSKIP("The Hungarian dictionary (hunspell-hu) is not installed");
    // Lesson 10 has no word the dictionary does not know, and no form of another person.
    QCOMPARE(checkWords(builtIn(), *analyser), QList<Problem>());

    QByteArray bytes(SmallLesson);
    bytes.replace(R"(key = "olvashatok")", R"(key = "olvashatsz")");      // a form of te for olvasok
    bytes.replace(R"(["olvas", "olvasok"])", R"(["olvas", "olvaszok"])"); // no word
    const Reading reading = read(bytes);
    QVERIFY(reading.lesson);
    QStringList said;
    // The warnings point at the item (11:3) and at the gap (21:11), not at the key inside them.
    // The first key of the gap, "olvas" for Mari, is right and must draw no warning.
    for (const Problem& problem : checkWords(*reading.lesson, *analyser))
        said << problem.text(QStringLiteral("l.toml"));
    QCOMPARE(
        said,
        (QStringList{
            QStringLiteral("l.toml:11:3: warning: the key of item 1 of exercise 1 reads as the second person "
                           "singular, but its item asks for the first person singular"),
            QStringLiteral("l.toml:21:11: warning: the key of gap 1 of exercise 2 for én: the Hungarian "
                           "dictionary does not know 'olvaszok'"),
        }));
}

// A seeded loop of mutations of lesson 10's file (bytes flipped, dropped, doubled, cut,
// lines repeated): every one is read to a lesson or to errors with positions, never a
// crash; under the sanitizers (make check) never a fault of memory.
void TestLesson::mutatedFilesNeverCrash() {
    const QByteArray original = builtInBytes();
    QVERIFY(!original.isEmpty());
    // The fixed seed makes the sequence of files the same on each run, so a failure can be
    // repeated. A larger run count starts with the same 3000 files and goes on from there.
    QRandomGenerator random(20270103);
    // MONDO_FUZZ_RUNS sets another count for a longer search by hand.
    const int runs =
        qEnvironmentVariableIsSet("MONDO_FUZZ_RUNS") ? qEnvironmentVariableIntValue("MONDO_FUZZ_RUNS") : 3000;
    int refused = 0;
    for (int run = 0; run < runs; ++run) {
        QByteArray bytes = original;
        const int edits = 1 + int(random.bounded(8));
        // A cut at position 0 empties the file, and an empty array has no position to edit, so the
        // remaining edits are dropped and the empty file itself is read.
        for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
            const qsizetype at = qsizetype(random.bounded(quint32(bytes.size())));
            switch (random.bounded(6)) {
            case 0:
                bytes[at] = char(random.bounded(256));
                break;
            case 1:
                bytes.remove(at, 1 + qsizetype(random.bounded(40)));
                break;
            case 2:
                // Copies up to 60 bytes from one random place to another; mid stops at the end of
                // the array. It returns a copy made before the insertion, so source and target may
                // overlap.
                bytes.insert(at, bytes.mid(qsizetype(random.bounded(quint32(bytes.size()))), 60));
                break;
            case 3:
                bytes.truncate(at);
                break;
            case 4:
                bytes.insert(at, "[{\"\\u0000\"]}=\n"[random.bounded(13)]);
                break;
            default: {
                // Takes the line around the position, from the newline before it up to the one
                // after it. With "a\nb\nc\n" and position 2, line is 1 and end is 3, so "\nb" is
                // inserted at 3 and b stands twice. The first line has no newline before it, and a
                // position on a newline makes both indexes equal; in these cases nothing is
                // changed.
                const qsizetype line = bytes.lastIndexOf('\n', at);
                const qsizetype end = bytes.indexOf('\n', at);
                if (line >= 0 && end > line)
                    bytes.insert(end, bytes.mid(line, end - line).repeated(1 + int(random.bounded(50))));
            }
            }
        }
        const Reading reading = read(bytes);
        // Exactly one of the two must hold: a lesson without errors, or errors without a lesson.
        // Both together, or neither, fails.
        QVERIFY(reading.lesson.has_value() != !reading.errors.isEmpty());
        for (const Problem& problem : reading.errors)
            QVERIFY(!problem.message.isEmpty());
        refused += reading.lesson ? 0 : 1;
    }
    qInfo("%d mutated lesson files read, %d refused with an error", runs, refused);
    // If no file was refused, the mutations did not reach the error paths and the loop proved
    // little. A count of 0 is exempt, since nothing was read then.
    QVERIFY(runs == 0 || refused > 0);
}

// The guiless main creates a QCoreApplication, so this test needs no display.
QTEST_GUILESS_MAIN(TestLesson)
#include "test_lesson.moc"
