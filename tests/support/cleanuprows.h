/*
 * Supplies the shared data of a Qt data-driven test: it declares four columns, then adds one named
 * row for each case, and checks nothing itself. It has to be called from a test's data function,
 * where Qt has a current table to fill; the test then fetches the values by column name. The rows
 * go from each rule alone to the rules in sequence, so a failing combined row can be compared with
 * the single-rule rows above it. Warnings are part of the expected result, so a silent correction
 * and an announced one are different outcomes.
 */
#pragma once

// The table of the clean-up rules: which rules run in which order on a typed text, what
// the text becomes and which warnings come, in order. The plain functions and the
// in-place procedures on an answer box are checked against the same rows.

#include <QString>
#include <QStringList>
#include <QTest>

namespace TestSupport {

// Columns "rules" ("S" SingleSpaces, "C" CapitalFirst, "F" FullStop, in the order
// given), "typed", "cleaned" and "warnings" ("capital" / "fullstop", in order).
inline void addCleanupRows() {
    // The columns must exist before the first row, and each row streams its values in this same
    // order. QFETCH needs the same names and types; a plain string literal streamed into a row is
    // stored as a QString, so it fits the first three columns.
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cleaned");
    QTest::addColumn<QStringList>("warnings"); // "capital" / "fullstop", in order

    // An empty list means that the rules must run without a warning. In the list of two, the
    // capital comes first because C runs before F in the rows that use it.
    const QStringList none;
    const QStringList capital{"capital"};
    const QStringList fullstop{"fullstop"};
    const QStringList both{"capital", "fullstop"};

    QTest::newRow("S: four blanks between words shrink to one") << "S"
                                                                << "Nem    ihatsz."
                                                                << "Nem ihatsz." << none;
    QTest::newRow("S: two blanks at the start keep one, no trim") << "S"
                                                                  << "  Ihatsz."
                                                                  << " Ihatsz." << none;
    QTest::newRow("S: a run at the end keeps one") << "S"
                                                   << "Ihatsz.   "
                                                   << "Ihatsz. " << none;
    // Runs of two, three and four blanks each end as one. A single pass that turns pairs into one
    // blank would still leave two of the four.
    QTest::newRow("S: every run of a text shrinks") << "S"
                                                    << "a  b   c    d"
                                                    << "a b c d" << none;
    // Tabs and line breaks stay and also separate runs: the one blank before the tab is kept and
    // the two after it become one. QString::simplified() would fail here.
    QTest::newRow("S: tabs and line breaks are not blanks") << "S"
                                                            << "a \t  b\n  c"
                                                            << "a \t b\n c" << none;
    QTest::newRow("S: no two blanks in a row, unchanged") << "S"
                                                          << " Nem ihatsz. "
                                                          << " Nem ihatsz. " << none;
    // The size makes the cost visible: removing one blank at a time and rescanning would take
    // about a million passes.
    QTest::newRow("S: a million blanks become one") << "S" << QString(1000000, u' ') << " " << none;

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
    // Trimming comes before the look at the first letter, so the n is found behind three blanks;
    // the two at the end go as well.
    QTest::newRow("C: blanks before a small letter trimmed, then raised") << "C"
                                                                          << "   neki  "
                                                                          << "Neki" << capital;
    // This letter takes two UTF-16 units in a QString. Raising only the first QChar would see half
    // a surrogate pair and change nothing.
    QTest::newRow("C: a letter outside the basic plane is raised whole") << "C"
                                                                         << "\U00010428ihatsz"
                                                                         << "\U00010400ihatsz" << capital;
    // The rule looks at the first character only and doesn't search on for a letter, so "alma"
    // stays small.
    QTest::newRow("C: a digit first is left alone") << "C"
                                                    << "3 alma."
                                                    << "3 alma." << none;
    QTest::newRow("C: punctuation first is left alone") << "C"
                                                        << "...és"
                                                        << "...és" << none;
    // Trimming alone is silent; the warning belongs to a raised letter.
    QTest::newRow("C: correct sentence comes back trimmed, no warning") << "C"
                                                                        << "  Ihatsz.  "
                                                                        << "Ihatsz." << none;
    QTest::newRow("C: only the first letter changes") << "C"
                                                      << "nEM IHATSZ."
                                                      << "NEM IHATSZ." << capital;
    // Only blanks are trimmed. QString::trimmed() would drop the tab too, and the i would then be
    // raised with a warning.
    QTest::newRow("C: a tab first is not trimmed and not a letter") << "C"
                                                                    << "\tihatsz."
                                                                    << "\tihatsz." << none;
    QTest::newRow("C: empty stays empty") << "C"
                                          << ""
                                          << "" << none;
    QTest::newRow("C: only blanks become empty") << "C"
                                                 << "     "
                                                 << "" << none;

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
    // A comma doesn't count as a closing mark, and it is not replaced: the full stop is added
    // behind it.
    QTest::newRow("F: a comma stays before the added full stop") << "F"
                                                                 << "Ihatsz,"
                                                                 << "Ihatsz,." << fullstop;
    // F alone takes away a single blank before the mark, so one of the two remains.
    QTest::newRow("F: two blanks before the full stop, one removed") << "F"
                                                                     << "Ihatsz  ."
                                                                     << "Ihatsz ." << none;
    QTest::newRow("F: surrounding blanks trimmed") << "F"
                                                   << "  Ihatsz.  "
                                                   << "Ihatsz." << none;
    // The line break survives the trimming and is the last character, so the full stop before it
    // doesn't count and a second one is added.
    QTest::newRow("F: a final line break is no closing mark") << "F"
                                                              << "Ihatsz.\n"
                                                              << "Ihatsz.\n." << fullstop;
    QTest::newRow("F: empty text gets the full stop") << "F"
                                                      << ""
                                                      << "." << fullstop;
    // Trimming leaves an empty text, which then gets the full stop and the warning like the row
    // above.
    QTest::newRow("F: only blanks leave a full stop") << "F"
                                                      << "    "
                                                      << "." << fullstop;
    QTest::newRow("F: a lone blank and full stop") << "F"
                                                   << " ."
                                                   << "." << none;

    // The order matters: S makes the two blanks one, and F removes that one. With F first, one
    // blank would be left.
    QTest::newRow("SF: two blanks before the full stop, none left") << "SF"
                                                                    << "Ihatsz  ."
                                                                    << "Ihatsz." << none;
    // S gives "nem mehetsz el", C raises the n and warns, then F adds the full stop and warns.
    QTest::newRow("SCF: Nem mehetsz el. typed small, no stop, two blanks") << "SCF"
                                                                           << "nem mehetsz  el"
                                                                           << "Nem mehetsz el." << both;
    QTest::newRow("SCF: a correct answer passes untouched") << "SCF"
                                                            << "Elmehetsz."
                                                            << "Elmehetsz." << none;
    // S leaves " kimehettek . ", C trims and raises it to "Kimehettek ." with a warning, and F
    // silently removes the blank before the full stop that is already there.
    QTest::newRow("SCF: ragged blanks everywhere") << "SCF"
                                                   << "   kimehettek   .  "
                                                   << "Kimehettek." << capital;
    // S leaves one blank, C trims it to nothing without a warning, and F turns the empty text into
    // a full stop.
    QTest::newRow("SCF: a million blanks") << "SCF" << QString(1000000, u' ') << "." << fullstop;
    QTest::newRow("SCF: a word inside a million blanks")
        << "SCF" << QString(500000, u' ') + "ihatsz" + QString(500000, u' ') << "Ihatsz." << both;
}

} // namespace TestSupport
