// The platform layers every window builds on: the window lifetime, the On-Top toggle,
// Enter and the default button, the text box with the keyboard map, the 3-D panel.

#include <controls/controls.h>
#include <controls/fontpreload.h>
#include <controls/module1.h>
#include <controls/panel3d.h>
#include <controls/textbox.h>
#include <support/testsupport.h>
#include <widgets/formwindow.h>
#include <widgets/navigator.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QIcon>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace TestSupport;

namespace {

// A small window with an answer box, a default button and one other button.
class Sample : public FormWindow {
public:
    Sample() : FormWindow(QStringLiteral("sample"), QSize(4500, 3000)) {}

    int loads = 0;
    int nextClicks = 0;
    int otherClicks = 0;
    QStringList focusOrder;

protected:
    void createControls(QWidget* client) override {
        addOnTopMenu();
        auto* other = Controls::addButton(client, "Other", "&Other", Controls::twips(0, 0, 1200, 495), {});
        auto* box = Controls::addTextBox(client, "Text1", Controls::twips(0, 600, 3000, 495), {});
        box->setHunKeys(true);
        auto* next = Controls::addButton(client, "Next", "&Next", Controls::twips(0, 1200, 1200, 495), {});
        auto* label = Controls::addLabel(client, "Label1", "", Controls::twips(0, 1800, 3000, 375), {});
        label->hide();
        setDefaultButton(next);
        connect(next, &QPushButton::clicked, this, [this] { ++nextClicks; });
        connect(other, &QPushButton::clicked, this, [this] { ++otherClicks; });
        connect(box, &TextBox::gotFocus, this, [this] {
            focusOrder << QStringLiteral("gotFocus:") +
                              (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "");
        });
    }
    void formLoad() override {
        ++loads;
        mnuOntop_Click();
    }
};

} // namespace

// A test that needs a window makes its own Sample on the stack, so counters and options start
// fresh each time. The focus and the clipboard are shared by the whole program, so each test sets
// them itself before relying on them.
class TestPlatform : public QObject {
    Q_OBJECT

private slots:

    void controlsAreRebuiltOnEachOpening() {
        Sample window;
        window.open();
        QCOMPARE(window.loads, 1);
        auto* box = control<TextBox>(&window, "Text1");
        box->setPlainText("typed");
        // The checks follow straight after close, with no return to the event loop, so the
        // controls must be gone by then and not merely marked for later deletion.
        window.close();
        QVERIFY(!window.isVisible());
        QVERIFY(!window.isOpen());
        // Nothing of the closed window can be found any more.
        QVERIFY(!control(&window, "Text1"));
        QVERIFY(!window.findChild<QAction*>("mnuOntop"));
        window.open();
        QCOMPARE(window.loads, 2);
        QCOMPARE(control<TextBox>(&window, "Text1")->text(), QString());
        // Exactly one item: the second opening must not add its menu beside the one of the first.
        QCOMPARE(window.findChildren<QAction*>("mnuOntop").size(), 1);
        // Opening an open window only brings it to the front.
        window.open();
        QCOMPARE(window.loads, 2);
    }

    void clientSizeInTwips() {
        Sample window;
        window.open();
        // The constructor's 4500 by 3000 twips, at 15 to the pixel, make 300 by 200 pixels, and
        // that is the client area alone, without menu or frame.
        QCOMPARE(window.client()->size(), QSize(300, 200));
        // 600 / 15 = 40 down, 3000 / 15 = 200 wide, 495 / 15 = 33 high.
        QCOMPARE(control(&window, "Text1")->geometry(), QRect(0, 40, 200, 33));
    }

    void onTopToggleKeepsPlaceAndSize() {
        Sample window;
        window.open();
        auto* onTop = window.findChild<QAction*>("mnuOntop");
        QCOMPARE(onTop->text(), QString("On&Top"));
        // The load step ran the toggle once: the window opens on top, ticked.
        QVERIFY(onTop->isChecked());
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // An arbitrary place, so that a window put back at its default position would be noticed.
        window.move(37, 41);
        const QRect before = window.geometry();
        onTop->trigger();
        QVERIFY(!onTop->isChecked());
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Qt hides a window when its flags change, so the toggle has to show it again, and in the
        // same place.
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), before);
        onTop->trigger();
        QVERIFY(onTop->isChecked());
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(window.geometry(), before);
    }

    void centerForm() {
        Sample window;
        window.open();
        Module1::CenterForm(&window);
        // The whole screen counts here, not only the part that a task bar leaves free, and the
        // window is measured with its frame.
        const QRect screen = window.screen()->geometry();
        const QRect frame = window.frameGeometry();
        // Halving whole pixels rounds, so the two centres may differ by one.
        QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);
    }

    void enterPressesTheFocusedOrTheDefaultButton() {
        Sample window;
        window.open();
        // Qt moves the keyboard focus only inside the active window, so the setFocus calls below
        // depend on this step.
        reactivate(&window);
        auto* box = control<TextBox>(&window, "Text1");
        auto* other = control<QPushButton>(&window, "Other");
        auto* next = control<QPushButton>(&window, "Next");

        box->setFocus();
        QTest::keyClicks(box, "ab");
        pressEnter(box);
        QCOMPARE(window.nextClicks, 1);
        QCOMPARE(box->text(), QString("ab")); // no line break inserted

        other->setFocus();
        // The focused button takes Enter for itself; the default button's count stays at 1.
        pressEnter(other);
        QCOMPARE(window.otherClicks, 1);
        QCOMPARE(window.nextClicks, 1);

        // A disabled default button is not pressed.
        next->setEnabled(false);
        box->setFocus();
        pressEnter(box);
        QCOMPARE(window.nextClicks, 1);
        // Enter is still kept out of the text when there is no button for it to press.
        QCOMPARE(box->text(), QString("ab"));
    }

    // The focus parked on the client area and taken off it again repaints the box that
    // lost or gained it, never the whole window.
    void focusOnTheClientAreaRepaintsNoMore() {
        Sample window;
        window.open();
        reactivate(&window);
        QWidget* client = window.client();
        auto* box = control<TextBox>(&window, "Text1");
        box->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50); // the first frame is painted and done with

        // Gathers all that is painted on the client area. The filter returns false, so the events
        // go on and the painting itself is not disturbed.
        struct PaintRecorder : QObject {
            QRegion painted;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint)
                    painted += static_cast<QPaintEvent*>(event)->region();
                return false;
            }
        } recorder;
        client->installEventFilter(&recorder);
        client->setFocus();
        QCOMPARE(QApplication::focusWidget(), client);
        // Repaints are queued, so the event loop needs a moment before the next focus change;
        // otherwise both changes could end in one paint.
        QTest::qWait(20);
        box->setFocus();
        QTest::qWait(20);
        client->removeEventFilter(&recorder);

        QVERIFY(!recorder.painted.isEmpty()); // the box's own repaint shows through
        // Both rectangles are in the client area's coordinates. A repaint of the whole client
        // would give 300 by 200, far outside the box's 200 by 33.
        QVERIFY(box->geometry().contains(recorder.painted.boundingRect()));
    }

    // The access key of a button clicks it before the key press is over, never later
    // (by then the button may be disabled or its window closed); a key that two
    // controls share clicks neither.
    void accessKeyClicksAtOnce() {
        Sample window;
        window.open();
        reactivate(&window);
        auto* box = control<TextBox>(&window, "Text1");
        auto* next = control<QPushButton>(&window, "Next");
        box->setFocus();

        QTest::keyClick(box, Qt::Key_N, Qt::AltModifier);
        // Counted with no waiting in between, so a click that came by timer would be missed here.
        QCOMPARE(window.nextClicks, 1);
        // The access key clicks the button without taking the focus from the box, so the learner
        // can type on.
        QCOMPARE(QApplication::focusWidget(), box);
        // Disabled at once after the key: no late click follows.
        next->setEnabled(false);
        // Longer than the tenth of a second that QAbstractButton::animateClick takes to deliver
        // its click.
        QTest::qWait(150);
        QCOMPARE(window.nextClicks, 1);
        QTest::keyClick(box, Qt::Key_N, Qt::AltModifier);
        QTest::qWait(150);
        QCOMPARE(window.nextClicks, 1);

        // "&Other" and the menu "&Options" share Alt+O.
        QTest::keyClick(box, Qt::Key_O, Qt::AltModifier);
        QTest::qWait(150);
        QCOMPARE(window.otherClicks, 0);
        // The shared key must not open the menu either.
        QVERIFY(!QApplication::activePopupWidget());
    }

    void keyboardMapInsertsAtTheCaret() {
        Sample window;
        window.open();
        auto* box = control<TextBox>(&window, "Text1");
        box->setFocus();
        // The map turns each [ into ő, so the eight keys give "kettőtől".
        QTest::keyClicks(box, "kett[t[l");
        QCOMPARE(box->text(), QString("kettőtől"));
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(0);
        box->setTextCursor(cursor);
        QTest::keyClicks(box, "\"");
        QCOMPARE(box->text(), QString("Ákettőtől"));
        // The caret stands just behind the new letter. Had the whole text been set again, it would
        // have ended up somewhere else.
        QCOMPARE(box->textCursor().position(), 1);
        // Shifted keys with their modifier give the capitals.
        QTest::keyClick(box, Qt::Key_ParenRight, Qt::ShiftModifier);
        // Shift and the right parenthesis give Ö, put in at position 1, behind the Á.
        QCOMPARE(box->text().left(2), QString("ÁÖ"));
    }

    void pastedTextIsNotMapped() {
        Sample window;
        window.open();
        auto* box = control<TextBox>(&window, "Text1");
        box->setFocus();
        // Typed, these five keys would give "aábéö"; pasted, they stay as they are.
        QApplication::clipboard()->setText("a'b;0");
        box->paste();
        QCOMPARE(box->text(), QString("a'b;0"));
    }

    void textIsKeptAsTyped_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        // QPlainTextEdit::toPlainText hands a no-break space back as an ordinary blank, so text()
        // must not simply pass its result on.
        QTest::newRow("no-break space stays") << QString("a\u00a0b") << QString("a\u00a0b");
        QTest::newRow("CR LF is one line break") << QString("a\r\nb") << QString("a\nb");
        QTest::newRow("tab stays") << QString("a\tb") << QString("a\tb");
        // The emoji takes two UTF-16 units that must stay together, and the e with its combining
        // accent must not be merged into a single é.
        QTest::newRow("emoji and combining marks") << QString("😀e\u0301") << QString("😀e\u0301");
    }

    void textIsKeptAsTyped() {
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        Sample window;
        window.open();
        auto* box = control<TextBox>(&window, "Text1");
        box->setFocus();
        QApplication::clipboard()->setText(pasted);
        box->paste();
        QCOMPARE(box->text(), text);
    }

    void appendIsSetTextOfTheWhole() {
        TextBox appended;
        TextBox rebuilt;
        // The pieces bring line breaks of both kinds, a tab, a letter outside Latin-1, a break in
        // the middle and a break alone, as these are where appending and setting could part ways.
        for (const QString& piece : {QString("Elmehetsz.\r\n"), QString(" a\tb\r\n"), QString("ő; "),
                                     QString("x\ny*; "), QString("\r\n")}) {
            appended.append(piece);
            rebuilt.setText(rebuilt.text() + piece);
            // Compared after each piece, so a difference shows at the piece that causes it.
            QCOMPARE(appended.text(), rebuilt.text());
        }
        // The spy is set up only after the loop, so it counts the one append below. That append
        // has to report a single change, not one for each step inside it.
        QSignalSpy changed(&appended, &QPlainTextEdit::textChanged);
        appended.append("z");
        QCOMPARE(changed.size(), 1);
    }

    void gotFocusArrivesAfterTheHandler() {
        Sample window;
        window.open();
        reactivate(&window);
        auto* box = control<TextBox>(&window, "Text1");
        auto* other = control<QPushButton>(&window, "Other");
        other->setFocus();
        QSignalSpy spy(box, &TextBox::gotFocus);
        // Inside one handler: into the box and out again. The notification comes
        // later, when the focus is already elsewhere.
        box->setFocus();
        // The focus has already moved, but the notification is still waiting for the event loop.
        QCOMPARE(spy.size(), 0);
        other->setFocus();
        // QTRY_COMPARE runs the event loop until the count fits or the time is up, which lets the
        // notification through.
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(window.focusOrder, QStringList{"gotFocus:Other"});
    }

    void keyDownForEveryKeyButEnterAndTab() {
        Sample window;
        window.open();
        reactivate(&window);
        auto* box = control<TextBox>(&window, "Text1");
        box->setFocus();
        QSignalSpy keys(box, &TextBox::keyDown);
        QTest::keyClick(box, Qt::Key_Shift);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClicks(box, "x");
        // Shift, Backspace, Left and x make four: a modifier alone counts, and so does a key that
        // changes no text.
        QCOMPARE(keys.size(), 4);
        pressEnter(box);
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(keys.size(), 4);
    }

    void adjustmentsFindControlsByName() {
        Sample window;
        window.open();
        // The same text adjustment has to serve a label and a text box, and Label1 is both shown
        // and filled in one list.
        applyAdjustments(&window, {Adjustment::disable("Other"), Adjustment::show("Label1"),
                                   Adjustment::setText("Label1", "1."), Adjustment::setText("Text1", "x")});
        QVERIFY(!control(&window, "Other")->isEnabled());
        QVERIFY(control(&window, "Label1")->isVisible());
        QCOMPARE(control<QLabel>(&window, "Label1")->text(), QString("1."));
        QCOMPARE(control<TextBox>(&window, "Text1")->text(), QString("x"));
    }

    void adjustmentsNameTheControlsTheyMiss() {
        // Naming a control the window does not have is a programming error, found before
        // the adjustments are applied.
        Sample window;
        window.open();
        // The missing names come back in the order of the list. Other exists and is a button, so a
        // text for it is not reported.
        QCOMPARE(missingControls(&window, {Adjustment::show("Label1"), Adjustment::disable("NoSuchControl"),
                                           Adjustment::setText("Other", "x"), Adjustment::show("Label9")}),
                 QStringList({"NoSuchControl", "Label9"}));
        QVERIFY(missingControls(&window, {Adjustment::show("Label1")}).isEmpty());
    }

    void colours_data() {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("teal") << quint32(0x00808000) << QColor(0x00, 0x80, 0x80);
        // The bytes run blue, green, red from the higher end, the reverse of the usual web
        // notation: FF in the third byte from the right is blue.
        QTest::newRow("blue") << quint32(0x00FF0000) << QColor(0, 0, 255);
        QTest::newRow("cyan") << quint32(0x00FFFF00) << QColor(0, 255, 255);
        // Red FF and green FF are the two low bytes, blue C0 the one above them.
        QTest::newRow("pale yellow") << quint32(0x00C0FFFF) << QColor(255, 255, 0xC0);
        // With the highest bit set the value names a system colour, which comes from the
        // application's palette and is not read as three colour bytes.
        QTest::newRow("window") << quint32(0x80000005) << QApplication::palette().color(QPalette::Base);
        QTest::newRow("window text") << quint32(0x80000008)
                                     << QApplication::palette().color(QPalette::WindowText);
    }

    void colours() {
        QFETCH(quint32, value);
        QFETCH(QColor, colour);
        QCOMPARE(Controls::vbColor(value), colour);
    }

    void disabledControlKeepsItsColours() {
        QWidget parent;
        auto* box = Controls::addTextBox(&parent, "gap", Controls::twips(0, 0, 1500, 435),
                                         {.fore = 0x00000000, .back = 0x00FFFF00});
        // Qt paints a disabled widget from a colour group of its own, usually greyed. The given
        // colours have to be set for that group as well, or a disabled box would change its look.
        box->setEnabled(false);
        QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Base), QColor(0, 255, 255));
        QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Text), QColor(0, 0, 0));
    }

    void windowIconAtBothSizes() {
        Sample window;
        // The window has not been opened: the icon is there from construction.
        const QIcon icon = window.windowIcon();
        for (int side : {16, 32}) {
            QVERIFY(icon.availableSizes().contains(QSize(side, side)));
            const QImage image = icon.pixmap(side).toImage();
            QCOMPARE(image.size(), QSize(side, side));
            // The telephone is drawn, not a transparent square.
            bool drawn = false;
            // Both loops stop at the first pixel that is not fully transparent.
            for (int y = 0; y < side && !drawn; ++y)
                for (int x = 0; x < side && !drawn; ++x)
                    drawn = qAlpha(image.pixel(x, y)) > 0;
            QVERIFY(drawn);
        }
    }

    void fontPreloadLeavesTheMatchUnchanged() {
        const QFont italic = Controls::vbFont(QStringLiteral("Times New Roman"), 9, false, true);
        // As the program starts: the configuration read first (asking twice starts one
        // reading), the preload waiting for it.
        FontPreload::readConfiguration();
        FontPreload::readConfiguration();
        {
            // Waited for, then waited for once more, harmlessly, as it goes.
            FontPreload preload({italic, Controls::vbFont(QStringLiteral("MS Sans Serif"), 12)});
            preload.wait();
        }
        {
            // Gone at once: its worker is joined, not left running.
            FontPreload nothing({});
        }
        // Asked only after the preloads, to show that loading ahead changes neither the slant nor
        // the family the font resolves to.
        const QFontInfo info(italic);
        QVERIFY(info.italic());
        QVERIFY2(QStringList({"Liberation Serif", "DejaVu Serif"}).contains(info.family()),
                 qPrintable(info.family()));
    }

    void panelBevelsAndCaption() {
        Panel3D panel;
        panel.resize(200, 50);
        panel.setCaption("Choose");
        panel.setBevels(Panel3D::Bevel::Inset, Panel3D::Bevel::Raised);
        Controls::setColours(&panel, 0x00000000, 0x00C0C0C0);
        // grab paints the panel into a picture without its being shown, so no window has to be
        // waited for.
        const QImage image = panel.grab().toImage();
        // Inset outer bevel: dark at the top left, light at the bottom right.
        QVERIFY(qGray(image.pixel(0, 0)) < qGray(image.pixel(199, 49)));
        // Halfway along the top edge, away from the corners, inside the raised inner bevel. The
        // grey C0 is 192, and 192 x 1.6 passes 255, so the expected colour is plain white.
        QCOMPARE(image.pixelColor(100, 3), QColor(0xC0, 0xC0, 0xC0).lighter(160));
        QCOMPARE(panel.caption(), QString("Choose"));
    }
};

MONDO_TEST_MAIN(TestPlatform)
#include "test_platform.moc"
