// The session and the pieces of the drill library every window shares: the message
// texts, the keyboard map, the key legend and the random draw among open slots.

#include <drill/keyboard.h>
#include <drill/messages.h>
#include <drill/random.h>
#include <drill/session.h>

#include <QTest>

// Checks the shared drill pieces against literal expected values. The tests that need session
// state reach one member session through session(), and init() replaces it before each test
// function and data row, so no test relies on what an earlier one left. The keyboard test is fed
// by a table of typed and inserted characters, while the draw tests control the session's random
// source, by a seed or by a constant, to make their results repeatable.
class TestSession : public QObject {
    Q_OBJECT

private slots:
    void init() { m_session = Drill::Session(); }

    // The message texts stay empty until SetMessages() is called; constructing a session does not
    // fill them.
    void startValues() {
        QCOMPARE(session().ExerciseNo, 0);
        QCOMPARE(session().AboutSeen, 0);
        QVERIFY(session().MsgTitle.isEmpty());
        QVERIFY(session().MsgWrong.isEmpty());
        QCOMPARE(Drill::NewLine, QString("\r\n"));
    }

    // Starts from leftover texts, including a title with a lesson suffix, to show that
    // SetMessages() assigns whole texts and does not append.
    void setMessagesOverwrites() {
        session().MsgTitle = "something else --- 10. lecke";
        session().MsgWrong = "It's wrong.";
        session().SetMessages();
        QCOMPARE(session().MsgWrong,
                 QString("Sorry, it's wrong. Try again. Pay attention to the spelling too."));
        QCOMPARE(session().MsgTitle, QString("  Mondó!"));
        QCOMPARE(session().MsgCapital, QString("Attention to capital letters!"));
        QCOMPARE(session().MsgFullStop,
                 QString("Don't forget to use a full stop at the end of the sentence."));
    }

    void hunKey_data() {
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<QChar>("inserted");
        // The eighteen mapped keys: unshifted small letters, shifted capitals.
        const QList<std::pair<char16_t, char16_t>> mapped{
            {u'\'', u'á'}, {u';', u'é'}, {u'`', u'í'}, {u'\\', u'ű'}, {u'[', u'ő'}, {u'-', u'ü'},
            {u'0', u'ö'},  {u']', u'ú'}, {u'=', u'ó'}, {u'"', u'Á'},  {u':', u'É'}, {u'~', u'Í'},
            {u'|', u'Ű'},  {u'{', u'Ő'}, {u'_', u'Ü'}, {u')', u'Ö'},  {u'}', u'Ú'}, {u'+', u'Ó'},
        };
        for (const auto& [typed, letter] : mapped)
            QTest::addRow("%c maps", char(typed)) << QChar(typed) << QChar(letter);
        // Everything else passes through.
        for (char16_t same : {u'(',  u'1',  u'9', u'.', u'?', u'!', u',', u'a', u'Z', u' ', u'\b',
                              u'\r', u'\t', u'á', u'ő', u'ű', u'/', u'<', u'>', u'*', u'&'})
            QTest::addRow("U+%04X passes", unsigned(same)) << QChar(same) << QChar(same);
    }

    // HunKey has two forms: one changes a QChar in place, the other returns a converted string.
    // Both must agree for each row.
    void hunKey() {
        QFETCH(QChar, typed);
        QFETCH(QChar, inserted);
        QChar key = typed;
        Drill::HunKey(key);
        QCOMPARE(key, inserted);
        QCOMPARE(Drill::HunKey(QString(typed)), QString(inserted));
    }

    // Only a single character is converted: one apostrophe becomes á, but two stay as they are.
    void hunKeyLeavesLongerTextAlone() {
        QCOMPARE(Drill::HunKey(QString("''")), QString("''"));
        QCOMPARE(Drill::HunKey(QString()), QString());
    }

    void keyLegend() {
        // The first entry has 8 characters, the other eight have 7, and eight separators take 3: 8
        // + 56 + 24 = 88.
        QCOMPARE(Drill::KeyLegend.size(), 88);
        QCOMPARE(
            Drill::KeyLegend,
            QString(
                "á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )"));
    }

    void drawOpenSlotIsUniformOverOpenSlots() {
        // Every open slot of the range is reachable and none other is ever drawn.
        const QList<bool> open{false, true, false, true, true, false};
        QList<int> seen(open.size(), 0);
        session().random.seed(7);
        for (int i = 0; i < 3000; ++i) {
            const int slot = Drill::drawOpenSlot(session().random, 0, 5, [&](int s) { return open.at(s); });
            // The range check must come before open.at(slot), which needs a valid index.
            QVERIFY(slot >= 0 && slot <= 5);
            QVERIFY(open.at(slot));
            ++seen[slot];
        }
        // Three open slots share 3000 draws, about 1000 each, so the bound of 800 leaves room for
        // chance.
        for (int slot : {1, 3, 4})
            QVERIFY2(seen.at(slot) > 800,
                     qPrintable(QString("slot %1 drawn %2 times").arg(slot).arg(seen[slot])));
    }

    void drawOpenSlotEdges() {
        // With no slot open the draw returns -1, so callers must test for it before using the
        // result as an index.
        QCOMPARE(Drill::drawOpenSlot(session().random, 0, 18, [](int) { return false; }), -1);
        // The extreme numbers of the source stay inside the range.
        session().random.replace([] { return 0.0; });
        QCOMPARE(Drill::drawOpenSlot(session().random, 3, 7, [](int) { return true; }), 3);
        // Both bounds are inclusive: a number just below 1 gives 7, not 8.
        session().random.replace([] { return 0.9999999999; });
        QCOMPARE(Drill::drawOpenSlot(session().random, 3, 7, [](int) { return true; }), 7);
        session().random.replace({});
    }

    void seedReplaysTheDraw() {
        auto run = [this] {
            // Seeding inside the lambda makes both calls start from the same state.
            session().random.seed(12345);
            QList<int> drawn;
            for (int i = 0; i < 20; ++i)
                drawn << Drill::drawOpenSlot(session().random, 0, 77, [](int) { return true; });
            return drawn;
        };
        QCOMPARE(run(), run());
    }

    void signsWordingReplacesOnlyTheWrongAnswer() {
        session().SetMessages();
        // The suffix is added before SetSignsMessage() so that its survival proves the title was
        // not rebuilt.
        session().MsgTitle += Drill::Messages::lessonSuffix(QStringLiteral("10. lecke"));
        session().SetSignsMessage();
        QCOMPARE(session().MsgWrong, QString("It's wrong. Try again. Pay attention to the spelling too."));
        QCOMPARE(session().MsgTitle, QString("  Mondó! --- 10. lecke"));
        QCOMPARE(session().MsgCapital, QString("Attention to capital letters!"));
        // A full SetMessages() brings back the "Sorry" wording.
        session().SetMessages();
        QCOMPARE(session().MsgWrong,
                 QString("Sorry, it's wrong. Try again. Pay attention to the spelling too."));
    }

    void twoSessionsShareNothing() {
        // Static storage behind the counters or texts would let these changes show up in the
        // member session.
        Drill::Session other;
        other.ExerciseNo = 3;
        other.SetMessages();
        QCOMPARE(session().ExerciseNo, 0);
        QVERIFY(session().MsgTitle.isEmpty());
    }

private:
    Drill::Session& session() { return m_session; }
    Drill::Session m_session;
};

QTEST_GUILESS_MAIN(TestSession)
#include "test_session.moc"
