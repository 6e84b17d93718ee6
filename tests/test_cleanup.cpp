// The clean-up rules: the plain text functions and the in-place procedures on an answer
// box, with their beep and warnings.

#include "app/shared/cleanup.h"
#include "app/shared/module1.h"
#include "app/shared/textbox.h"
#include "tests/support/testsupport.h"

#include <QTest>

namespace {

// What the rules of `rules` ("S" SingleSpaces, "C" CapitalFirst, "F" FullStop, in the
// order given) make of a text through the plain functions; the warnings in order.
std::pair<QString, QStringList> applyPlain(const QString& rules, QString text) {
    // Each rule works on the result of the one before, so the order of the letters matters. With
    // "SCF", "nem mehetsz  el" becomes "nem mehetsz el", then "Nem mehetsz el" with the capital
    // warning, then "Nem mehetsz el." with the full stop warning.
    QStringList warnings;
    for (const QChar rule : rules) {
        if (rule == u'S') {
            // This rule returns just a text: shrinking blanks is silent and can add nothing to the
            // warnings.
            text = Module1::singleSpaces(text);
        } else {
            // Any letter other than S and C runs the full stop rule, here and in applyInPlace, so
            // both routes read a row the same way.
            const Module1::Corrected corrected =
                rule == u'C' ? Module1::capitalFirst(text) : Module1::fullStop(text);
            text = corrected.text;
            // The plain function only flags that a warning is due. The message is looked up here,
            // so the list can be compared directly with the texts of the boxes shown on the other
            // route.
            if (corrected.warning)
                warnings << (rule == u'C' ? Module1::MsgCapital : Module1::MsgFullStop);
        }
    }
    return {text, warnings};
}

// The capitalised procedures change the box itself and return nothing to check; their warnings
// appear as modal message boxes. A MessageBoxes object must therefore exist during the call to
// answer and record them.
void applyInPlace(const QString& rules, TextBox& box) {
    for (const QChar rule : rules) {
        if (rule == u'S')
            Module1::SingleSpaces(box);
        else if (rule == u'C')
            Module1::CapitalFirst(box);
        else
            Module1::FullStop(box);
    }
}

} // namespace

// The main table drives the plain functions and the in-place procedures with the same rows, so the
// two cannot drift apart unnoticed. The other tests cover what a final text cannot show: when a
// warning appears, whether the one-pass rule equals the simple one, and whether an unchanged box
// is left unwritten.
class TestCleanup : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and before every row of a table, so no row sees
    // the messages or beeps of the one before.
    void init() {
        Module1::resetState();
        Module1::SetMessages();
        // The suffix is appended, so the title has to be set afresh just before. Otherwise the
        // second row would carry the suffix twice and the title check in rules() would fail.
        Module1::MsgTitle += " --- 10. lecke";
        // The beep counter belongs to the whole application, and the tests compare exact counts.
        TestSupport::resetBeeps();
    }

    // Each row name starts with the letters of its rules. Rows for a single rule pin down what it
    // leaves undone, and the combined rows at the end show the rules making up for each other.
    void rules_data() {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cleaned");
        // Markers stand in for the real messages because QtTest builds the table before init() has
        // run for its rows; rules() translates them once the messages are set.
        QTest::addColumn<QStringList>("warnings"); // "capital" / "fullstop", in order

        const QStringList none;
        const QStringList capital{"capital"};
        const QStringList fullstop{"fullstop"};
        const QStringList both{"capital", "fullstop"};

        QTest::newRow("S: four blanks between words shrink to one") << "S"
                                                                    << "Nem    ihatsz."
                                                                    << "Nem ihatsz." << none;
        // This rule never trims. Blanks at the edges are left to the other two rules, which trim
        // them.
        QTest::newRow("S: two blanks at the start keep one, no trim") << "S"
                                                                      << "  Ihatsz."
                                                                      << " Ihatsz." << none;
        QTest::newRow("S: a run at the end keeps one") << "S"
                                                       << "Ihatsz.   "
                                                       << "Ihatsz. " << none;
        QTest::newRow("S: every run of a text shrinks") << "S"
                                                        << "a  b   c    d"
                                                        << "a b c d" << none;
        // Only the blank character counts. The single blank before the tab is not part of a pair
        // and stays, while the two after the tab and the two after the line break each shrink to
        // one.
        QTest::newRow("S: tabs and line breaks are not blanks") << "S"
                                                                << "a \t  b\n  c"
                                                                << "a \t b\n c" << none;
        QTest::newRow("S: no two blanks in a row, unchanged") << "S"
                                                              << " Nem ihatsz. "
                                                              << " Nem ihatsz. " << none;
        // Taking out one blank at a time would copy the shrinking text 999,999 times, so this row
        // also needs the rule to work in a single pass.
        QTest::newRow("S: a million blanks become one") << "S" << QString(1000000, u' ') << " " << none;

        // The capital rule warns only when it really changes a letter; trimming alone is silent.
        QTest::newRow("C: lower-case sentence raised with a warning") << "C"
                                                                      << "elmehetsz."
                                                                      << "Elmehetsz." << capital;
        QTest::newRow("C: á becomes Á") << "C"
                                        << "ágyba mehetsz."
                                        << "Ágyba mehetsz." << capital;
        QTest::newRow("C: í becomes Í") << "C"
                                        << "írhatsz."
                                        << "Írhatsz." << capital;
        QTest::newRow("C: ő becomes Ő") << "C"
                                        << "ősszel."
                                        << "Ősszel." << capital;
        QTest::newRow("C: ű becomes Ű") << "C"
                                        << "űrhajó."
                                        << "Űrhajó." << capital;
        QTest::newRow("C: ö becomes Ö") << "C"
                                        << "önnek"
                                        << "Önnek" << capital;
        // The trim has to come first, or the first character would be a blank and the small n
        // would go unnoticed.
        QTest::newRow("C: blanks before a small letter trimmed, then raised") << "C"
                                                                              << "   neki  "
                                                                              << "Neki" << capital;
        // In a QString this letter takes two code units, D801 DC28, and its capital is D801 DC00.
        // Raising the first unit alone would change nothing.
        QTest::newRow("C: a letter outside the basic plane is raised whole") << "C"
                                                                             << "\U00010428ihatsz"
                                                                             << "\U00010400ihatsz" << capital;
        QTest::newRow("C: a digit first is left alone") << "C"
                                                        << "3 alma."
                                                        << "3 alma." << none;
        QTest::newRow("C: punctuation first is left alone") << "C"
                                                            << "...és"
                                                            << "...és" << none;
        QTest::newRow("C: correct sentence comes back trimmed, no warning") << "C"
                                                                            << "  Ihatsz.  "
                                                                            << "Ihatsz." << none;
        QTest::newRow("C: only the first letter changes") << "C"
                                                          << "nEM IHATSZ."
                                                          << "NEM IHATSZ." << capital;
        // Only blanks are trimmed. QString::trimmed() would remove the tab as well, and the i
        // would then be raised.
        QTest::newRow("C: a tab first is not trimmed and not a letter") << "C"
                                                                        << "\tihatsz."
                                                                        << "\tihatsz." << none;
        // There is no first character to look at, so the rule has to cope with an empty text, here
        // and after trimming in the next row.
        QTest::newRow("C: empty stays empty") << "C"
                                              << ""
                                              << "" << none;
        QTest::newRow("C: only blanks become empty") << "C"
                                                     << "     "
                                                     << "" << none;

        // The full stop rule warns only when it has to add a mark. Removing a blank in front of an
        // existing one is silent.
        QTest::newRow("F: blank before the full stop removed silently") << "F"
                                                                        << "Ihatsz ."
                                                                        << "Ihatsz." << none;
        QTest::newRow("F: blank before ? removed silently") << "F"
                                                            << "Ihatok ?"
                                                            << "Ihatok?" << none;
        QTest::newRow("F: blank before ! removed silently") << "F"
                                                            << "Igen !"
                                                            << "Igen!" << none;
        QTest::newRow("F: ? at the end accepted") << "F"
                                                  << "Ihatok?"
                                                  << "Ihatok?" << none;
        QTest::newRow("F: ! at the end accepted") << "F"
                                                  << "Igen!"
                                                  << "Igen!" << none;
        QTest::newRow("F: no closing mark, warning and full stop") << "F"
                                                                   << "Ihatsz"
                                                                   << "Ihatsz." << fullstop;
        // Only ".", "?" and "!" close a sentence. Other punctuation is neither replaced nor
        // removed.
        QTest::newRow("F: a comma stays before the added full stop") << "F"
                                                                     << "Ihatsz,"
                                                                     << "Ihatsz,." << fullstop;
        // On its own the rule takes away exactly one blank. It relies on the single-spaces rule
        // having run before it, as the first SF row shows.
        QTest::newRow("F: two blanks before the full stop, one removed") << "F"
                                                                         << "Ihatsz  ."
                                                                         << "Ihatsz ." << none;
        QTest::newRow("F: surrounding blanks trimmed") << "F"
                                                       << "  Ihatsz.  "
                                                       << "Ihatsz." << none;
        // The line break survives the trim and is the last character, so the full stop before it
        // does not count and another is added behind it.
        QTest::newRow("F: a final line break is no closing mark") << "F"
                                                                  << "Ihatsz.\n"
                                                                  << "Ihatsz.\n." << fullstop;
        QTest::newRow("F: empty text gets the full stop") << "F"
                                                          << ""
                                                          << "." << fullstop;
        QTest::newRow("F: only blanks leave a full stop") << "F"
                                                          << "    "
                                                          << "." << fullstop;
        // Trimming already leaves just the mark, and there is then no character before it to
        // examine.
        QTest::newRow("F: a lone blank and full stop") << "F"
                                                       << " ."
                                                       << "." << none;

        // The first rule shrinks the two blanks to one, and the second removes that one.
        QTest::newRow("SF: two blanks before the full stop, none left") << "SF"
                                                                        << "Ihatsz  ."
                                                                        << "Ihatsz." << none;
        QTest::newRow("SCF: Nem mehetsz el. typed small, no stop, two blanks") << "SCF"
                                                                               << "nem mehetsz  el"
                                                                               << "Nem mehetsz el." << both;
        QTest::newRow("SCF: a correct answer passes untouched") << "SCF"
                                                                << "Elmehetsz."
                                                                << "Elmehetsz." << none;
        // Step by step: " kimehettek . ", then "Kimehettek ." with the capital warning, then
        // "Kimehettek.". The mark was there all along, so no second warning comes.
        QTest::newRow("SCF: ragged blanks everywhere") << "SCF"
                                                       << "   kimehettek   .  "
                                                       << "Kimehettek." << capital;
        // The run shrinks to one blank, the capital rule trims that to an empty text without a
        // warning, and the full stop rule adds its mark with one.
        QTest::newRow("SCF: a million blanks") << "SCF" << QString(1000000, u' ') << "." << fullstop;
        QTest::newRow("SCF: a word inside a million blanks")
            << "SCF" << QString(500000, u' ') + "ihatsz" + QString(500000, u' ') << "Ihatsz." << both;
    }

    void rules() {
        QFETCH(QString, rules);
        QFETCH(QString, typed);
        QFETCH(QString, cleaned);
        QFETCH(QStringList, warnings);
        QStringList expectedTexts;
        // The messages are read now, after init() has set them, so a change of their wording does
        // not touch the table.
        for (const QString& warning : warnings)
            expectedTexts << (warning == "capital" ? Module1::MsgCapital : Module1::MsgFullStop);

        // The text logic alone.
        const auto [plainText, plainWarnings] = applyPlain(rules, typed);
        QCOMPARE(plainText, cleaned);
        QCOMPARE(plainWarnings, expectedTexts);

        // The same rules in place on an answer box, with the learner closing each box.
        TextBox box;
        box.setText(typed);
        // It must be in place before the rules run, since each warning waits to be answered.
        TestSupport::MessageBoxes boxes;
        applyInPlace(rules, box);
        QCOMPARE(box.text(), cleaned);
        // Equal lists mean that the same boxes came in the same order, with none missing and none
        // extra.
        QCOMPARE(boxes.texts(), expectedTexts);
        for (const TestSupport::ShownBox& shown : boxes.shown) {
            QCOMPARE(shown.icon, QMessageBox::Warning);
            // The two leading blanks belong to the title, and the ending is the one init()
            // appended.
            QCOMPARE(shown.title, QString("  Mondó! --- 10. lecke"));
        }
        // Only the capital warning comes with a beep.
        QCOMPARE(TestSupport::beeps(), int(warnings.count("capital")));
    }

    void warningsComeInTheirPlace() {
        // CapitalFirst writes the capital back and beeps before its warning appears;
        // FullStop warns while the box still holds what the learner typed.
        TextBox box;
        box.setText("nem mehetsz  el ");
        QStringList seen;
        TestSupport::MessageBoxes boxes;
        // The handler runs while the message is still on screen, before OK is pressed, so it
        // catches the state of the answer box at that very moment.
        boxes.whenShown = [&](QMessageBox*) {
            seen << QString("%1 beep(s), box \"%2\"").arg(TestSupport::beeps()).arg(box.text());
        };
        Module1::SingleSpaces(box);
        Module1::CapitalFirst(box);
        Module1::FullStop(box);
        // The first entry already has the capital and the beep. The second still lacks the final
        // full stop, and its count stays at one because the full stop warning makes no beep.
        QCOMPARE(seen,
                 QStringList({"1 beep(s), box \"Nem mehetsz el\"", "1 beep(s), box \"Nem mehetsz el\""}));
        QCOMPARE(box.text(), QString("Nem mehetsz el."));
    }

    void singleSpacesMatchesRepeatedRemoval() {
        // The one-pass rule gives what searching again from the start after each removal
        // of the first blank of a pair gives, for every short text of blanks, letters and
        // tabs.
        auto repeatedRemoval = [](QString text) {
            // Dropping the first blank of the pair and searching again from the start handles
            // longer runs too: three blanks become two, then one. It is slow but plainly right,
            // which suits a yardstick for short texts.
            for (qsizetype at = text.indexOf("  "); at >= 0; at = text.indexOf("  "))
                text = text.left(at) + text.mid(at + 1);
            return text;
        };
        // One blank, one ordinary letter and one kind of white space that must not be treated as a
        // blank.
        const QString alphabet(" a\t");
        // Lengths 0 to 8 over three characters make 9,841 texts in all, 6,561 of them of length 8.
        for (int length = 0; length <= 8; ++length) {
            // Ends as 3 to the power of `length`. For length 0 it stays 1, so the empty text is
            // tested too.
            int combinations = 1;
            for (int i = 0; i < length; ++i)
                combinations *= int(alphabet.size());
            for (int n = 0; n < combinations; ++n) {
                QString text;
                // The digits of `n` in base 3, lowest first, choose the characters, so each number
                // gives a different text. For length 3 and n = 5 the digits are 2, 1, 0: a tab, an
                // a and a blank.
                for (int i = 0, rest = n; i < length; ++i, rest /= int(alphabet.size()))
                    text.append(alphabet.at(rest % alphabet.size()));
                QCOMPARE(Module1::singleSpaces(text), repeatedRemoval(text));
            }
        }
    }

    void singleSpacesLeavesACleanBoxAlone() {
        // A box without two blanks in a row is not rewritten: the caret stays put.
        TextBox box;
        box.setText("Nem ihatsz.");
        // textCursor() returns a copy; moving it has no effect on the box until setTextCursor()
        // hands it back.
        QTextCursor cursor = box.textCursor();
        // Just after "Nem", in the middle of the text, where a caret would not stay if the whole
        // text were set again.
        cursor.setPosition(3);
        box.setTextCursor(cursor);
        Module1::SingleSpaces(box);
        QCOMPARE(box.textCursor().position(), 3);
    }
};

// Expands to main(), so it may appear once per program. The application object is made before the
// test object, as the text boxes need it.
MONDO_TEST_MAIN(TestCleanup)
#include "test_cleanup.moc"
