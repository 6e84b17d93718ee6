// The most an answer box takes from the learner: a paste is cut to it with a beep, a key
// typed at it beeps and adds nothing, and below it nothing beeps; the program's own texts
// (a transcript) are not held to it.

#include <controls/textbox.h>
#include <support/testsupport.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

class TestTextBox : public QObject {
    Q_OBJECT

private slots:
    void init() { TestSupport::resetBeeps(); }

    // `before` in the box, the characters from `selectFrom` to its end selected, `pasted`
    // pasted (Ctrl+V) over them.
    void paste_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selectFrom");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("beeps");
        const QString max(TextBox::MaxTyped, u'a');
        QTest::newRow("an answer") << "" << 0 << "Ihatok"
                                   << "Ihatok" << 0;
        QTest::newRow("up to the most") << "" << 0 << max << max << 0;
        QTest::newRow("a mebibyte") << "" << 0 << QString(1 << 20, u'b') << QString(TextBox::MaxTyped, u'b')
                                    << 1;
        QTest::newRow("after text already there")
            << "Ihatok" << 6 << QString(2000, u'c') << "Ihatok" + QString(TextBox::MaxTyped - 6, u'c') << 1;
        QTest::newRow("over a selection, which makes room") << max << 0 << "Ihatok"
                                                            << "Ihatok" << 0;
        QTest::newRow("into a full box") << max << int(TextBox::MaxTyped) << "x" << max << 1;
        // A character outside the BMP is two code units: it is left out whole, not halved.
        QTest::newRow("a surrogate pair at the cut")
            << QString(TextBox::MaxTyped - 1, u'a') << int(TextBox::MaxTyped - 1)
            << QStringLiteral("\U0001F600") << QString(TextBox::MaxTyped - 1, u'a') << 1;
    }
    void paste() {
        QFETCH(QString, before);
        QFETCH(int, selectFrom);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(int, beeps);
        TextBox box;
        box.setSingleLine(true);
        box.setText(before);
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(selectFrom);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        QApplication::clipboard()->setText(pasted);
        QCOMPARE(QApplication::clipboard()->text().size(), pasted.size());
        box.show();
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.text(), after);
        QCOMPARE(TestSupport::beeps(), beeps);
    }

    // Typing: at the most a key beeps and adds nothing; a key that replaces a selection,
    // or one below the most, does not beep.
    void typing() {
        TextBox box;
        box.show();
        box.setText(QString(TextBox::MaxTyped - 1, u'a'));
        box.moveCaretToEnd();
        QTest::keyClicks(&box, "bc");
        QCOMPARE(box.text(), QString(TextBox::MaxTyped - 1, u'a') + u'b');
        QCOMPARE(TestSupport::beeps(), 1);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClicks(&box, "d");
        QCOMPARE(box.text(), QString(TextBox::MaxTyped - 2, u'a') + u'd');
        QCOMPARE(TestSupport::beeps(), 1);
    }

    // The program's own text is not cut: a transcript grows past the most.
    void programTextIsNotHeld() {
        TextBox box;
        box.setLocked(true);
        box.setText(QString(TextBox::MaxTyped, u'a'));
        box.append(QStringLiteral("\nIhatok"));
        QCOMPARE(box.text().size(), TextBox::MaxTyped + 7);
        QCOMPARE(TestSupport::beeps(), 0);
    }
};

MONDO_TEST_MAIN(TestTextBox)
#include "test_textbox.moc"
