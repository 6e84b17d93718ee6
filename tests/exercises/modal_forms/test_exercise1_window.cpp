// The exercise 1 window, driven as a learner drives it: opened from the main menu,
// answers typed through the keyboard map and sent with Enter, message boxes read and
// answered with OK, beeps counted.

#include <controls/module1.h>
#include <controls/textbox.h>
#include <drill/verbtables.h>
#include <exercises/modal_forms/m10d1.h>
#include <shell/shell.h>
#include <support/shelldriver.h>
#include <support/testsupport.h>
#include <widgets/formwindow.h>
#include <widgets/navigator.h>
#include <windows/alap.h>

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace TestSupport;

namespace {

// The window's title is this plus ": 1."; the main menu and the message boxes carry it as it
// stands. The two leading blanks are part of the value, because QCOMPARE compares the whole text.
const QString Title = QStringLiteral("  Mondó! --- 10. lecke");
const QString Wrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
const QString Finished = QStringLiteral(
    "The exercise has been accomplished. If you want to restart it, click the \"Restart\" button.");
// Compared character by character, so the \r\n pairs and the spelling belong to the expected value
// and must stay in step with the window's text.
const QString Help = QStringLiteral(
    "Click on the \"Start\" button and write your solution in the white text field. Then press the \"Enter\" "
    "key or click on the \"Next\" button. Go on.\r\n\r\nIf you want to see how to type the special Hungarian "
    "characters (á, é etc.) on an English keyboard, click the \"Char\" button. If you want that information "
    "to desappear, click again.");
// Used twice: as the text expected in the layout row of the hidden Label6, and again once Char has
// made that label visible.
const QString Legend = QStringLiteral(
    "á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )");

// Returns a reference, so the helpers below read the table in place. An item number everywhere in
// these tests is a slot of this table, counted from 0.
const auto& rows() {
    return VerbTables::rows();
}
// The bare prompt. The window puts two blanks before it, which shownItem() adds when it compares.
QString promptOf(int item) {
    return rows()[item].prompt.toString();
}
QString solutionOf(int item) {
    return rows()[item].solution.toString();
}
// The window fills the answer box with one blank and this text when it shows an item;
// answerShown() relies on that.
QString baseFormOf(int item) {
    return rows()[item].baseForm.toString();
}

// The lowest and the highest number the random source can give.
constexpr double Lowest = 0.0;
// Has to stay below 1. Scaled by the size of a run and cut to a whole number, it gives the last
// slot: 0.99999999 * 19 is 18.99..., so 18, and 0.99999999 * 78 is 77.99..., so 77. A value of 1
// would give 19 or 78, one past the end.
constexpr double Highest = 0.99999999;

// Records the moves a window asks for instead of carrying them out.
struct RecordingNavigator : Navigator {
    // Counts exercise moves, so a test can tell one request from two; the other two fields keep
    // just the latest request.
    int moves = 0;
    int exerciseNo = 0;
    // The widget the request came from, not owned. It may be a control inside the window, so a
    // test compares its window() and not the pointer itself.
    QWidget* source = nullptr;
    void moveTo(int no, QWidget* from) override {
        ++moves;
        exerciseNo = no;
        source = from;
    }
    // Requests for the main menu or the progress window are accepted and dropped, and do not add
    // to the count of moves.
    void backToMainMenu(QWidget*) override {}
    void openProgress(QWidget*) override {}
};

} // namespace

// Runs each test row against a freshly started program. A test fixes the random source, opens the
// window with openFromMainMenu(), clicks Start, and then loops: shownItem() turns the prompt on
// screen back into a table slot, and answer() types into the box and presses Enter. The results
// are read from the transcript, the recorded boxes and the beep count. Helpers return false with
// the reason in m_why, and the calling test wraps them in QVERIFY2, because a QVERIFY inside a
// helper would leave just the helper.
class TestExercise1Window : public QObject, TestSupport::ProgramFixture {
    Q_OBJECT

    QString m_why; // what went wrong in the last helper that returned false

    // Looked up at each call and not stored, since the window may not exist before the first
    // opening; openFromMainMenu() checks for null.
    FormWindow* window() { return shell->exerciseWindow(1); }
    // With the default T a control can be fetched by name alone, whatever its kind, as layout()
    // does. No pointer is kept in a member, so the helpers go on working after reopening has built
    // the controls again.
    template <typename T = QWidget> T* c(const QString& name) { return control<T>(window(), name); }
    QPushButton* button(const QString& name) { return c<QPushButton>(name); }
    QLabel* label(const QString& name) { return c<QLabel>(name); }
    TextBox* answerBox() { return c<TextBox>("Text1"); }
    TextBox* transcript() { return c<TextBox>("Text3"); }
    // An empty prompt is the sign that no item is on screen, and the loops that answer a whole run
    // end on it.
    QString prompt() { return label("Label8")->text(); }

    // Lets queued notifications arrive and gives the activation back to the window,
    // as a window manager would after a message box.
    void settle() {
        // The first pass delivers what the last click or key left in the queue. The second, after
        // the reactivation, delivers the focus changes that the reactivation causes, so that
        // focusWidget() can be trusted by the caller.
        QCoreApplication::processEvents();
        reactivate(window());
        QCoreApplication::processEvents();
    }

    void useNumber(double r) {
        // The lambda keeps its own copy of r, as the parameter is gone when the number is asked
        // for. The constant stays in force until the source is replaced again, so a test can
        // switch from Lowest to Highest in the middle.
        session().random.replace([r] { return r; });
    }

    // The main menu's "&1" button, as the learner clicks it.
    bool openFromMainMenu() {
        QWidget* one = control(shell->alap(), "AniButton1");
        // The main menu has to be open. init() sees to that for the first opening, and the Exit
        // button for a second one in the same test.
        if (!shell->alap()->isOpen() || !one)
            return fail("the main menu is not there to open exercise 1 from");
        click(one);
        settle();
        // Both halves are needed: the window may not have been made yet, or it may exist from an
        // earlier opening and still be closed.
        if (!window() || !window()->isOpen())
            return fail("exercise 1 did not open");
        return true;
    }

    // The result is always false, so "return fail(...)" records the reason and ends the helper in
    // one statement.
    bool fail(const QString& why) {
        m_why = why;
        return false;
    }

    // The slot of the item on screen, from its prompt; -1 for none.
    int shownItem() {
        for (int item = 0; item < VerbTables::ItemCount; ++item) {
            // The two blanks also keep an empty prompt from matching a row, so it ends in -1. The
            // first matching slot wins, which means that two rows with the same prompt could not
            // be told apart.
            if (prompt() == QStringLiteral("  ") + promptOf(item))
                return item;
        }
        return -1;
    }

    // Types `text` into the answer box, which must hold the focus, and presses Enter.
    // With keepPrefilled the learner keeps the dictionary form when the answer begins
    // with it and types only the rest at the caret; otherwise the box is cleared first.
    bool answer(const QString& text, bool keepPrefilled = true) {
        // A message box from the previous answer may still hold the activation, and the focus
        // check below would then fail for no good reason.
        settle();
        TextBox* box = answerBox();
        // The keys are handed to the box directly, so typing alone would not show that the
        // learner's focus was there. This check does.
        if (QApplication::focusWidget() != box)
            return fail(QStringLiteral("focus on %1, not in the answer box")
                            .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                             : QStringLiteral("nothing")));
        // The caret may reach the end a little after the item appears. The rest of the answer is
        // typed at the caret, so starting early would put the letters in the wrong place.
        if (!QTest::qWaitFor([box] { return box->textCursor().position() == box->text().size(); }, 2000))
            return fail(QStringLiteral("caret at %1 in \"%2\", not at its end")
                            .arg(box->textCursor().position())
                            .arg(box->text()));
        // The prefilled text begins with a blank, which would spoil the startsWith test. If the
        // box holds " sétál" and the answer is "sétálhatok", kept is "sétál" and just "hatok" is
        // typed, leaving " sétálhatok" in the box.
        const QString kept = box->text().trimmed();
        // Stays the whole answer when the box is empty, when the caller wants it cleared, or when
        // the answer does not begin with the kept text. In those cases Ctrl+A selects the old text
        // and the first key typed replaces it.
        QString rest = text;
        if (keepPrefilled && !kept.isEmpty() && text.startsWith(kept))
            rest = text.mid(kept.size());
        else
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        bool typeable = false;
        // Turns the wanted letters into the keys a learner presses on an English keyboard; by the
        // legend, á is the ' key and ö the 0 key. Text that the map cannot produce is reported, so
        // a typo in the test data does not look like a wrong answer.
        const QString keys = TestSupport::keysFor(rest, &typeable);
        if (!typeable)
            return fail(QStringLiteral("\"%1\" cannot be typed through the keyboard map").arg(rest));
        typeKeys(box, keys);
        // True means that the answer was sent, not that it was right. The caller has to look at
        // the transcript, the boxes or the prompt for that.
        pressEnter(box);
        return true;
    }

    // Answers the item on screen right.
    bool answerShown(int* item = nullptr) {
        // The slot has to be read before answering, because a right answer replaces the prompt
        // with the next one.
        const int shown = shownItem();
        if (shown < 0)
            return fail(QStringLiteral("no item on screen (prompt \"%1\")").arg(prompt()));
        // Requires the untouched prefilled box. After a miss the box keeps the learner's text, so
        // this helper cannot follow a wrong answer; call answer() with the solution there.
        if (answerBox()->text() != QStringLiteral(" ") + baseFormOf(shown))
            return fail(
                QStringLiteral("answer box holds \"%1\" for item %2").arg(answerBox()->text()).arg(shown));
        // Written before the answer is typed, so it is set even if the typing then fails. It is
        // left alone when one of the checks above fails.
        if (item)
            *item = shown;
        return answer(solutionOf(shown));
    }

    // Answers every item shown until the run ends; `items` receives them in order.
    bool answerToTheEnd(QList<int>& items, int limit) {
        // Succeeds with fewer than limit answers too, so a caller that expects an exact number has
        // to compare the size of the list.
        while (!prompt().isEmpty()) {
            // Tested before the next answer is typed: with a limit of 19, a prompt still showing
            // after 19 answers is a failure. Without it a run that never ends would hang the test.
            // Entries already in the list count towards the limit.
            if (items.size() >= limit)
                return fail(QStringLiteral("the run goes on after %1 answers").arg(limit));
            int item = -1;
            if (!answerShown(&item))
                return false;
            items.append(item);
        }
        return true;
    }

    QString focusName() {
        // Settles first, so the focus reported is the one that holds after a message box has
        // closed and the window is active again.
        settle();
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

private slots:
    void init() {
        // Comes first, since the shell used on the next line belongs to the started program. A
        // fresh program for each row keeps Mode, Missed, the options and the random source from
        // leaking into the next one.
        startProgram();
        shell->alap()->open();
        m_why.clear();
    }

    void cleanup() {
        stopProgram();
        // The clipboard outlives the program under test, and pastedAnswer() leaves up to 100,000
        // characters in it.
        QApplication::clipboard()->clear();
    }

    void openedFromTheMainMenu() {
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        QCOMPARE(session().ExerciseNo, 1);
        QVERIFY(!shell->alap()->isOpen());
        QCOMPARE(window()->windowTitle(), Title + ": 1.");
        // The go-to button of the exercise on screen is disabled; the ones for 2, 3 and 5 stay
        // usable.
        QVERIFY(!button("Command10")->isEnabled());
        QCOMPARE(label("Label7")->text(), QString("1."));
        QVERIFY(label("Label3")->isVisible());
        QCOMPARE(label("Label3")->text(), QString("-hat/-het"));
        QCOMPARE(button("Command1")->text(), QString("&Start"));
        QVERIFY(button("Command2")->isEnabled());
        QCOMPARE(focusName(), QString("Command1"));
        QVERIFY(boxes->shown.isEmpty());

        // It opens on top with the entry ticked; the entry then releases and restores it.
        auto* onTop = window()->findChild<QAction*>("mnuOntop");
        QVERIFY(onTop);
        QCOMPARE(onTop->text(), QString("On&Top"));
        QVERIFY(onTop->isChecked());
        QVERIFY(window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // In Qt a change of window flags hides a window until it is shown again. The place is
        // noted here so that the check after two toggles proves that the window came back where it
        // was.
        const QRect placed = window()->geometry();
        onTop->trigger();
        QVERIFY(!onTop->isChecked());
        QVERIFY(!window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        onTop->trigger();
        QVERIFY(onTop->isChecked());
        QVERIFY(window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(window()->geometry(), placed);
    }

    void layout_data() {
        // Qt Test calls a _data method before init() runs for its rows, so no program may be
        // touched here. The columns have to be added in the order in which the rows stream their
        // values, and with the names and types that QFETCH asks for.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("visible");
        const QString sans = "MS Sans Serif", serif = "MS Serif", arial = "Arial";
        // The name serves twice, as the row's label in the test report and as the object name to
        // look up. Visible is the default because the legend is the one control hidden at the
        // start.
        auto row = [](const char* name, QRect place, const QString& family, double points,
                      const QString& text, bool visible = true) {
            QTest::newRow(name) << QString(name) << place << family << points << text << visible;
        };
        row("Command1", {0, 0, 1095, 495}, sans, 9.75, "&Start");
        // Starts at 1080 while Command1 is 1095 wide from 0, so neighbouring buttons share one
        // pixel column: 1080 / 15 is 72 and 1095 / 15 is 73.
        row("Command4", {1080, 0, 1095, 495}, sans, 9.75, "S&olution");
        row("Command3", {2160, 0, 1095, 495}, sans, 9.75, "&Exit");
        row("Command12", {3240, 0, 1095, 495}, sans, 9.75, "&Help");
        row("Label4", {4680, 120, 2055, 375}, arial, 12, "Go to exercise:");
        row("Command10", {6840, 0, 615, 495}, sans, 13.5, "&1");
        row("Command5", {7440, 0, 615, 495}, sans, 13.5, "&2");
        row("Command6", {8040, 0, 615, 495}, sans, 13.5, "&3");
        row("Command8", {8640, 0, 615, 495}, sans, 13.5, "&5");
        row("Label7", {120, 600, 495, 375}, arial, 12, "1.");
        row("Label2", {720, 600, 5295, 375}, arial, 12, "Write the \"-hat/-het\" modal form of the verbs.");
        row("Text3", {240, 1080, 8655, 2535}, serif, 12, "");
        row("Label8", {3000, 3720, 2655, 375}, sans, 12, "");
        row("Label5", {6120, 3720, 3015, 1095}, sans, 9.75,
            " If you want to practise with an extended variant  of this exercise, click the \"Plus\" "
            "button:");
        row("Label3", {120, 4200, 2775, 495}, sans, 12, "-hat/-het");
        row("Text1", {3000, 4200, 3015, 495}, serif, 13.5, "");
        row("Command2", {3840, 4800, 1215, 495}, sans, 9.75, "&Next");
        row("Command9", {7320, 4800, 735, 495}, sans, 9.75, "&Plus");
        row("Command11", {120, 5280, 735, 495}, sans, 9.75, "&Char");
        row("Label6", {960, 5400, 8175, 375}, sans, 12, Legend, false);
    }

    void layout() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(QString, text);
        QFETCH(bool, visible);
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        QWidget* control = c(name);
        QVERIFY(control);
        // The places in the table are relative to the client area, so the control has to be its
        // direct child for geometry() to be comparable.
        QCOMPARE(control->parentWidget(), window()->client());
        // Fifteen twips make one pixel at 96 dots per inch. Command1, for example, is 1095 / 15 =
        // 73 wide and 495 / 15 = 33 high. Each number in the table divides by 15 without a
        // remainder, so nothing is rounded.
        QCOMPARE(control->geometry(),
                 QRect(twips.left() / 15, twips.top() / 15, twips.width() / 15, twips.height() / 15));
        // QFont::family() gives the family that was asked for, so this holds on a machine where
        // the font is not installed and another one is drawn.
        QCOMPARE(control->font().family(), family);
        QCOMPARE(control->font().pointSizeF(), points);
        QVERIFY(control->font().bold());
        QCOMPARE(control->isVisible(), visible);
        // Stays empty if the control is none of the three kinds below. That would pass for a row
        // expecting no text, but the rows with empty text are a label and two text boxes.
        QString shown;
        if (auto* b = qobject_cast<QPushButton*>(control))
            shown = b->text();
        else if (auto* l = qobject_cast<QLabel*>(control))
            shown = l->text();
        else if (auto* t = qobject_cast<TextBox*>(control))
            shown = t->text();
        QCOMPARE(shown, text);
    }

    void windowSize() {
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        // In pixels this is 614 by 388.
        QCOMPARE(window()->client()->size(), QSize(9210 / 15, 5820 / 15));
        QCOMPARE(window()->client()->palette().color(QPalette::Window), QColor(0x00, 0x80, 0x80));
        // The legend is hidden at the start, so a misplaced one would go unnoticed until Char is
        // pressed. It ends at 64 + 545 = 609 across and 360 + 25 = 385 down, inside 614 by 388.
        QVERIFY(window()->client()->geometry().contains(c("Label6")->geometry()));
    }

    void labelLooks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("fore");
        QTest::addColumn<QColor>("back"); // invalid: transparent
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("border");
        // A default QColor is invalid and marks "transparent" in the back column. In the fore
        // column, as for Label3, it means that the text colour is not checked.
        const QColor white(255, 255, 255), grey(0x40, 0x40, 0x40), none;
        QTest::newRow("Label4 go to") << "Label4" << white << none << int(Qt::AlignHCenter) << false;
        QTest::newRow("Label7 number") << "Label7" << white << none << int(Qt::AlignRight) << false;
        QTest::newRow("Label2 task") << "Label2" << white << none << int(Qt::AlignLeft) << false;
        QTest::newRow("Label8 prompt") << "Label8" << white << grey << int(Qt::AlignLeft) << true;
        QTest::newRow("Label5 Plus hint") << "Label5" << white << grey << int(Qt::AlignHCenter) << true;
        QTest::newRow("Label3 suffix") << "Label3" << QColor() << white << int(Qt::AlignHCenter) << true;
        QTest::newRow("Label6 legend")
            << "Label6" << QColor(0x80, 0x40, 0x00) << white << int(Qt::AlignHCenter) << true;
    }

    void labelLooks() {
        QFETCH(QString, name);
        QFETCH(QColor, fore);
        QFETCH(QColor, back);
        QFETCH(int, alignment);
        QFETCH(bool, border);
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        QLabel* l = label(name);
        if (fore.isValid())
            QCOMPARE(l->palette().color(QPalette::WindowText), fore);
        // A label that does not fill its background lets the window's colour through; this is how
        // transparent labels are told from coloured ones.
        QCOMPARE(l->autoFillBackground(), back.isValid());
        if (back.isValid())
            QCOMPARE(l->palette().color(QPalette::Window), back);
        // The mask removes the vertical alignment bits, which the table does not describe and
        // which would otherwise make the comparison fail.
        QCOMPARE(int(l->alignment() & Qt::AlignHorizontal_Mask), alignment);
        QCOMPARE(l->frameShape() == QFrame::Box, border);
        QVERIFY(l->wordWrap());
    }

    void buttonAndBoxColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("colour");
        // Expected colours come from the application's palette and not from fixed values, so the
        // rows hold under any desktop style.
        const QPalette standard = QApplication::palette();
        const QColor windowColour = standard.color(QPalette::Base), face = standard.color(QPalette::Button);
        for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6",
                                 "Command8", "Command10"})
            QTest::addRow("%s window colour", name) << QString(name) << int(QPalette::Button) << windowColour;
        for (const char* name : {"Command9", "Command11", "Command12"})
            QTest::addRow("%s button face", name) << QString(name) << int(QPalette::Button) << face;
        QTest::newRow("Text1 black text") << "Text1" << int(QPalette::Text) << QColor(0, 0, 0);
        QTest::newRow("Text1 white") << "Text1" << int(QPalette::Base) << standard.color(QPalette::Base);
        QTest::newRow("Text3 white") << "Text3" << int(QPalette::Base) << standard.color(QPalette::Base);
    }

    void buttonAndBoxColours() {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QColor, colour);
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        // The role travels through the data table as an int and is turned back into the enum here.
        QCOMPARE(c(name)->palette().color(QPalette::ColorRole(role)), colour);
    }

    // Tab walks the controls in the order of the layout; the disabled "&1" is passed by,
    // and so is the transcript while it is empty.
    void tabOrder() {
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        QCOMPARE(focusName(), QString("Command1"));
        // Starts with the control after Command1 and ends with Command1 itself, so a match also
        // proves that the walk is a closed circle. Command10 and Text3 are absent because they are
        // skipped.
        const QStringList expected{"Text1",    "Command2", "Command3",  "Command4",  "Command5", "Command6",
                                   "Command8", "Command9", "Command11", "Command12", "Command1"};
        QStringList walked;
        for (int step = 0; step < expected.size(); ++step) {
            // Sent to whatever holds the focus now, so one wrong stop shifts the rest of the list
            // and shows up in the comparison.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << focusName();
        }
        QCOMPARE(walked, expected);
        // The answer box is one of the stops; a Tab pressed there has to move the focus on and not
        // leave a tab character behind.
        QVERIFY(answerBox()->text().isEmpty());
    }

    void standardRun_data() {
        QTest::addColumn<int>("seed"); // -1 and -2: always the lowest or the highest number
        QTest::newRow("seed 1") << 1;
        QTest::newRow("seed 20261222") << 20261222;
        QTest::newRow("seed 7") << 7;
        QTest::newRow("always the lowest number") << -1;
        QTest::newRow("always the highest number") << -2;
    }

    // A whole standard run typed through the keyboard map, then Restart.
    void standardRun() {
        QFETCH(int, seed);
        // The two negative values are markers and never reach the generator. The source has to be
        // settled before Start, which draws the first item.
        if (seed == -1)
            useNumber(Lowest);
        else if (seed == -2)
            useNumber(Highest);
        else
            session().random.seed(quint32(seed));
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        QCOMPARE(focusName(), QString("Command1"));
        // Start holds the focus on opening, so Enter alone begins the run and the learner needs no
        // mouse.
        pressEnter(QApplication::focusWidget());
        QVERIFY(!button("Command1")->isEnabled());
        QCOMPARE(label("Label3")->text(), QString("-hat/-het"));

        QList<int> items;
        QString expectedTranscript;
        // The bound of 19 stops a run that would never end. The checks after the loop then tell
        // the two exits apart: there must be 19 answers and also an empty prompt.
        while (!prompt().isEmpty() && items.size() < 19) {
            int item = -1;
            QVERIFY2(answerShown(&item), qPrintable(m_why));
            // The standard run draws from slots 0 to 18. A higher slot would mean that the
            // extended set has leaked in.
            QVERIFY2(item >= 0 && item <= 18,
                     qPrintable(QString("item %1 outside the standard set").arg(item)));
            QVERIFY2(!items.contains(item), qPrintable(QString("item %1 drawn again after done").arg(item)));
            items << item;
            // Each right answer adds the solution, a semicolon and a blank, as in "sétálhatok; ".
            // The expected text is built along the way, so a wrong order is caught at the answer
            // where it happens.
            expectedTranscript += solutionOf(item) + "; ";
            QCOMPARE(transcript()->text(), expectedTranscript);
        }
        QCOMPARE(items.size(), 19);
        QVERIFY(prompt().isEmpty());
        QCOMPARE(beeps(), 0);
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown.at(0).icon, QMessageBox::Critical);
        QCOMPARE(boxes->shown.at(0).title, Title);
        QCOMPARE(boxes->shown.at(0).text, Finished);
        // Long transcripts are wrapped by the box alone; no line break is put into the text.
        QVERIFY(!transcript()->text().contains('\n'));
        QVERIFY(!button("Command2")->isEnabled());
        QVERIFY(button("Command1")->isEnabled());
        QCOMPARE(button("Command1")->text(), QString("&Restart"));
        QCOMPARE(focusName(), QString("Text1"));
        QVERIFY(answerBox()->text().isEmpty());
        // The last item is gone: a screen reader no longer reads it with the answer box.
        QCOMPARE(answerBox()->accessibleDescription(), QString());

        // Enter in the empty box does nothing while Next is disabled.
        pressEnter(answerBox());
        // Still one: the Enter above must not bring up a second box, neither the warning nor the
        // end message.
        QCOMPARE(boxes->shown.size(), 1);

        // Restart: the same set again, transcript emptied, Start disabled as "&Restart".
        click(button("Command1"));
        settle();
        QVERIFY(transcript()->text().isEmpty());
        QVERIFY(!button("Command1")->isEnabled());
        QCOMPARE(button("Command1")->text(), QString("&Restart"));
        QVERIFY(button("Command2")->isEnabled());
        QList<int> again;
        QVERIFY2(answerToTheEnd(again, 19), qPrintable(m_why));
        // The limit allows at most 19 answers, and 19 different slots need at least 19, so
        // together they show that each item came exactly once.
        QCOMPARE(QSet<int>(again.begin(), again.end()).size(), 19);
        QCOMPARE(boxes->shown.size(), 2);
    }

    // After Plus every item of the tables is asked once, and the transcript keeps its
    // newest answers in view.
    void plusRun() {
        // A fixed seed makes the order of the 78 items the same at each run, so a failure can be
        // repeated.
        session().random.seed(78);
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        click(button("Command9"));
        QVERIFY(!button("Command9")->isVisible());
        QVERIFY(!label("Label5")->isVisible());
        QCOMPARE(focusName(), QString("Command1"));
        pressEnter(button("Command1"));

        QList<int> items;
        QVERIFY2(answerToTheEnd(items, 78), qPrintable(m_why));
        QCOMPARE(items.size(), 78);
        const QSet<int> distinct(items.begin(), items.end());
        QCOMPARE(distinct.size(), 78);
        // With 78 different slots, none below 0 and none above 77, every slot of the tables must
        // have been asked.
        QCOMPARE(*std::max_element(items.begin(), items.end()), 77);
        QVERIFY(*std::min_element(items.begin(), items.end()) >= 0);
        QCOMPARE(boxes->texts(), QStringList{Finished});
        QCOMPARE(beeps(), 0);

        QScrollBar* bar = transcript()->verticalScrollBar();
        // Makes sure that the text really overflows the box. Without a scroll range the next check
        // would compare 0 with 0 and prove nothing.
        QVERIFY(bar->maximum() > 0);
        // Waits, because the scroll bar may follow the new text a little later.
        QTRY_COMPARE(bar->value(), bar->maximum());
        QVERIFY(transcript()->textCursor().atEnd());

        // Restart runs the extended set again.
        useNumber(Highest);
        click(button("Command1"));
        // Slot 77 lies outside the standard 0 to 18, so seeing it proves that Restart kept the
        // extended set.
        QCOMPARE(prompt(), "  " + promptOf(77));
    }

    void transcriptAfterMisses_data() {
        QTest::addColumn<QStringList>("answers"); // each typed into an emptied box, then Enter
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("nextItem");
        // The lowest number picks the first open slot: 0 at the start, and 1 once 0 is done.
        QTest::newRow("right at once") << QStringList{"sétálhatok"} << "sétálhatok; " << 0 << 1;
        QTest::newRow("right after one miss")
            << QStringList{"sétálhatak", "sétálhatok"} << "sétálhatok*; " << 1 << 0;
        // A capital letter and a blank inside the word both count as misses. Two misses still give
        // a single "*".
        QTest::newRow("right after two misses")
            << QStringList{"Sétálhatok", "sétál hatok", "sétálhatok"} << "sétálhatok*; " << 2 << 0;
        // The first right answer after the miss is written with "*" but leaves slot 0 in the pool,
        // so the item is asked again. The second one, given without a miss, is written plain and
        // moves on to slot 1.
        QTest::newRow("miss, then right twice")
            << QStringList{"setalhatok", "sétálhatok", "sétálhatok"} << "sétálhatok*; sétálhatok; " << 1 << 1;
        QTest::newRow("blanks around are ignored")
            << QStringList{"   sétálhatok  "} << "sétálhatok; " << 0 << 1;
        QTest::newRow("the dictionary form alone")
            << QStringList{"sétál", "sétálhatok"} << "sétálhatok*; " << 1 << 0;
    }

    // A miss is marked with "*" and keeps the item in the pool: with the lowest number
    // the same item comes back at once.
    void transcriptAfterMisses() {
        QFETCH(QStringList, answers);
        QFETCH(QString, transcript);
        QFETCH(int, wrong);
        QFETCH(int, nextItem);
        useNumber(Lowest);
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        click(button("Command1"));
        QCOMPARE(shownItem(), 0);
        int misses = 0;
        for (const QString& text : answers) {
            // Works out what the window should decide: blanks around the answer are ignored, while
            // case, accents and inner blanks count.
            const bool right = text.trimmed() == solutionOf(0);
            QVERIFY2(answer(text, false), qPrintable(m_why));
            if (!right) {
                ++misses;
                QCOMPARE(beeps(), misses);
                QCOMPARE(boxes->shown.size(), misses);
                QCOMPARE(boxes->shown.last().icon, QMessageBox::Warning);
                QCOMPARE(boxes->shown.last().title, Title);
                QCOMPARE(boxes->shown.last().text, Wrong);
                // After a miss the item, the typed text and the focus all stay, so the learner can
                // correct the answer in place.
                QCOMPARE(shownItem(), 0);
                QCOMPARE(answerBox()->text(), text);
                QCOMPARE(focusName(), QString("Text1"));
            }
        }
        // Checks the row against itself: the number of wrong answers in the list has to agree with
        // the number stated in the table.
        QCOMPARE(misses, wrong);
        QCOMPARE(beeps(), wrong);
        // The fetched variable hides the method of the same name, hence this->.
        QCOMPARE(this->transcript()->text(), transcript);
        QCOMPARE(shownItem(), nextItem);
    }

    // "Explain mistakes", the entry below On Top, is off at the first start. While it is
    // on, the warning of a wrong answer has the reason of the miss below its text, where a
    // rule gives one; the beep, the box's icon, title and text, and what follows are as
    // they always are.
    void explainMistakes_data() {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::newRow("off: accents left off, the warning alone") << false << "setalhatok"
                                                                  << "";
        // The typed word lacks é and also both... á sounds' accent, yet the expected line names
        // just é, the first letter that differs.
        QTest::newRow("on: accents left off, the letter named") << true << "setalhatok"
                                                                << "Check the accents: é, not e.";
        QTest::newRow("on: an answer no rule explains") << true << "xyz"
                                                        << "";
    }

    void explainMistakes() {
        QFETCH(bool, on);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        useNumber(Lowest);
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        auto* menu = window()->findChild<QMenu*>("mnuOptions");
        auto* onTop = window()->findChild<QAction*>("mnuOntop");
        auto* explain = window()->findChild<QAction*>("mnuExplain");
        QVERIFY(menu && onTop && explain);
        // Compares the actions by pointer, so the order counts as well as the presence. An entry
        // that cannot be found gives null and fails the comparison.
        QCOMPARE(menu->actions().mid(0, 6),
                 (QList<QAction*>{onTop, explain, window()->findChild<QAction*>("mnuSpeak"),
                                  window()->findChild<QAction*>("mnuSayAgain"),
                                  window()->findChild<QAction*>("mnuKeepProgress"),
                                  window()->findChild<QAction*>("mnuForget")}));
        // Then Show practice count (off at first); below a separator, the progress window.
        QCOMPARE(menu->actions().size(), 9);
        QCOMPARE(menu->actions().at(6)->objectName(), QString("mnuShowPractice"));
        QVERIFY(menu->actions().at(6)->isCheckable() && !menu->actions().at(6)->isChecked());
        QVERIFY(menu->actions().at(7)->isSeparator());
        QCOMPARE(menu->actions().at(8)->objectName(), QString("mnuProgress"));
        QCOMPARE(explain->text(), QString("&Explain mistakes"));
        QVERIFY(explain->isCheckable());
        QVERIFY(!explain->isChecked());
        if (on)
            explain->trigger();
        QCOMPARE(explain->isChecked(), on);
        // The choice has to reach the session's options and not just the tick in the menu.
        QCOMPARE(session().options.explainMistakes(), on);
        // On Top is a choice of its own.
        QVERIFY(onTop->isChecked());

        click(button("Command1"));
        QCOMPARE(shownItem(), 0);
        QVERIFY2(answer(typed, false), qPrintable(m_why));
        QCOMPARE(beeps(), 1);
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes->shown[0].title, Title);
        QCOMPARE(boxes->shown[0].text, Wrong);
        QCOMPARE(boxes->shown[0].informativeText, line);
        QCOMPARE(focusName(), QString("Text1"));
        QCOMPARE(answerBox()->text(), typed);
        // The right answer then: no box at all, and the miss is marked as ever.
        QVERIFY2(answer(solutionOf(0), false), qPrintable(m_why));
        // The count stays at the one box of the miss, so a right answer is accepted silently even
        // with explanations on.
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(beeps(), 1);
        QCOMPARE(transcript()->text(), QString("sétálhatok*; "));
    }

    // The help and the solution are never explained.
    void otherBoxesCarryNoLine() {
        useNumber(Lowest);
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        // Switched on before the first box, so that an empty line below the help and the solution
        // is a result and not just the default.
        window()->findChild<QAction*>("mnuExplain")->trigger();
        click(button("Command12"));
        settle();
        click(button("Command1"));
        QVERIFY2(answer("setalhatok", false), qPrintable(m_why));
        click(button("Command4"));
        settle();
        // The boxes are recorded in the order they appear: help, then the warning for the miss,
        // then the solution. The indexes below depend on this.
        QCOMPARE(boxes->shown.size(), 3);
        QCOMPARE(boxes->shown[0].text, Help);
        QCOMPARE(boxes->shown[1].text, Wrong);
        QCOMPARE(boxes->shown[1].informativeText, QString("Check the accents: é, not e."));
        QCOMPARE(boxes->shown[2].informativeText, QString());
        QCOMPARE(boxes->shown[0].informativeText, QString());
    }

    void solution_data() {
        QTest::addColumn<bool>("start");
        QTest::addColumn<int>("missesFirst");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("transcriptAfterAnswer"); // empty: no item to answer
        const QString is = "The correct solution is: ";
        // No answer is expected before the first Start, so nothing follows the lead-in text.
        QTest::newRow("before the first Start") << false << 0 << false << is << "";
        QTest::newRow("during a run") << true << 0 << false << is + "sétálhatok"
                                      << "sétálhatok; ";
        QTest::newRow("after a miss") << true << 1 << false << is + "sétálhatok"
                                      << "sétálhatok*; ";
        // Plus clears the prompt but the last expected answer stays, so Solution still shows it
        // although no item is on screen.
        QTest::newRow("after Plus in a run") << true << 0 << true << is + "sétálhatok"
                                             << "";
    }

    // Solution shows the expected answer and changes nothing: an answer typed after
    // it still counts as right at the first try.
    void solution() {
        QFETCH(bool, start);
        QFETCH(int, missesFirst);
        QFETCH(bool, plus);
        QFETCH(QString, shown);
        QFETCH(QString, transcriptAfterAnswer);
        useNumber(Lowest);
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        if (start)
            click(button("Command1"));
        for (int i = 0; i < missesFirst; ++i)
            QVERIFY2(answer("x", false), qPrintable(m_why));
        if (plus)
            click(button("Command9"));
        // Drops the warnings of the misses made above, so that the count of one below is the
        // Solution box alone.
        boxes->clear();
        const QString promptBefore = prompt(), boxBefore = answerBox()->text();
        click(button("Command4"));
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown.at(0).icon, QMessageBox::Warning);
        QCOMPARE(boxes->shown.at(0).title, Title);
        QCOMPARE(boxes->shown.at(0).text, shown);
        QCOMPARE(prompt(), promptBefore);
        QCOMPARE(answerBox()->text(), boxBefore);
        QCOMPARE(focusName(), QString("Command4"));
        if (!transcriptAfterAnswer.isEmpty()) {
            // The focus has stayed on the Solution button, and answer() refuses to type unless the
            // answer box has it.
            answerBox()->setFocus();
            // Works after a miss as well: the box then holds "x", with which the solution does not
            // begin, so answer() clears it first.
            QVERIFY2(answer(solutionOf(0)), qPrintable(m_why));
            QCOMPARE(transcript()->text(), transcriptAfterAnswer);
        }
    }

    void charTwice_data() {
        QTest::addColumn<bool>("start");
        QTest::newRow("before Start") << false;
        QTest::newRow("during a run") << true;
    }

    // Char shows the legend and sends the learner back to the answer box; the second
    // press hides it and leaves the focus on Char.
    void charTwice() {
        QFETCH(bool, start);
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        if (start)
            click(button("Command1"));
        QLabel* legend = label("Label6");
        QVERIFY(!legend->isVisible());
        click(button("Command11"));
        QVERIFY(legend->isVisible());
        QCOMPARE(legend->text(), Legend);
        QCOMPARE(focusName(), QString("Text1"));
        const TextBox* box = answerBox();
        // The caret has to arrive behind the prefilled text, or the learner's letters would land
        // in front of it. The wait allows for a caret that is moved a little later.
        QTRY_COMPARE(box->textCursor().position(), box->text().size());
        click(button("Command11"));
        QVERIFY(!legend->isVisible());
        QCOMPARE(focusName(), QString("Command11"));
        QVERIFY(boxes->shown.isEmpty());
    }

    void nextBeforeStart_data() {
        QTest::addColumn<bool>("runThenPlus");
        QTest::addColumn<QString>("typed"); // a null string: Next pressed with the box as it is
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<QStringList>("boxTexts");
        QTest::addColumn<bool>("finished");
        // The expected answer is still empty and so is the box, so they match. The transcript gets
        // the empty answer and its separator, "; ", and the run ends.
        QTest::newRow("fresh window, empty box")
            << false << QString() << "; " << QStringList{Finished} << true;
        QTest::newRow("fresh window, something typed") << false << "sétálhatok"
                                                       << "" << QStringList{Wrong} << false;
        // Plus is clicked while slot 0 is on screen. Its solution stays the expected answer, so
        // typing it counts as right.
        QTest::newRow("after Plus, the last solution shown")
            << true << "sétálhatok"
            << "sétálhatok; " << QStringList{Finished} << true;
        QTest::newRow("after Plus, anything else") << true << "sétál"
                                                   << "" << QStringList{Wrong} << false;
        // The box is empty as in the first row, but here an answer is expected, so this is a miss.
        QTest::newRow("after Plus, empty box") << true << QString() << "" << QStringList{Wrong} << false;
    }

    // Next before Start compares with the last expected answer (none in a fresh
    // window): a match ends the run that never started.
    void nextBeforeStart() {
        QFETCH(bool, runThenPlus);
        QFETCH(QString, typed);
        QFETCH(QString, transcript);
        QFETCH(QStringList, boxTexts);
        QFETCH(bool, finished);
        useNumber(Lowest);
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        if (runThenPlus) {
            click(button("Command1"));
            click(button("Command9"));
        }
        QCOMPARE(button("Command1")->text(), QString("&Start"));
        // Before Start the focus is on Command1, where Enter would begin a run and not check the
        // answer.
        answerBox()->setFocus();
        // Tests for null and not for empty: a null string means that nothing is typed and Enter is
        // pressed on the box as it is.
        if (typed.isNull())
            pressEnter(answerBox());
        else
            QVERIFY2(answer(typed, false), qPrintable(m_why));
        QCOMPARE(boxes->texts(), boxTexts);
        QCOMPARE(boxes->shown.last().icon, finished ? QMessageBox::Critical : QMessageBox::Warning);
        QCOMPARE(beeps(), finished ? 0 : 1);
        QCOMPARE(this->transcript()->text(), transcript);
        // Next is disabled by the end of a run alone; after a miss it stays usable for another
        // try.
        QCOMPARE(button("Command2")->isEnabled(), !finished);
        QVERIFY(button("Command1")->isEnabled());
        QCOMPARE(button("Command1")->text(), finished ? QString("&Restart") : QString("&Start"));
        QCOMPARE(focusName(), QString("Text1"));
        if (finished) {
            // Start begins a proper run from there.
            click(button("Command1"));
            QVERIFY(button("Command2")->isEnabled());
            QCOMPARE(shownItem(), 0);
        }
    }

    void enterKey_data() {
        QTest::addColumn<bool>("start");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QStringList>("boxTexts");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("focusAfter"); // empty: the window has closed
        const QString solution = "The correct solution is: sétálhatok";
        QTest::newRow("Start focused on opening") << false << "Command1" << QStringList{} << 0 << "Text1";
        QTest::newRow("answer box") << true << "Text1" << QStringList{Wrong} << 1 << "Text1";
        // Enter in the transcript checks the answer box, which still holds just the prefilled
        // dictionary form, so it is a miss and moves the focus to Text1.
        QTest::newRow("transcript") << true << "Text3" << QStringList{Wrong} << 1 << "Text1";
        QTest::newRow("Next button") << true << "Command2" << QStringList{Wrong} << 1 << "Text1";
        QTest::newRow("Solution button") << true << "Command4" << QStringList{solution} << 0 << "Command4";
        QTest::newRow("Help button") << true << "Command12" << QStringList{Help} << 0 << "Command12";
        QTest::newRow("Char button") << true << "Command11" << QStringList{} << 0 << "Text1";
        QTest::newRow("Exit button") << true << "Command3" << QStringList{} << 0 << "";
    }

    // Enter presses a focused button; from any other control it presses Next.
    void enterKey() {
        QFETCH(bool, start);
        QFETCH(QString, focused);
        QFETCH(QStringList, boxTexts);
        QFETCH(int, beeps);
        QFETCH(QString, focusAfter);
        useNumber(Lowest);
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        if (start) {
            click(button("Command1"));
            QCOMPARE(shownItem(), 0);
        }
        c(focused)->setFocus();
        QCOMPARE(focusName(), focused);
        pressEnter(QApplication::focusWidget());
        QCOMPARE(boxes->texts(), boxTexts);
        for (const ShownBox& box : boxes->shown)
            QCOMPARE(box.title, Title);
        // Qualified because the fetched variable beeps hides the function.
        QCOMPARE(TestSupport::beeps(), beeps);
        // The Exit row ends here: the window is closed, so the focus and item checks below have
        // nothing to look at.
        if (focusAfter.isEmpty()) {
            QVERIFY(!window()->isOpen());
            QVERIFY(shell->alap()->isOpen());
            return;
        }
        QCOMPARE(focusName(), focusAfter);
        // Holds for the Start row, where Enter has just drawn slot 0, and for the others, where a
        // miss, a box or the legend must not change the item.
        QCOMPARE(shownItem(), 0);
        QVERIFY(!button("Command1")->isEnabled());
    }

    // Help informs and changes nothing; the focus stays on the button clicked.
    void help() {
        useNumber(Lowest);
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        click(button("Command1"));
        click(button("Command12"));
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown.at(0).icon, QMessageBox::Information);
        QCOMPARE(boxes->shown.at(0).title, Title);
        QCOMPARE(boxes->shown.at(0).text, Help);
        QCOMPARE(focusName(), QString("Command12"));
        QCOMPARE(shownItem(), 0);
        // Still the prefilled text, a blank and the dictionary form, so Help has not touched the
        // answer.
        QCOMPARE(answerBox()->text(), " " + baseFormOf(0));
    }

    // Next checks the answer only while the chosen exercise is exercise 1.
    void nextUnderAnotherExerciseCode() {
        useNumber(Lowest);
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        click(button("Command1"));
        // Changed behind the window's back, with the window still open and the run under way.
        session().ExerciseNo = 5;
        QVERIFY2(answer(solutionOf(0)), qPrintable(m_why));
        QVERIFY(boxes->shown.isEmpty());
        QVERIFY(transcript()->text().isEmpty());
        QCOMPARE(shownItem(), 0);
        QCOMPARE(focusName(), QString("Text1"));
        session().ExerciseNo = 1;
        // The answer typed above is still in the box, so Enter alone is enough now. It is written
        // without "*", which shows that the ignored press was not counted as a miss.
        pressEnter(answerBox());
        QCOMPARE(transcript()->text(), solutionOf(0) + "; ");
    }

    void exitShowsTheMainMenu() {
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        click(button("Command3"));
        QVERIFY(!window()->isOpen());
        QVERIFY(shell->alap()->isOpen());
        QCOMPARE(shell->alap()->windowTitle(), Title);
    }

    void goToButtons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("exerciseNo");
        QTest::newRow("&2") << "Command5" << 2;
        QTest::newRow("&3") << "Command6" << 3;
        QTest::newRow("&5") << "Command8" << 5;
    }

    // Each go-to button asks for one move to its exercise (the shell adjusts the window it
    // opens by where the move comes from: test_openings).
    void goToButtons() {
        QFETCH(QString, name);
        QFETCH(int, exerciseNo);
        // A window of its own that asks the recording navigator for its moves.
        RecordingNavigator recorder;
        M10d1 own(session(), recorder);
        // Set by hand, as this window is not opened through the main menu.
        session().ExerciseNo = 1;
        own.open();
        settle();
        click(control<QPushButton>(&own, name));
        QCOMPARE(recorder.moves, 1);
        QCOMPARE(recorder.exerciseNo, exerciseNo);
        // The request may come from a control inside the window, so its top-level window is
        // compared. The null test turns a request without a source into a failed comparison and
        // not a crash.
        QCOMPARE(recorder.source ? recorder.source->window() : nullptr, static_cast<QWidget*>(&own));
    }

    void plus_data() {
        QTest::addColumn<int>("answeredBefore"); // -1: no Start before Plus; 19: a finished run
        QTest::addColumn<bool>("nextEnabled");
        QTest::newRow("before Start") << -1 << true;
        QTest::newRow("during a run") << 3 << true;
        // Plus does not enable Next again after a finished run; the next Start does, as checked at
        // the end of the test.
        QTest::newRow("after a finished run") << 19 << false;
    }

    // Plus takes any state back to before Start, in the extended exercise.
    void plus() {
        QFETCH(int, answeredBefore);
        QFETCH(bool, nextEnabled);
        useNumber(Lowest);
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        if (answeredBefore >= 0) {
            click(button("Command1"));
            for (int i = 0; i < answeredBefore; ++i)
                QVERIFY2(answerShown(), qPrintable(m_why));
        }
        click(button("Command9"));
        QVERIFY(button("Command1")->isEnabled());
        QCOMPARE(button("Command1")->text(), QString("&Start"));
        QCOMPARE(focusName(), QString("Command1"));
        QVERIFY(!button("Command9")->isVisible());
        QVERIFY(!label("Label5")->isVisible());
        QVERIFY(transcript()->text().isEmpty());
        QVERIFY(answerBox()->text().isEmpty());
        QVERIFY(prompt().isEmpty());
        QCOMPARE(button("Command2")->isEnabled(), nextEnabled);

        useNumber(Highest);
        click(button("Command1"));
        QVERIFY(button("Command2")->isEnabled());
        // Slot 77 can only come from the extended set, so this is the proof that Plus has switched
        // it on.
        QCOMPARE(shownItem(), 77);
    }

    void reopening_data() {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("answeredBefore"); // -1: left before Start
        QTest::addColumn<bool>("missBeforeLeaving");
        QTest::addColumn<int>("firstItemAfter");
        QTest::addColumn<QString>("transcriptAfter");
        QTest::newRow("standard run under way") << false << 2 << false << 18 << "sakkozhattok; ";
        QTest::newRow("standard run finished") << false << 19 << false << 18 << "sakkozhattok; ";
        // The miss is made on the item on screen when leaving. Its mark is carried over the
        // reopening and falls on the first right answer afterwards, although that is another item.
        QTest::newRow("standard run, a miss before leaving") << false << 1 << true << 18 << "sakkozhattok*; ";
        QTest::newRow("extended, left before Start") << true << -1 << false << 77 << "bevehettek; ";
        QTest::newRow("extended run under way") << true << 2 << false << 77 << "bevehettek; ";
        QTest::newRow("extended run finished") << true << 78 << false << 77 << "bevehettek; ";
    }

    // Reopening builds the controls from the layout and keeps Mode and Missed: a
    // window left in the extended exercise runs it again, with its Plus button shown.
    void reopening() {
        QFETCH(bool, plus);
        QFETCH(int, answeredBefore);
        QFETCH(bool, missBeforeLeaving);
        QFETCH(int, firstItemAfter);
        QFETCH(QString, transcriptAfter);
        useNumber(Lowest);
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        if (plus)
            click(button("Command9"));
        if (answeredBefore >= 0) {
            click(button("Command1"));
            for (int i = 0; i < answeredBefore; ++i)
                QVERIFY2(answerShown(), qPrintable(m_why));
        }
        if (missBeforeLeaving)
            QVERIFY2(answer("x", false), qPrintable(m_why));
        click(button("Command11")); // the legend shown when leaving
        click(button("Command3"));
        QVERIFY(!window()->isOpen());

        // A second opening in the same program, which is possible because Exit has opened the main
        // menu again.
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        QCOMPARE(window()->windowTitle(), Title + ": 1.");
        QCOMPARE(button("Command1")->text(), QString("&Start"));
        QVERIFY(button("Command1")->isEnabled());
        QVERIFY(button("Command2")->isEnabled());
        QVERIFY(!button("Command10")->isEnabled());
        QVERIFY(button("Command9")->isVisible());
        QVERIFY(label("Label5")->isVisible());
        QVERIFY(!label("Label6")->isVisible());
        QVERIFY(label("Label3")->isVisible());
        QCOMPARE(label("Label7")->text(), QString("1."));
        QVERIFY(transcript()->text().isEmpty());
        QVERIFY(answerBox()->text().isEmpty());
        QVERIFY(prompt().isEmpty());
        QVERIFY(window()->findChild<QAction*>("mnuOntop")->isChecked());
        QCOMPARE(focusName(), QString("Command1"));

        // The highest number tells the sets apart at the first item: 18 means the standard set and
        // 77 the extended one.
        useNumber(Highest);
        pressEnter(button("Command1"));
        QCOMPARE(shownItem(), firstItemAfter);
        QVERIFY2(answerShown(), qPrintable(m_why));
        QCOMPARE(transcript()->text(), transcriptAfter);
    }

    void emptiedRangeAfterReopening_data() {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("seed"); // -1: always the lowest number
        QTest::addColumn<int>("answeredBefore");
        QTest::newRow("standard run, lowest numbers") << false << -1 << 5;
        QTest::newRow("standard run, seed 4242") << false << 4242 << 7;
        QTest::newRow("standard run, seed 5, one answer") << false << 5 << 1;
        QTest::newRow("extended run, seed 99") << true << 99 << 30;
    }

    // Leaving in the middle of a run and coming back without Start: the done count
    // starts again from 0 while the items already done stay done, so the items of the
    // range run out before the count reaches the size of the run. The run must end
    // there, with the usual end message, and Restart must give a whole run again.
    void emptiedRangeAfterReopening() {
        QFETCH(bool, plus);
        QFETCH(int, seed);
        QFETCH(int, answeredBefore);
        // The marker -1 is raised to 0 to make a valid seed; that generator is then never asked,
        // as the lambda returns Lowest for a negative seed.
        QRandomGenerator generator(quint32(qMax(seed, 0)));
        int numbersAsked = 0;
        // Captures by reference so that the test can read the counter. The locals above therefore
        // have to live as long as numbers are asked for, which is until this method ends.
        session().random.replace([&] {
            // A draw that looped until it hit an open item would never return once all were done.
            // Ending the program with a message is better than a test that hangs.
            if (++numbersAsked > 100000)
                qFatal("the draw keeps asking for random numbers: it does not end");
            return seed < 0 ? Lowest : generator.generateDouble();
        });
        const int total = plus ? 78 : 19;

        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        if (plus)
            click(button("Command9"));
        click(button("Command1"));
        QSet<int> done;
        for (int i = 0; i < answeredBefore; ++i) {
            int item = -1;
            QVERIFY2(answerShown(&item), qPrintable(m_why));
            done.insert(item);
        }
        // Read before leaving, because reopening clears the prompt while the expected answer
        // remains.
        const int onScreen = shownItem();
        QVERIFY(onScreen >= 0 && !done.contains(onScreen));
        click(button("Command3"));
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        QVERIFY(prompt().isEmpty());

        // The learner clicks into the answer box and types the answer of the item that
        // was on screen; it counts, and marks slot 0 done.
        click(answerBox());
        const int drawsBefore = numbersAsked;
        QVERIFY2(answer(solutionOf(onScreen)), qPrintable(m_why));
        QCOMPARE(transcript()->text(), solutionOf(onScreen) + "; ");
        // Traced with the lowest numbers: slots 0 to 4 are done and 5 is on screen. The answer of
        // 5 marks slot 0, which was done already, so 5 itself stays open and will be asked again.
        done.insert(0);
        // With the lowest numbers 19 - 5 = 14 items are left, slots 5 to 18.
        const int open = total - int(done.size());
        // The count after reopening reaches 1 + open, here 15, and never 19, so the run can end
        // only because the items run out. If a row's single early answer were slot 0, open would
        // be 18 and the sum 19, and the row would test nothing.
        QVERIFY2(1 + open < total, "the scenario must leave the count below the size of the run");

        QList<int> after;
        QVERIFY2(answerToTheEnd(after, open), qPrintable(m_why));
        QCOMPARE(after.size(), open);
        for (int item : after) {
            QVERIFY2(!done.contains(item), qPrintable(QString("item %1 was done").arg(item)));
            done.insert(item);
        }
        QCOMPARE(int(done.size()), total);
        // Counted from before the carried-over answer, which draws the first of these items. The
        // last answer draws nothing more, and no draw is repeated for an item that is already
        // done.
        QCOMPARE(numbersAsked - drawsBefore, open); // one number for each item drawn

        QCOMPARE(boxes->texts(), QStringList{Finished});
        QCOMPARE(boxes->shown.last().icon, QMessageBox::Critical);
        QVERIFY(!button("Command2")->isEnabled());
        QVERIFY(button("Command1")->isEnabled());
        QCOMPARE(button("Command1")->text(), QString("&Restart"));
        QCOMPARE(focusName(), QString("Text1"));
        QCOMPARE(beeps(), 0);

        click(button("Command1"));
        QList<int> restarted;
        QVERIFY2(answerToTheEnd(restarted, total), qPrintable(m_why));
        QCOMPARE(restarted.size(), total);
        QCOMPARE(boxes->texts(), (QStringList{Finished, Finished}));
    }

    void pastedAnswer_data() {
        QTest::addColumn<QString>("pasted");
        QString lines;
        // Each round adds 11 characters, so the loop stops at 9091 rounds and 100,001 characters;
        // left() below cuts that to 100,000.
        while (lines.size() < 100000)
            lines += "sétálhatok\n";
        QTest::newRow("100,000 letters") << QString(100000, 'a');
        QTest::newRow("100,000 characters in lines") << lines.left(100000);
        // 50,000 blanks, 10 letters and 49,990 tabs make 100,000 characters.
        QTest::newRow("100,000 blanks around the solution")
            << QString(50000, ' ') + "sétálhatok" + QString(49990, '\t');
        QTest::newRow("solution and a line break") << "sétálhatok\n";
        QTest::newRow("line break and solution") << "\nsétálhatok";
        // Blanks around an answer are ignored, as transcriptAfterMisses shows, but a tab is not,
        // and neither is a line break.
        QTest::newRow("solution and a tab") << "sétálhatok\t";
        QTest::newRow("control characters") << QString("sét\x01\x07ál\x1bhatok");
        QTest::newRow("solution in capitals") << "SÉTÁLHATOK";
    }

    // Whatever is pasted is compared like a typed answer: one beep, the warning, the
    // item stays and the text stays in the box. A paste longer than a box takes is cut to
    // it, with a beep of its own.
    void pastedAnswer() {
        QFETCH(QString, pasted);
        useNumber(Lowest);
        QVERIFY2(openFromMainMenu(), qPrintable(m_why));
        click(button("Command1"));
        settle();
        QCOMPARE(focusName(), QString("Text1"));
        QApplication::clipboard()->setText(pasted);
        // Selects the prefilled dictionary form, so that the paste replaces it and the length
        // check below sees the pasted text alone.
        QTest::keyClick(answerBox(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(answerBox(), Qt::Key_V, Qt::ControlModifier);
        const QString inBox = answerBox()->text();
        // Decides three expectations: the length left in the box, the beep of the cut, and the
        // total of beeps after the miss, which is 2 with a cut and 1 without.
        const bool cut = pasted.size() > TextBox::MaxTyped;
        QCOMPARE(inBox.size(), cut ? TextBox::MaxTyped : pasted.size());
        QCOMPARE(beeps(), cut ? 1 : 0);

        QElapsedTimer clock;
        clock.start();
        pressEnter(answerBox());
        // The time is reported and not checked, so a slow machine does not fail the test.
        if (cut)
            qInfo("Enter on a %lld-character answer: %lld ms, message box included", qlonglong(inBox.size()),
                  qlonglong(clock.elapsed()));
        QCOMPARE(beeps(), cut ? 2 : 1);
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown.at(0).icon, QMessageBox::Warning);
        QCOMPARE(boxes->shown.at(0).text, Wrong);
        // Compared with what the box held after the paste, cut or not, so checking the answer must
        // not change the text.
        QCOMPARE(answerBox()->text(), inBox);
        QCOMPARE(shownItem(), 0);
        QVERIFY(transcript()->text().isEmpty());

        QVERIFY2(answer(solutionOf(0), false), qPrintable(m_why));
        // The pasted miss counts like a typed one, so the right answer that follows carries the
        // "*".
        QCOMPARE(transcript()->text(), QString("sétálhatok*; "));
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the generated
// .moc file is included below; without it the class would have no meta-object and the program
// would not link.
MONDO_TEST_MAIN(TestExercise1Window)
#include "test_exercise1_window.moc"
