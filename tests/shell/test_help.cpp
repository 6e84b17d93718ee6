// Help > How to use in the main menu: the guide opens from the keyboard in a window above the
// main menu, holds the guide's text, is read by a screen reader as "How to use" and closes
// with Enter or Escape. The README's section "How to use" is the
// same text. F10 opens the first menu of every window that has one, whatever has the focus.

#include <shell/shell.h>
#include <support/testsupport.h>
#include <widgets/formwindow.h>
#include <widgets/howtouse.h>
#include <windows/alap.h>

#include <QAccessible>
#include <QFile>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace {

QString readmeSection() {
    QFile file(QStringLiteral(MONDO_SOURCE_DIR "/README.md"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString readme = QString::fromUtf8(file.readAll());
    const QString begin = QStringLiteral("<!-- how-to-use: the text of resources/how-to-use.md -->\n");
    const QString end = QStringLiteral("<!-- end of how-to-use -->");
    const qsizetype from = readme.indexOf(begin);
    const qsizetype to = readme.indexOf(end);
    if (from < 0 || to < from)
        return QString();
    return readme.mid(from + begin.size(), to - from - begin.size());
}

// The guide as plain text, as a screen reader gets it, with its lines joined.
QString plain(const QString& text) {
    return text.simplified();
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

    std::unique_ptr<Shell> shell;

    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QVERIFY(target);
        QTest::keyClick(target, key, modifiers);
    }

private slots:
    void init() {
        shell = std::make_unique<Shell>();
        shell->session().SetMessages();
        shell->alap()->open();
        TestSupport::settle();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(shell->alap()));
    }

    void cleanup() {
        shell.reset();
        TestSupport::settle();
    }

    // The guide the program shows is the README's section, word for word.
    void readmeHoldsTheGuide() {
        const QString guide = HowToUse::guide();
        QVERIFY(guide.contains(QLatin1String("Start")));
        QCOMPARE(readmeSection(), guide);
    }

    // Alt+H, then H: the guide, above the main menu and modal to it; its text is the guide's,
    // with the names of the controls it explains; Enter closes it.
    void howToUseFromTheKeyboard() {
        Alap* alap = shell->alap();
        auto* help = alap->findChild<QMenu*>(QStringLiteral("mnuHelp"));
        QVERIFY(help);
        const QList<QAction*> entries = help->actions();
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[0]->text(), QStringLiteral("&About..."));
        QCOMPARE(entries[1]->text(), QStringLiteral("&How to use"));
        QCOMPARE(entries[2]->text(), QStringLiteral("P&rogress…"));

        key(Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(help->isVisible());
        key(Qt::Key_H);
        HowToUse* window = nullptr;
        QTRY_VERIFY((window = alap->findChild<HowToUse*>()) && window->isVisible());
        QVERIFY(window->isModal());
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(window));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->text()));

        QTextDocument expected;
        expected.setMarkdown(HowToUse::guide());
        const QString shown = plain(window->text()->toPlainText());
        QCOMPARE(shown, plain(expected.toPlainText()));
        for (const char* words : {"Press Start first", "Plus (exercises 1, 2 and 3)", "Char shows",
                                  "Solution shows", "picture says who", "Explain mistakes", "F10"})
            QVERIFY2(shown.contains(QLatin1String(words)), words);

        // What a screen reader reads: a text named "How to use" whose text is the guide.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(window->text());
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("How to use"));
        QVERIFY(reader->textInterface());
        const QString read =
            plain(reader->textInterface()->text(0, reader->textInterface()->characterCount()));
        QCOMPARE(read, shown);
        QVERIFY(!window->windowTitle().isEmpty());

        // Read-only, with a caret that the arrow keys and Ctrl+End move, so that a reader
        // follows it by line; its parts are headings, which the menu's own names match.
        QTextBrowser* text = window->text();
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->textCursor().position(), 0);
        QCOMPARE(reader->textInterface()->cursorPosition(), 0);
        key(Qt::Key_Down);
        const int line2 = text->textCursor().position();
        QVERIFY2(line2 > 0, "Down does not move the caret");
        QCOMPARE(reader->textInterface()->cursorPosition(), line2);
        key(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(text->textCursor().position(), text->document()->characterCount() - 1);
        key(Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(text->textCursor().position(), 0);
        QStringList headings;
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
            if (block.blockFormat().headingLevel() > 0)
                headings << block.text();
        QCOMPARE(headings, QStringList({"The main menu", "The exercises", "In every exercise", "Options",
                                        "Mistakes", "Progress"}));
        QVERIFY(shown.contains(QLatin1String("OnTop keeps the window above")));
        QVERIFY(shown.contains(QStringLiteral("Progress… (the last entry of Options")));

        const QPointer<HowToUse> guard(window);
        key(Qt::Key_Return);
        QTRY_VERIFY(guard.isNull());
        // The main menu takes the keyboard again: nothing modal is left above it.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(alap->isVisible() && alap->isEnabled());
    }

    // The keys of the legend are set in the text's own font, bold, not in a fixed-pitch one
    // (DejaVu Sans Mono, Liberation Mono) whose zero, drawn with a mark inside, reads as Ø
    // beside ö; nothing of the guide is left in a fixed-pitch font.
    void keysInTheTextsFont() {
        HowToUse* window = HowToUse::openOver(shell->alap());
        QTextDocument* document = window->text()->document();
        const QFont text = document->defaultFont();
        const qsizetype zero = document->toPlainText().indexOf(QStringLiteral("0 ö"));
        QVERIFY(zero >= 0);
        QTextCursor cursor(document);
        cursor.setPosition(int(zero) + 1); // the format of the character before the cursor
        const QTextCharFormat key = cursor.charFormat();
        QCOMPARE(key.fontWeight(), int(QFont::Bold));
        QCOMPARE(QFontInfo(key.font().resolve(text)).family(), QFontInfo(text).family());
        QCOMPARE(QFontInfo(key.font().resolve(text)).pointSize(), QFontInfo(text).pointSize());
        int keys = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                QVERIFY2(!QFontInfo(format.font().resolve(text)).fixedPitch(),
                         qPrintable(it.fragment().text()));
                keys += format.fontWeight() == QFont::Bold ? 1 : 0;
            }
        QVERIFY(keys > 9);
        window->close();
    }

    void escapeClosesIt() {
        HowToUse* window = HowToUse::openOver(shell->alap());
        const QPointer<HowToUse> guard(window);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(window));
        key(Qt::Key_Escape);
        QTRY_VERIFY(guard.isNull());
    }

    void menuKey_data() {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QString>("menu");
        QTest::newRow("main menu") << 0 << QStringLiteral("mnuHelp");
        QTest::newRow("exercise 1") << 1 << QStringLiteral("mnuOptions");
        QTest::newRow("exercise 2") << 2 << QStringLiteral("mnuOptions");
        QTest::newRow("exercise 5") << 5 << QStringLiteral("mnuOptions");
    }

    // F10 opens the window's first menu from the control that has the focus, each time, also
    // where Alt+O is shared with Solution; Escape closes it again.
    void menuKey() {
        QFETCH(int, exercise);
        QFETCH(QString, menu);
        QWidget* window = shell->alap();
        if (exercise != 0) {
            key(Qt::Key(Qt::Key_0 + exercise), Qt::AltModifier);
            window = shell->exerciseWindow(exercise);
            QTRY_COMPARE(QApplication::activeWindow(), window);
            TestSupport::settle();
        }
        auto* expected = window->findChild<QMenu*>(menu);
        QVERIFY(expected);
        for (int press = 0; press < 3; ++press) {
            QWidget* focus = QApplication::focusWidget();
            key(Qt::Key_F10);
            QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(expected));
            key(Qt::Key_Escape);
            key(Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            // A window manager gives the activation back to the window; the offscreen platform
            // does not.
            TestSupport::reactivate(window);
            if (focus)
                focus->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), focus);
        }
    }
};

MONDO_TEST_MAIN(TestHelp)
#include "test_help.moc"
