// The clean-up rules as plain functions on strings: trimming, the collapse of blanks, the
// capital and the full stop, alone and in the order of the answer check.

#include <drill/cleanup.h>
#include <drill/messages.h>
#include <support/cleanuprows.h>

#include <QRandomGenerator>
#include <QTest>

namespace {

// What the rules of `rules` make of a text through the plain functions; the warnings
// in order.
std::pair<QString, QStringList> applyPlain(const QString& rules, QString text) {
    QStringList warnings;
    // Each rule works on what the one before it left, so the order of the letters in `rules`
    // matters. A letter other than S or C falls through to the full stop.
    for (const QChar rule : rules) {
        if (rule == u'S') {
            text = Drill::singleSpaces(text);
        } else {
            const Drill::Corrected corrected =
                rule == u'C' ? Drill::capitalFirst(text) : Drill::fullStop(text);
            text = corrected.text;
            // Only the presence of a warning is recorded, under a short name of its own, so the
            // rows do not depend on its wording.
            if (corrected.warning)
                warnings << (rule == u'C' ? QStringLiteral("capital") : QStringLiteral("fullstop"));
        }
    }
    return {text, warnings};
}

// The rule as first stated: replace the first pair of spaces by one space for as long
// as there is a pair.
QString collapseByRepeatedReplacement(QString text) {
    // The search starts again from the front each time and every pass shortens the text by one
    // character, so the loop ends: four blanks become three, two, then one.
    for (qsizetype at = text.indexOf(QStringLiteral("  ")); at >= 0; at = text.indexOf(QStringLiteral("  ")))
        text.replace(at, 2, QStringLiteral(" "));
    return text;
}

} // namespace

class TestCleanup : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before rules(), which then runs once per row. QFETCH looks columns up by
    // name, so the shared rows must supply rules, typed, cleaned and warnings with the types
    // fetched below.
    void rules_data() { TestSupport::addCleanupRows(); }

    void rules() {
        QFETCH(QString, rules);
        QFETCH(QString, typed);
        QFETCH(QString, cleaned);
        QFETCH(QStringList, warnings);
        const auto [plainText, plainWarnings] = applyPlain(rules, typed);
        QCOMPARE(plainText, cleaned);
        QCOMPARE(plainWarnings, warnings);
    }

    void singleSpacesMatchesRepeatedRemoval() {
        // The one-pass rule gives what searching again from the start after each removal
        // of the first blank of a pair gives, for every short text of blanks, letters and
        // tabs.
        auto repeatedRemoval = [](QString text) {
            // Keeping the text up to `at` and continuing from at + 1 drops exactly the first blank
            // of the pair.
            for (qsizetype at = text.indexOf("  "); at >= 0; at = text.indexOf("  "))
                text = text.left(at) + text.mid(at + 1);
            return text;
        };
        const QString alphabet(" a\t");
        // Three characters at lengths 0 to 8 give 1 + 3 + 9 + ... + 6561 = 9841 texts. Length 0
        // leaves combinations at 1, so the empty text is checked too.
        for (int length = 0; length <= 8; ++length) {
            int combinations = 1;
            for (int i = 0; i < length; ++i)
                combinations *= int(alphabet.size());
            for (int n = 0; n < combinations; ++n) {
                QString text;
                // The base-3 digits of n pick the characters, lowest digit first: length 3 and n =
                // 5 give the digits 2, 1, 0, which is a tab, an 'a' and a blank.
                for (int i = 0, rest = n; i < length; ++i, rest /= int(alphabet.size()))
                    text.append(alphabet.at(rest % alphabet.size()));
                QCOMPARE(Drill::singleSpaces(text), repeatedRemoval(text));
            }
        }
    }

    void singleSpacesInTheCloze_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("collapsed");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no blank") << "nincs"
                                  << "nincs";
        QTest::newRow("single blanks stay") << "a feje és"
                                            << "a feje és";
        QTest::newRow("two blanks inside") << "a  feje"
                                           << "a feje";
        QTest::newRow("four blanks inside") << "a    feje"
                                            << "a feje";
        QTest::newRow("three runs") << "nem   vagyok  jól   "
                                    << "nem vagyok jól ";
        QTest::newRow("run at the start stays one blank") << "   a feje"
                                                          << " a feje";
        QTest::newRow("run at the end stays one blank") << "a feje  "
                                                        << "a feje ";
        QTest::newRow("only blanks") << "     "
                                     << " ";
        QTest::newRow("tabs are no blanks") << "a\t\tb \t b"
                                            << "a\t\tb \t b";
        // The line break splits the blanks into two runs: the single one before it stays, and the
        // two after it become one.
        QTest::newRow("line break between blanks") << "a \n  b"
                                                   << "a \n b";
        QTest::newRow("no-break space is no blank")
            << QString("a\u00A0\u00A0 b") << QString("a\u00A0\u00A0 b");
        QTest::newRow("Hungarian letters") << "kettőtől  hatig"
                                           << "kettőtől hatig";
    }

    void singleSpacesInTheCloze() {
        QFETCH(QString, text);
        QFETCH(QString, collapsed);
        QCOMPARE(Drill::singleSpaces(text), collapsed);
        // Holding the reference to the same hand-written results gives the random comparison below
        // a checked yardstick.
        QCOMPARE(collapseByRepeatedReplacement(text), collapsed);
    }

    void collapseGivesTheSameAsRepeatedReplacement() {
        // The fixed seed produces the same texts on every run, so a failure can be repeated.
        QRandomGenerator random(20240605);
        // The blank is listed twice, so it is drawn two times in five and runs of blanks come up
        // often.
        const QString alphabet = QStringLiteral("  a\tő");
        for (int round = 0; round < 2000; ++round) {
            QString text;
            const int length = int(random.bounded(40));
            for (int i = 0; i < length; ++i)
                text.append(alphabet.at(int(random.bounded(alphabet.size()))));
            QCOMPARE(Drill::singleSpaces(text), collapseByRepeatedReplacement(text));
        }
    }

    void collapseMillionCharacters() {
        // A pasted gap of a million characters: runs of every length up to 999.
        QString text;
        QString expected;
        text.reserve(1'000'000);
        // The run length wraps from 999 to 1. A step adds at most 1000 characters and starts below
        // 999,000, so the text ends at 999,999 or less and the fill below has at least one blank
        // to add.
        for (int run = 1; text.size() < 1'000'000 - 1000; run = run % 999 + 1) {
            text += u'x' + QString(run, u' ');
            expected += QStringLiteral("x ");
        }
        // These blanks lengthen the last run, which still collapses to one, so `expected` needs
        // nothing more.
        text += QString(1'000'000 - text.size(), u' ');
        QCOMPARE(text.size(), 1'000'000);
        QString collapsed;
        QBENCHMARK_ONCE {
            collapsed = Drill::singleSpaces(text);
        }
        QCOMPARE(collapsed, expected);
    }

    void trimBlanks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("only blanks") << "   "
                                     << "";
        QTest::newRow("blanks around") << "  a feje  "
                                       << "a feje";
        QTest::newRow("inner blanks stay") << " a  feje "
                                           << "a  feje";
        // Here the rule differs from QString::trimmed(), which would also strip the tab, the line
        // break and the no-break space of these rows.
        QTest::newRow("tab is kept") << "\tmert "
                                     << "\tmert";
        QTest::newRow("line break is kept") << "mert\n"
                                            << "mert\n";
        QTest::newRow("no-break space is kept") << QString("mert\u00A0") << QString("mert\u00A0");
    }

    void trimBlanks() {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(Drill::trimBlanks(text), trimmed);
    }
};

// The guiless main creates a QCoreApplication, so these string tests run without a display.
QTEST_GUILESS_MAIN(TestCleanup)
#include "test_cleanup.moc"
