// The exercise 5 window, driven as a learner drives it: opened from the main menu,
// answers typed through the keyboard map, Enter, clicks into other gaps, the buttons,
// message boxes answered with OK.

#include <controls/controls.h>
#include <controls/module1.h>
#include <controls/textbox.h>
#include <drill/cleanup.h>
#include <drill/clozetext.h>
#include <drill/keyboard.h>
#include <exercises/cloze/d5.h>
#include <shell/shell.h>
#include <support/completedtexts.h>
#include <support/shelldriver.h>
#include <support/testsupport.h>
#include <windows/alap.h>
#include <windows/hatter.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <memory>

using TestSupport::click;
using TestSupport::control;
using TestSupport::settle;

namespace {

const QString Wrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
const QString Completed = QStringLiteral(
    "You have completed the exercise. If you want to restart it, click the \"Restart\" button.");

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Blue(0, 0, 255);
const QColor Cyan(0, 255, 255);

using Drill::text;

QString answerFor(int person, int gap) {
    const Cloze::GapWords& words = Cloze::Gaps[gap];
    return text(person == 0 ? words.third : person == 1 ? words.first : words.second);
}

} // namespace

class TestClozeWindow : public QObject, TestSupport::ProgramFixture {
    Q_OBJECT

    D5* d5 = nullptr;

    TextBox* gap(int n) const { return control<TextBox>(d5, Controls::arrayName("Text1", n)); }
    TextBox* piece(int k) const { return control<TextBox>(d5, Controls::arrayName("Text2", k)); }
    QPushButton* button(const char* name) const { return control<QPushButton>(d5, name); }
    QComboBox* combo() const { return control<QComboBox>(d5, "Combo1"); }
    static QWidget* focused() { return QApplication::focusWidget(); }

    // Opens the window as a learner does: the main menu, then its exercise 5 button.
    bool openFromMainMenu() {
        shell->alap()->open();
        settle();
        click(control<QWidget>(shell->alap(), "AniPushButton3"));
        d5 = qobject_cast<D5*>(shell->exerciseWindow(5));
        if (!d5 || !d5->isOpen() || !QTest::qWaitForWindowActive(d5))
            return false;
        settle();
        return true;
    }

    // After a message box: the window is active again, as a window manager makes it.
    void afterBoxes() {
        settle();
        TestSupport::reactivate(d5);
        settle();
    }

    void start() {
        click(button("Command1"));
        settle();
    }

    // Replaces the text of a gap by typing: select all, then the keys of `text`.
    void retype(TextBox* box, const QString& text) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        bool typeable = false;
        const QString keys = TestSupport::keysFor(text, &typeable);
        QVERIFY2(typeable, qPrintable(text));
        TestSupport::typeKeys(box, keys);
    }

    void enter() {
        TestSupport::pressEnter(focused() ? focused() : d5);
        settle();
    }

    // Chooses an item of the person list as a learner does: the arrow of the combo box
    // opens the list, a click picks the item.
    void chooseFromList(const QString& item) {
        QComboBox* box = combo();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
        QAbstractItemView* list = box->view();
        QTRY_VERIFY(list->isVisible());
        const QModelIndex index = list->model()->index(box->findText(item), 0);
        QVERIFY(index.isValid());
        list->setCurrentIndex(index);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        afterBoxes(); // the window is active again once the list has gone
    }

    bool isLocked(int n) const {
        const QPalette palette = gap(n)->palette();
        return !gap(n)->isEnabled() && palette.color(QPalette::Disabled, QPalette::Base) == Cyan &&
               palette.color(QPalette::Disabled, QPalette::Text) == Black;
    }

    bool isOpenGap(int n, const QColor& text) const {
        const QPalette palette = gap(n)->palette();
        return gap(n)->isEnabled() && palette.color(QPalette::Active, QPalette::Base) == White &&
               palette.color(QPalette::Active, QPalette::Text) == text;
    }

    int lockedCount() const {
        int count = 0;
        for (int n = 0; n < Cloze::GapCount; ++n)
            count += gap(n)->isEnabled() ? 0 : 1;
        return count;
    }

    // The text as the learner reads it off the screen: the boxes line by line, left to
    // right, each with what its one line shows.
    QString screenText() const {
        QList<TextBox*> all;
        for (int n = 0; n < Cloze::GapCount; ++n)
            all << gap(n);
        for (int k = 0; k < Cloze::PieceCount; ++k)
            all << piece(k);
        std::sort(all.begin(), all.end(), [](TextBox* a, TextBox* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        QStringList words;
        for (TextBox* box : all) {
            const QString shown = box->text().section(u'\n', 0, 0).remove(u'\r');
            if (!shown.isEmpty())
                words << shown;
        }
        QString text = words.join(u' ');
        text.replace(QStringLiteral(" ."), QStringLiteral("."));
        text.replace(QStringLiteral(" ,"), QStringLiteral(","));
        return text;
    }

private slots:
    void init() {
        startProgram();
        QVERIFY(openFromMainMenu());
    }

    void cleanup() {
        stopProgram();
        d5 = nullptr;
    }

    void opening() {
        QCOMPARE(d5->windowTitle(), QString("  Mondó! --- 10. lecke: 5."));
        QCOMPARE(control<QLabel>(d5, "Label2")->text(), QString("5. Put in the missing words and suffexes."));
        QCOMPARE(session().ExerciseNo, 5);
        QVERIFY(!button("Command11")->isEnabled());
        QCOMPARE(button("Command1")->text(), QString("&Start"));
        QVERIFY(d5->defaultButton() == button("Command2"));
        QVERIFY(control<QLabel>(d5, "Label3")->isHidden());
        QCOMPARE(control<QLabel>(d5, "Label3")->text(), Drill::KeyLegend);
        auto* onTop = d5->findChild<QAction*>("mnuOntop");
        QVERIFY(onTop && onTop->isChecked());
        QVERIFY(d5->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(d5->client()->size(), QSize(9210 / 15, 5880 / 15));
        QCOMPARE(d5->client()->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
        const QPoint middle = d5->screen()->geometry().center();
        QVERIFY(qAbs(d5->frameGeometry().center().x() - middle.x()) <= 1);
        QVERIFY(qAbs(d5->frameGeometry().center().y() - middle.y()) <= 1);

        QComboBox* Combo1 = combo();
        QVERIFY(Combo1->isEditable());
        QCOMPARE(Combo1->insertPolicy(), QComboBox::NoInsert);
        QCOMPARE(Combo1->currentText(), QString("Ki?"));
        QCOMPARE(Combo1->count(), 3);
        QCOMPARE(Combo1->itemText(0), QString("Mari"));
        QCOMPARE(Combo1->itemText(1), QString("én"));
        QCOMPARE(Combo1->itemText(2), QString("te"));
        QCOMPARE(Combo1->palette().color(QPalette::Base), QColor(0, 0xC0, 0));

        QCOMPARE(piece(0)->text(), QString("Mari"));
        QCOMPARE(piece(1)->text(), QString("ma"));
        for (int n = 0; n < Cloze::GapCount; ++n) {
            QCOMPARE(gap(n)->text(), text(Cloze::Gaps[n].base));
            QVERIFY2(isOpenGap(n, Black), qPrintable(gap(n)->objectName()));
        }
        // The focus is in gap 0, with the caret at the end of its word.
        QCOMPARE(focused(), gap(0));
        QCOMPARE(d5->engine().gap(), 0);
        QCOMPARE(gap(0)->textCursor().position(), 3);
        QVERIFY(!gap(0)->textCursor().hasSelection());
        QCOMPARE(screenText(),
                 QString("Mari ma nem jó. Fáj a fej és a gyomor. Étvágy sincs, nem tud eszik. Láz is "
                         "van. Délután orvos megy. Az orvos kettő hat rendel. Most itthon pihen a "
                         "szoba. Nem tud olvas sem, a szem is fáj. Csak fekszik az ágyban, és rádió "
                         "hallgat. Nincs jó kedv. Nem szeret beteg."));
        QVERIFY(boxes->shown.isEmpty());
    }

    void boxesStandInReadingOrder() {
        // Every line of the text is one row of boxes, in reading order, each box
        // touching the next one.
        for (const QList<Cloze::Slot>& line : Cloze::Lines) {
            TextBox* previous = nullptr;
            for (const Cloze::Slot& slot : line) {
                TextBox* box = slot.kind == Cloze::Slot::Kind::Gap ? gap(slot.number) : piece(slot.number);
                QCOMPARE(box->height(), 435 / 15);
                if (previous) {
                    QCOMPARE(box->y(), previous->y());
                    QCOMPARE(box->x(), previous->x() + previous->width() - 1);
                }
                previous = box;
            }
        }
        // One text line high: what stands after a piece's line break is not seen.
        for (int k = 2; k <= 5; ++k)
            QVERIFY(piece(k)->text().endsWith(u'\n'));
        QCOMPARE(piece(4)->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignLeft);
        QCOMPARE(piece(9)->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(gap(0)->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
    }

    void tabOrder() {
        QStringList expected;
        for (int n = 0; n < Cloze::GapCount; ++n)
            expected << Controls::arrayName("Text1", n);
        expected << "Command1"
                 << "Command4"
                 << "Command5"
                 << "Command6"
                 << "Command7"
                 << "Command3"
                 << "Command2"
                 << "Command9"
                 << "Command10";
        for (int k = 0; k <= 13; ++k)
            expected << Controls::arrayName("Text2", k);
        expected << "Combo1"; // "&5" (tab 51) is disabled and is passed over
        for (int k = 14; k <= 18; ++k)
            expected << Controls::arrayName("Text2", k);
        expected << "Text1(0)";

        QStringList visited;
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            settle();
            QWidget* now = focused();
            while (now && !now->objectName().startsWith("Text") && !now->objectName().startsWith("Co"))
                now = now->parentWidget(); // the field of the combo box
            visited << (now ? now->objectName() : QString("none"));
        }
        QCOMPARE(visited, expected.mid(1));
        QVERIFY(boxes->shown.isEmpty()); // moving without typing compares nothing

        // The tab position of gap n is n.
        for (int n = 0; n < Cloze::GapCount; ++n)
            QCOMPARE(d5->tabIndexOf(gap(n)), n);
        QCOMPARE(d5->tabIndexOf(button("Command11")), 51);
        QCOMPARE(d5->tabIndexOf(piece(14)), 55);
    }

    // ---------------------------------------------------------------------------------
    // Working through the text

    void completeTheTextGapByGap_data() { TestSupport::addCompletedTextRows(); }

    void completeTheTextGapByGap() {
        QFETCH(int, person);
        QFETCH(QString, expected);
        chooseFromList(text(Cloze::Persons[person].item));
        QCOMPARE(d5->engine().person(), person);
        start();
        QCOMPARE(piece(0)->text(), text(Cloze::Persons[person].piece0));
        QCOMPARE(piece(1)->text(), text(Cloze::Persons[person].piece1));
        for (int n = 0; n < Cloze::GapCount; ++n) {
            QVERIFY2(isOpenGap(n, Blue), qPrintable(gap(n)->objectName()));
            QCOMPARE(gap(n)->text(), text(Cloze::Gaps[n].base));
        }
        for (int n = 0; n < Cloze::GapCount; ++n) {
            // The focus is in the next gap, which Gap names.
            QCOMPARE(focused(), gap(n));
            QCOMPARE(d5->engine().gap(), n);
            retype(gap(n), answerFor(person, n));
            enter();
            QVERIFY2(isLocked(n), qPrintable(gap(n)->objectName()));
            QCOMPARE(d5->engine().rightCount(), n + 1);
            QCOMPARE(d5->engine().typed(), 0);
            if (n < Cloze::GapCount - 1)
                QVERIFY(boxes->shown.isEmpty());
        }
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes->shown[0].title, session().MsgTitle);
        QCOMPARE(boxes->shown[0].text, Completed);
        QCOMPARE(TestSupport::beeps(), 0);
        QCOMPARE(button("Command1")->text(), QString("&Restart"));
        QCOMPARE(screenText(), expected);
        afterBoxes();
        // No locked gap holds the focus.
        QVERIFY(!qobject_cast<TextBox*>(focused()) || focused()->isEnabled());
    }

    // The last gap answered while earlier gaps are still open: the focus goes round to
    // the first open gap, past the accepted ones, whether the answer was confirmed with
    // Enter or by moving into another gap. A screen reader hears the answer, the count
    // and that the focus goes back before the gap it lands in reads its own name, which
    // the announcement does not say again.
    void lastGapGoesRoundToTheFirstOpenGap_data() {
        QTest::addColumn<QList<int>>("acceptedBefore");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<int>("firstOpen");
        QTest::newRow("Enter, every earlier gap open") << QList<int>{} << true << 0;
        QTest::newRow("Enter, gaps 0 and 1 accepted") << QList<int>{0, 1} << true << 2;
        QTest::newRow("a click into gap 10, every earlier gap open") << QList<int>{} << false << 0;
        QTest::newRow("a click into gap 10, gaps 0 and 1 accepted") << QList<int>{0, 1} << false << 2;
    }

    void lastGapGoesRoundToTheFirstOpenGap() {
        QFETCH(QList<int>, acceptedBefore);
        QFETCH(bool, byEnter);
        QFETCH(int, firstOpen);
        start();
        for (int n : acceptedBefore) {
            retype(gap(n), answerFor(0, n));
            enter();
            QVERIFY(isLocked(n));
        }
        click(gap(23));
        settle();
        retype(gap(23), answerFor(0, 23));
        QStringList heardAsTheGapArrives;
        const QMetaObject::Connection arrivals =
            connect(qApp, &QApplication::focusChanged, this, [&](QWidget*, QWidget* now) {
                if (now == gap(firstOpen))
                    heardAsTheGapArrives << d5->lastAnnouncement();
            });
        if (byEnter) {
            enter();
        } else {
            click(gap(10));
            afterBoxes();
        }
        disconnect(arrivals);
        QVERIFY(isLocked(23));
        QCOMPARE(focused(), gap(firstOpen));
        const QString wrap = QStringLiteral("Accepted: %1 %2 of 24 done. Back to the first open gap.")
                                 .arg(Drill::fullStop(answerFor(0, 23)).text)
                                 .arg(acceptedBefore.size() + 1);
        QCOMPARE(heardAsTheGapArrives, QStringList{wrap});
        QCOMPARE(d5->lastAnnouncement(), wrap);
        QCOMPARE(d5->engine().gap(), firstOpen);
        QCOMPARE(d5->engine().rightCount(), acceptedBefore.size() + 1);
        QCOMPARE(d5->engine().typed(), 0);
        QVERIFY(boxes->shown.isEmpty());
        QVERIFY(!isLocked(10));
        QCOMPARE(gap(firstOpen)->textCursor().position(), gap(firstOpen)->text().size());
    }

    void theGapsRightForMariAtStart() {
        start();
        const QList<int> right{5, 9, 12, 14, 18, 20, 22};
        for (int n = 0; n < Cloze::GapCount; ++n) {
            click(gap(n)); // nothing typed: entering compares nothing
            settle();
            boxes->clear();
            TestSupport::resetBeeps();
            enter();
            afterBoxes();
            QCOMPARE(isLocked(n), right.contains(n));
            QCOMPARE(boxes->texts(), right.contains(n) ? QStringList() : QStringList{Wrong});
            QCOMPARE(TestSupport::beeps(), right.contains(n) ? 0 : 1);
        }
        QCOMPARE(d5->engine().rightCount(), right.size());
    }

    void spacesCaseAndLetters_data() {
        QTest::addColumn<int>("gapNo");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two blanks inside") << 2 << "a  feje" << true << "a feje";
        QTest::newRow("five blanks inside") << 2 << "a     feje" << true << "a feje";
        QTest::newRow("blanks around are kept in the box") << 2 << "   a feje  " << true << " a feje ";
        QTest::newRow("one leading blank") << 2 << " a feje" << true << " a feje";
        QTest::newRow("capital F") << 2 << "a Feje" << false << "a Feje";
        QTest::newRow("wrong text, blanks collapsed") << 3 << "a  gyomor" << false << "a gyomor";
        QTest::newRow("lower-case sentence start") << 4 << "étvágya" << false << "étvágya";
        QTest::newRow("capital Nincs in gap 0") << 0 << "Nincs" << false << "Nincs";
        QTest::newRow("kettőtől through the [ key") << 10 << "kettőtől" << true << "kettőtől";
        QTest::newRow("kettotol without accents") << 10 << "kettotol" << false << "kettotol";
        QTest::newRow("rádiót through the ' key") << 19 << "rádiót" << true << "rádiót";
        QTest::newRow("Étvágya through the : key") << 4 << "Étvágya" << true << "Étvágya";
    }

    void spacesCaseAndLetters() {
        QFETCH(int, gapNo);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, shown);
        start();
        click(gap(gapNo));
        settle();
        retype(gap(gapNo), typed);
        QCOMPARE(gap(gapNo)->text(), QString(typed)); // the keyboard map gave the letters
        enter();
        afterBoxes();
        QCOMPARE(gap(gapNo)->text(), shown);
        QCOMPARE(isLocked(gapNo), accepted);
        if (accepted) {
            QVERIFY(boxes->shown.isEmpty());
            QCOMPARE(TestSupport::beeps(), 0);
            QCOMPARE(focused(), gap(gapNo + 1));
        } else {
            QCOMPARE(boxes->shown.size(), 1);
            QCOMPARE(boxes->shown[0].icon, QMessageBox::Warning);
            QCOMPARE(boxes->shown[0].title, session().MsgTitle);
            QCOMPARE(boxes->shown[0].text, Wrong);
            QCOMPARE(TestSupport::beeps(), 1);
            QCOMPARE(focused(), gap(gapNo));
            QCOMPARE(d5->engine().gap(), gapNo);
        }
    }

    // "Explain mistakes", below On Top, off at the first start. While it is on, a wrong
    // gap's warning has the reason below its text where a rule gives one.
    void explainMistakes_data() {
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("gapNo");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::newRow("off") << false << 10 << "kettotol"
                             << "";
        QTest::newRow("on: the double acute left off") << true << 10 << "kettotol"
                                                       << "Check the accents: ő, not o.";
        QTest::newRow("on: no rule applies") << true << 10 << "xyz"
                                             << "";
    }

    void explainMistakes() {
        QFETCH(bool, on);
        QFETCH(int, gapNo);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        auto* menu = d5->findChild<QMenu*>("mnuOptions");
        auto* explain = d5->findChild<QAction*>("mnuExplain");
        QVERIFY(menu && explain);
        QCOMPARE(menu->actions().mid(0, 6),
                 (QList<QAction*>{d5->findChild<QAction*>("mnuOntop"), explain,
                                  d5->findChild<QAction*>("mnuSpeak"), d5->findChild<QAction*>("mnuSayAgain"),
                                  d5->findChild<QAction*>("mnuKeepProgress"),
                                  d5->findChild<QAction*>("mnuForget")}));
        // Then Show practice count (off at first); below a separator, the progress window.
        QCOMPARE(menu->actions().size(), 9);
        QCOMPARE(menu->actions().at(6)->objectName(), QString("mnuShowPractice"));
        QVERIFY(menu->actions().at(6)->isCheckable() && !menu->actions().at(6)->isChecked());
        QVERIFY(menu->actions().at(7)->isSeparator());
        QCOMPARE(menu->actions().at(8)->objectName(), QString("mnuProgress"));
        QCOMPARE(explain->text(), QString("&Explain mistakes"));
        QVERIFY(explain->isCheckable() && !explain->isChecked());
        if (on)
            explain->trigger();
        QCOMPARE(session().options.explainMistakes(), on);
        start();
        click(gap(gapNo));
        settle();
        retype(gap(gapNo), typed);
        enter();
        afterBoxes();
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes->shown[0].title, session().MsgTitle);
        QCOMPARE(boxes->shown[0].text, Wrong);
        QCOMPARE(boxes->shown[0].informativeText, line);
        QCOMPARE(TestSupport::beeps(), 1);
        QCOMPARE(focused(), gap(gapNo));
        // The right text then: the gap is locked, and no box comes.
        retype(gap(gapNo), "kettőtől");
        enter();
        afterBoxes();
        QVERIFY(isLocked(gapNo));
        QCOMPARE(boxes->shown.size(), 1);
    }

    void wrongAnswerWarnsOnce_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Enter in the gap") << "enter";
        QTest::newRow("a click on Next") << "click";
        QTest::newRow("the access key of Next") << "alt";
    }

    void wrongAnswerWarnsOnce() {
        QFETCH(QString, how);
        start();
        retype(gap(0), "nincsen");
        if (how == "enter")
            enter();
        else if (how == "click")
            click(button("Command2"));
        else
            QTest::keyClick(gap(0), Qt::Key_N, Qt::AltModifier); // the button answers a moment later
        QTRY_COMPARE(boxes->shown.size(), 1);
        afterBoxes();
        QTest::qWait(20); // room for a second warning, if one were to come
        afterBoxes();
        QCOMPARE(boxes->texts(), QStringList{Wrong});
        QCOMPARE(TestSupport::beeps(), 1);
        QCOMPARE(gap(0)->text(), QString("nincsen"));
        QCOMPARE(focused(), gap(0));
        QCOMPARE(d5->engine().typed(), 1);
        QVERIFY(!isLocked(0));
    }

    // A paste of a million characters is cut to what a gap takes, with a beep, and the
    // window goes on at once; a long paste within it is cleaned up as a typed answer.
    void pastedMillionCharacters() {
        start();
        click(gap(2));
        settle();
        QGuiApplication::clipboard()->setText(QString(1'000'000, u'x'));
        QTest::keyClick(gap(2), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(gap(2), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(gap(2)->text(), QString(TextBox::MaxTyped, u'x'));
        QCOMPARE(TestSupport::beeps(), 1);
        QString pasted = QStringLiteral("a") + QString(TextBox::MaxTyped - 5, u' ') + QStringLiteral("feje");
        QCOMPARE(pasted.size(), TextBox::MaxTyped);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(gap(2), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(gap(2), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(gap(2)->text().size(), TextBox::MaxTyped);
        QCOMPARE(TestSupport::beeps(), 1);
        enter();
        QCOMPARE(gap(2)->text(), QString("a feje"));
        QVERIFY(isLocked(2));

        // A wrong paste keeps its text, collapsed.
        click(gap(3));
        settle();
        pasted.clear();
        QString collapsed;
        for (int run = 1; pasted.size() < TextBox::MaxTyped - 60; run = run % 50 + 1) {
            pasted += QStringLiteral("ab") + QString(run, u' ');
            collapsed += QStringLiteral("ab ");
        }
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(gap(3), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(gap(3), Qt::Key_V, Qt::ControlModifier);
        enter();
        afterBoxes();
        QCOMPARE(gap(3)->text(), collapsed);
        QCOMPARE(boxes->texts(), QStringList{Wrong});
    }

    // ---------------------------------------------------------------------------------
    // Leaving and entering gaps

    void typingThenClickingAnotherGap_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("right answer") << "nincs" << true;
        QTest::newRow("wrong answer") << "nincsen" << false;
    }

    void typingThenClickingAnotherGap() {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        start();
        retype(gap(0), typed);
        click(gap(5));
        afterBoxes();
        if (right) {
            // The gap that was left is accepted; the focus goes to the next open gap
            // after it, not to the gap clicked.
            QVERIFY(isLocked(0));
            QCOMPARE(focused(), gap(1));
            QCOMPARE(d5->engine().gap(), 1);
            QVERIFY(boxes->shown.isEmpty());
            QCOMPARE(d5->engine().typed(), 0);
        } else {
            QCOMPARE(boxes->texts(), QStringList{Wrong});
            QCOMPARE(TestSupport::beeps(), 1);
            QCOMPARE(focused(), gap(0));
            QCOMPARE(d5->engine().gap(), 0);
            QCOMPARE(gap(0)->text(), typed);
        }
        QVERIFY(!isLocked(5));
        QCOMPARE(gap(5)->text(), QString("nem tud"));
        // The caret stands at the end of the gap that now holds the focus.
        auto* now = qobject_cast<TextBox*>(focused());
        QVERIFY(now);
        QCOMPARE(now->textCursor().position(), now->text().size());
    }

    void movingWithoutTypingComparesNothing() {
        start();
        click(gap(3));
        settle();
        QCOMPARE(d5->engine().gap(), 3);
        click(gap(7));
        settle();
        QCOMPARE(d5->engine().gap(), 7);
        QTest::keyClick(focused(), Qt::Key_Tab);
        settle();
        QCOMPARE(d5->engine().gap(), 8);
        click(gap(7));
        settle();
        QCOMPARE(d5->engine().gap(), 7);
        // Nor after a right answer: accepting clears what was typed.
        click(gap(0));
        settle();
        retype(gap(0), "nincs");
        enter();
        QVERIFY(isLocked(0));
        click(gap(4));
        settle();
        click(gap(2));
        settle();
        QCOMPARE(d5->engine().gap(), 2);
        QVERIFY(boxes->shown.isEmpty());
        QCOMPARE(d5->engine().rightCount(), 1);
    }

    void anyKeyCountsAsTyping_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("a letter") << int(Qt::Key_X);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
        QTest::newRow("an arrow key") << int(Qt::Key_Left);
    }

    void anyKeyCountsAsTyping() {
        QFETCH(int, key);
        start();
        click(gap(2)); // "a fej" is wrong for "Mari"
        settle();
        QTest::keyClick(gap(2), Qt::Key(key));
        QCOMPARE(d5->engine().typed(), 1);
        click(gap(6));
        afterBoxes();
        QCOMPARE(boxes->texts(), QStringList{Wrong});
        QCOMPARE(focused(), gap(2));
    }

    // The keys of a command as a keyboard sends them: the modifier pressed on its own,
    // the key pressed and released while it is held, then the modifier released. Each
    // event goes where the keyboard's would, to the widget with the focus.
    static void chord(const QList<Qt::Key>& modifierKeys, Qt::Key key, const QString& text) {
        Qt::KeyboardModifiers held;
        // An event while no window of the program has the keyboard goes elsewhere.
        const auto send = [](QTest::KeyAction action, Qt::Key code, const QString& carried,
                             Qt::KeyboardModifiers modifiers) {
            QWidget* target = focused() ? focused() : QApplication::activeWindow();
            if (target)
                QTest::sendKeyEvent(action, target, code, carried, modifiers);
        };
        for (Qt::Key modifierKey : modifierKeys) {
            send(QTest::Press, modifierKey, QString(), held);
            held |= modifierOf(modifierKey);
        }
        send(QTest::Press, key, text, held);
        send(QTest::Release, key, text, held);
        for (auto it = modifierKeys.crbegin(); it != modifierKeys.crend(); ++it) {
            send(QTest::Release, *it, QString(), held);
            held &= ~modifierOf(*it);
        }
        settle();
    }

    static Qt::KeyboardModifier modifierOf(Qt::Key key) {
        switch (key) {
        case Qt::Key_Alt:
            return Qt::AltModifier;
        case Qt::Key_Control:
            return Qt::ControlModifier;
        case Qt::Key_Shift:
            return Qt::ShiftModifier;
        case Qt::Key_Meta:
            return Qt::MetaModifier;
        default:
            return Qt::NoModifier;
        }
    }

    // A key pressed as part of a command is no typing: leaving the gap afterwards
    // compares nothing. A character inserted while a modifier is held is typing.
    void commandKeysAreNoTyping_data() {
        QTest::addColumn<QList<Qt::Key>>("modifiers");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typing");
        using Keys = QList<Qt::Key>;
        const Keys alt{Qt::Key_Alt};
        QTest::newRow("Alt+S, Start's access key") << alt << int(Qt::Key_S) << "s" << false;
        QTest::newRow("Alt+Q, no access key") << alt << int(Qt::Key_Q) << "" << false;
        QTest::newRow("Alt+F4 with no window manager") << alt << int(Qt::Key_F4) << "" << false;
        QTest::newRow("Ctrl+A selects all") << Keys{Qt::Key_Control} << int(Qt::Key_A) << "\x01" << false;
        QTest::newRow("Ctrl+C copies") << Keys{Qt::Key_Control} << int(Qt::Key_C) << "\x03" << false;
        QTest::newRow("Alt and Shift, switching layouts") << alt << int(Qt::Key_Shift) << "" << false;
        QTest::newRow("Meta alone") << Keys{} << int(Qt::Key_Meta) << "" << false;
        QTest::newRow("AltGr reported as Ctrl+Alt types @")
            << Keys{Qt::Key_Control, Qt::Key_Alt} << int(Qt::Key_At) << "@" << true;
        QTest::newRow("Ctrl+V pastes") << Keys{Qt::Key_Control} << int(Qt::Key_V) << "\x16" << true;
        QTest::newRow("Shift alone") << Keys{} << int(Qt::Key_Shift) << "" << false;
        QTest::newRow("Shift+X types a capital") << Keys{Qt::Key_Shift} << int(Qt::Key_X) << "X" << true;
    }

    void commandKeysAreNoTyping() {
        QFETCH(QList<Qt::Key>, modifiers);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, typing);
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        start();
        QCOMPARE(focused(), gap(0));
        chord(modifiers, Qt::Key(key), text);
        TestSupport::reactivate(d5);
        QCOMPARE(d5->engine().typed(), typing ? 1 : 0);
        QTest::keyClick(focused(), Qt::Key_Tab);
        afterBoxes();
        QCOMPARE(boxes->texts(), typing ? QStringList{Wrong} : QStringList{});
        QCOMPARE(TestSupport::beeps(), typing ? 1 : 0);
        QCOMPARE(focused(), gap(typing ? 0 : 1));
    }

    // Shift+Tab back out of a gap, as a keyboard sends it (Shift pressed, Tab pressed and
    // released while Shift is held, Shift released): out of a gap never typed in it
    // compares nothing, so the focus goes back freely; after typing it compares.
    void shiftTabBackOutOfAGap_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("untouched") << QString();
        QTest::newRow("typed in") << QStringLiteral("x");
    }

    void shiftTabBackOutOfAGap() {
        QFETCH(QString, typed);
        start();
        click(gap(3));
        settle();
        if (!typed.isEmpty())
            QTest::keyClicks(gap(3), typed);
        chord({Qt::Key_Shift}, Qt::Key_Backtab, QString());
        afterBoxes();
        QCOMPARE(boxes->texts(), typed.isEmpty() ? QStringList{} : QStringList{Wrong});
        QCOMPARE(focused(), gap(typed.isEmpty() ? 2 : 3));
        if (!typed.isEmpty())
            return;
        // Back once more and forth again: an untouched gap never takes the focus back.
        chord({Qt::Key_Shift}, Qt::Key_Backtab, QString());
        QCOMPARE(focused(), gap(1));
        QTest::keyClick(focused(), Qt::Key_Tab);
        afterBoxes();
        QVERIFY(boxes->shown.isEmpty());
        QCOMPARE(focused(), gap(2));
    }

    // Leaving by Exit's access key and coming back by the main menu's: the Alt held for
    // them is no typing, so the window opens onto gap 0 with no warning, every time.
    void leavingAndComingBackByAccessKeys() {
        start();
        for (int round = 0; round < 5; ++round) {
            QCOMPARE(focused(), gap(0));
            chord({Qt::Key_Alt}, Qt::Key_E, "e");
            QTRY_VERIFY(!d5->isOpen());
            QTRY_VERIFY(QTest::qWaitForWindowActive(shell->alap()));
            chord({Qt::Key_Alt}, Qt::Key_5, "5");
            QTRY_VERIFY(d5->isOpen());
            QVERIFY(QTest::qWaitForWindowActive(d5));
            afterBoxes();
            QCOMPARE(boxes->texts(), QStringList{});
            QCOMPARE(d5->engine().typed(), 0);
        }
        QCOMPARE(TestSupport::beeps(), 0);
    }

    // A key that the keyboard map turns into a Hungarian letter is typing as much as any
    // other key: leaving the gap afterwards compares it.
    void mappedKeyCountsAsTyping_data() {
        QTest::addColumn<char>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("[ types ő") << '[' << "a fejő";
        QTest::newRow("; types é") << ';' << "a fejé";
        QTest::newRow("' types á") << '\'' << "a fejá";
    }

    void mappedKeyCountsAsTyping() {
        QFETCH(char, key);
        QFETCH(QString, shown);
        start();
        click(gap(2)); // "a fej" is wrong for "Mari"
        settle();
        QCOMPARE(d5->engine().typed(), 0);
        QTest::keyClick(gap(2), key);
        QCOMPARE(gap(2)->text(), shown);
        QCOMPARE(d5->engine().typed(), 1);
        click(gap(6));
        afterBoxes();
        QCOMPARE(boxes->texts(), QStringList{Wrong});
        QCOMPARE(TestSupport::beeps(), 1);
        QCOMPARE(focused(), gap(2));
        QCOMPARE(d5->engine().gap(), 2);
        QCOMPARE(gap(2)->text(), shown);
    }

    void leavingForAButtonOrPiece_data() {
        QTest::addColumn<QString>("via");
        QTest::addColumn<bool>("right");
        QTest::newRow("Char, wrong") << "Command10" << false;
        QTest::newRow("Char, right") << "Command10" << true;
        QTest::newRow("a piece, wrong") << "Text2(3)" << false;
        QTest::newRow("a piece, right") << "Text2(3)" << true;
        QTest::newRow("the person list, wrong") << "Combo1" << false;
    }

    void leavingForAButtonOrPiece() {
        QFETCH(QString, via);
        QFETCH(bool, right);
        start();
        click(gap(2));
        settle();
        retype(gap(2), right ? "a feje" : "a fejem");
        click(control<QWidget>(d5, via));
        settle();
        QVERIFY(boxes->shown.isEmpty()); // a button or a piece compares nothing
        QVERIFY(!isLocked(2));
        // Back into the same gap: the gap that was left is compared first.
        click(gap(2));
        afterBoxes();
        if (right) {
            QVERIFY(isLocked(2));
            QCOMPARE(focused(), gap(3));
            QVERIFY(boxes->shown.isEmpty());
        } else {
            QCOMPARE(boxes->texts(), QStringList{Wrong});
            QCOMPARE(focused(), gap(2));
        }
    }

    void afterAWrongAnswerEveryMoveComparesAgain() {
        start();
        retype(gap(0), "nem");
        enter();
        afterBoxes();
        QCOMPARE(boxes->shown.size(), 1);
        click(gap(4));
        afterBoxes();
        QCOMPARE(boxes->shown.size(), 2);
        QCOMPARE(focused(), gap(0));
        click(gap(6));
        afterBoxes();
        QCOMPARE(boxes->shown.size(), 3);
        QTest::keyClick(focused(), Qt::Key_Tab);
        afterBoxes();
        QCOMPARE(boxes->shown.size(), 4);
        QCOMPARE(focused(), gap(0));
        QCOMPARE(TestSupport::beeps(), 4);
        // Corrected, the next move accepts it and goes to the gap after it.
        retype(gap(0), "nincs");
        click(gap(6));
        afterBoxes();
        QCOMPARE(boxes->shown.size(), 4);
        QVERIFY(isLocked(0));
        QCOMPARE(focused(), gap(1));
        QVERIFY(!isLocked(6));
    }

    void reactivatingTheWindowComparesNothing() {
        start();
        click(gap(2));
        settle();
        retype(gap(2), "a fejem");
        // Another window takes the activation; then this one gets it back.
        shell->hatter()->activateWindow();
        QApplication::setActiveWindow(shell->hatter());
        settle();
        TestSupport::reactivate(d5);
        settle();
        QCOMPARE(focused(), gap(2));
        QVERIFY(boxes->shown.isEmpty());
        // The typed text is still compared when the learner leaves the gap.
        click(gap(8));
        afterBoxes();
        QCOMPARE(boxes->texts(), QStringList{Wrong});
    }

    // The window object destroyed while it is on screen, active, with the focus in a
    // gap (the program torn down with exercise 5 open): destroying it moves the
    // activation away, and no focus handling of the window may run once its own part
    // is gone. The sanitizer build reports such a call; afterwards the program works
    // on as a new start.
    void destroyedWhileOnScreen() {
        start();
        click(gap(3));
        settle();
        retype(gap(3), "x");
        QVERIFY(QApplication::activeWindow() == d5);
        QVERIFY(focused() == gap(3));
        shell.reset();
        d5 = nullptr;
        settle();
        QVERIFY(boxes->shown.isEmpty());

        shell = std::make_unique<Shell>();
        QVERIFY(openFromMainMenu());
        start();
        retype(gap(0), "nincsen");
        click(gap(5));
        afterBoxes();
        QCOMPARE(boxes->texts(), QStringList{Wrong});
        QCOMPARE(focused(), gap(0));
    }

    void entriesQueuedTogetherNeverNestAComparison() {
        start();
        retype(gap(0), "nincsen");
        // Two clicks handled before either entry is: the first entry's warning is on
        // screen while the second is still waiting.
        int openBoxes = 0;
        int mostOpen = 0;
        boxes->whenShown = [&](QMessageBox*) {
            const auto all = QApplication::topLevelWidgets();
            openBoxes = int(std::count_if(all.cbegin(), all.cend(), [](QWidget* w) {
                return qobject_cast<QMessageBox*>(w) && w->isVisible();
            }));
            mostOpen = std::max(mostOpen, openBoxes);
        };
        click(gap(5));
        click(gap(7));
        afterBoxes();
        QTest::qWait(20);
        afterBoxes();
        QCOMPARE(mostOpen, 1);
        QVERIFY(!boxes->shown.isEmpty());
        QCOMPARE(focused(), gap(0));
        QCOMPARE(d5->engine().gap(), 0);
        QCOMPARE(gap(0)->text(), QString("nincsen"));
    }

    void entryHandledAfterTheFocusWentToAButton() {
        start();
        // The entry into gap 5 is handled only once the focus is already on Char.
        click(gap(5));
        click(button("Command10"));
        settle();
        QCOMPARE(focused(), button("Command10"));
        QCOMPARE(d5->engine().gap(), 5);
        click(button("Command4"));
        afterBoxes();
        QCOMPARE(boxes->texts(), QStringList{"The correct solution is: nem tud"});
        QCOMPARE(focused(), gap(5));
    }

    void solutionAfterTyping_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("wrong text") << "nincsen" << false;
        QTest::newRow("right text") << "nincs" << true;
    }

    void solutionAfterTyping() {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        start();
        retype(gap(0), typed);
        click(button("Command4"));
        afterBoxes();
        QVERIFY(!boxes->shown.isEmpty());
        QCOMPARE(boxes->shown[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes->shown[0].title, session().MsgTitle);
        QCOMPARE(boxes->shown[0].text, QString("The correct solution is: nincs"));
        // Coming back into the gap compares what was typed.
        if (right) {
            QCOMPARE(boxes->shown.size(), 1);
            QVERIFY(isLocked(0));
            QCOMPARE(focused(), gap(1));
        } else {
            QCOMPARE(boxes->texts(), (QStringList{"The correct solution is: nincs", Wrong}));
            QCOMPARE(focused(), gap(0));
            QCOMPARE(gap(0)->text(), typed);
        }
    }

    void solutionWithoutTypingOnlyShows() {
        start();
        click(gap(13));
        settle();
        click(button("Command4"));
        afterBoxes();
        QCOMPARE(boxes->texts(), QStringList{"The correct solution is: a szobában"});
        QCOMPARE(focused(), gap(13));
        QCOMPARE(gap(13)->text(), QString("a szoba"));
        QVERIFY(!isLocked(13));
        QCOMPARE(d5->engine().rightCount(), 0);
    }

    void startWhileTyped_data() {
        QTest::addColumn<int>("gapNo");
        QTest::addColumn<bool>("baseWordRight");
        QTest::newRow("gap 5, base word right for Mari") << 5 << true;
        QTest::newRow("gap 3, base word wrong") << 3 << false;
    }

    void startWhileTyped() {
        QFETCH(int, gapNo);
        QFETCH(bool, baseWordRight);
        start();
        click(gap(gapNo));
        settle();
        retype(gap(gapNo), "xyz");
        // Start writes the base words; when gap 0 gets the focus the gap that was
        // current before is compared, holding its base word again.
        start();
        afterBoxes();
        QCOMPARE(gap(gapNo)->text(), text(Cloze::Gaps[gapNo].base));
        if (baseWordRight) {
            QVERIFY(isLocked(gapNo));
            QCOMPARE(focused(), gap(gapNo + 1));
            QVERIFY(boxes->shown.isEmpty());
            QCOMPARE(d5->engine().rightCount(), 1);
        } else {
            QCOMPARE(boxes->texts(), QStringList{Wrong});
            QCOMPARE(focused(), gap(gapNo));
            QCOMPARE(d5->engine().rightCount(), 0);
        }
    }

    // ---------------------------------------------------------------------------------
    // Persons

    void personChangeAfterStart() {
        chooseFromList("én");
        QCOMPARE(piece(0)->text(), QString("(Én)"));
        QCOMPARE(piece(1)->text(), QString("ma")); // piece 1 changes at Start
        start();
        QCOMPARE(piece(1)->text(), QString("Ma"));
        chooseFromList("Mari");
        QCOMPARE(d5->engine().person(), 0);
        QCOMPARE(piece(0)->text(), QString("Mari"));
        QCOMPARE(piece(1)->text(), QString("Ma"));
        // The answers loaded by the last Start stay in force.
        click(gap(0));
        settle();
        retype(gap(0), "nem vagyok");
        enter();
        QVERIFY(isLocked(0));
        retype(gap(1), "jól");
        enter();
        retype(gap(2), "a feje");
        enter();
        afterBoxes();
        QCOMPARE(boxes->texts(), QStringList{Wrong});
        retype(gap(2), "a fejem");
        enter();
        QVERIFY(isLocked(2));
        // The next Start loads them for "Mari".
        start();
        QCOMPARE(piece(1)->text(), QString("ma"));
        retype(gap(0), "nem vagyok");
        enter();
        afterBoxes();
        QCOMPARE(boxes->shown.size(), 2);
        retype(gap(0), "nincs");
        enter();
        QVERIFY(isLocked(0));
        QCOMPARE(d5->engine().rightCount(), 1);
    }

    void typedNameChoosesNoPerson_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("leave");
        QTest::newRow("te, then Tab") << "te" << int(Qt::Key_Tab);
        QTest::newRow("én, then Enter") << "én" << int(Qt::Key_Return);
        QTest::newRow("Mari after te, then Tab") << "Mari" << int(Qt::Key_Tab);
    }

    void typedNameChoosesNoPerson() {
        QFETCH(QString, name);
        QFETCH(int, leave);
        if (name == "Mari")
            chooseFromList("te");
        const int person = d5->engine().person();
        const QString label = piece(0)->text();
        QComboBox* Combo1 = combo();
        click(Combo1);
        settle();
        QTest::keyClick(Combo1->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        TestSupport::typeText(Combo1->lineEdit(), name);
        QTest::keyClick(Combo1->lineEdit(), Qt::Key(leave));
        afterBoxes();
        QCOMPARE(d5->engine().person(), person);
        QCOMPARE(piece(0)->text(), label);
        QCOMPARE(Combo1->count(), 3); // Enter adds nothing to the list
        // Enter in the combo box presses Next, as anywhere outside a button.
        QCOMPARE(boxes->shown.size(), leave == Qt::Key_Return ? 1 : 0);
    }

    void arrowKeysChooseFromTheList() {
        QComboBox* Combo1 = combo();
        click(Combo1);
        settle();
        QTest::keyClick(Combo1, Qt::Key_Down); // Mari
        QTest::keyClick(Combo1, Qt::Key_Down); // én
        QCOMPARE(Combo1->currentText(), QString("én"));
        QCOMPARE(d5->engine().person(), 1);
        QCOMPARE(piece(0)->text(), QString("(Én)"));
        QTest::keyClick(Combo1, Qt::Key_Down);
        QCOMPARE(piece(0)->text(), QString("(Te)"));
        QCOMPARE(d5->engine().person(), 2);
    }

    // ---------------------------------------------------------------------------------
    // Before the first Start, completion, reopening

    void nextBeforeTheFirstStart() {
        // Nothing has been started: every answer is empty.
        QVERIFY(std::all_of(d5->engine().answers().cbegin(), d5->engine().answers().cend(),
                            [](const QString& a) { return a.isEmpty(); }));
        enter(); // gap 0 holds "nem"
        afterBoxes();
        QCOMPARE(boxes->texts(), QStringList{Wrong});
        click(button("Command4"));
        afterBoxes();
        QCOMPARE(boxes->shown.last().text, QString("The correct solution is: "));
        QCOMPARE(focused(), gap(0));
        // An empty gap is right.
        click(gap(16));
        settle();
        enter();
        QVERIFY(isLocked(16));
        QCOMPARE(focused(), gap(17));
        // So is one the learner empties.
        click(gap(3));
        settle();
        QTest::keyClick(gap(3), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(gap(3), Qt::Key_Backspace);
        enter();
        QVERIFY(isLocked(3));
        QCOMPARE(focused(), gap(4));
        QCOMPARE(d5->engine().rightCount(), 2);
        QCOMPARE(boxes->shown.size(), 2);
        // Start removes the marks and the count.
        start();
        for (int n = 0; n < Cloze::GapCount; ++n)
            QVERIFY2(isOpenGap(n, Blue), qPrintable(gap(n)->objectName()));
        QCOMPARE(gap(3)->text(), QString("a gyomor"));
        QCOMPARE(d5->engine().rightCount(), 0);
        QCOMPARE(focused(), gap(0));
    }

    void afterCompletionAndRestart() {
        start();
        for (int n = 0; n < Cloze::GapCount; ++n) {
            retype(gap(n), answerFor(0, n));
            enter();
        }
        afterBoxes();
        QCOMPARE(boxes->texts(), QStringList{Completed});
        const QString text = screenText();
        // Next and Enter change nothing visible now.
        enter();
        click(button("Command2"));
        afterBoxes();
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(TestSupport::beeps(), 0);
        QCOMPARE(screenText(), text);
        QCOMPARE(lockedCount(), Cloze::GapCount);
        for (int n = 0; n < Cloze::GapCount; ++n)
            QVERIFY(isLocked(n));
        // Solution cannot put the focus into a locked gap.
        click(button("Command4"));
        afterBoxes();
        QCOMPARE(boxes->shown.last().text, "The correct solution is: " + answerFor(0, d5->engine().gap()));
        QCOMPARE(focused(), button("Command4"));
        // Restart: all gaps open with their base words in blue, the count back to 0.
        click(button("Command1"));
        settle();
        QCOMPARE(button("Command1")->text(), QString("&Restart"));
        QCOMPARE(d5->engine().rightCount(), 0);
        for (int n = 0; n < Cloze::GapCount; ++n) {
            QVERIFY2(isOpenGap(n, Blue), qPrintable(gap(n)->objectName()));
            QCOMPARE(gap(n)->text(), Drill::text(Cloze::Gaps[n].base));
        }
        QCOMPARE(focused(), gap(0));
        // And the text can be done again.
        retype(gap(0), "nincs");
        enter();
        QVERIFY(isLocked(0));
        QCOMPARE(focused(), gap(1));
    }

    void reopeningWithoutStart() {
        chooseFromList("te");
        start();
        for (int n = 0; n < 3; ++n) {
            retype(gap(n), answerFor(2, n));
            enter();
        }
        QCOMPARE(d5->engine().rightCount(), 3);
        click(button("Command10")); // the legend shows
        chooseFromList("én");
        click(button("Command3")); // Exit
        settle();
        QVERIFY(!d5->isOpen());
        QVERIFY(shell->alap()->isVisible());
        QVERIFY(openFromMainMenu());

        // The controls as the layout gives them, the person "Mari" again ...
        QCOMPARE(button("Command1")->text(), QString("&Start"));
        QVERIFY(control<QLabel>(d5, "Label3")->isHidden());
        QCOMPARE(combo()->currentText(), QString("Ki?"));
        QCOMPARE(d5->engine().person(), 0);
        QCOMPARE(piece(0)->text(), QString("Mari"));
        QCOMPARE(piece(1)->text(), QString("ma"));
        for (int n = 0; n < Cloze::GapCount; ++n) {
            QVERIFY2(isOpenGap(n, Black), qPrintable(gap(n)->objectName()));
            QCOMPARE(gap(n)->text(), text(Cloze::Gaps[n].base));
        }
        QCOMPARE(focused(), gap(0));
        // ... but the answers of the last Start ("te") and the count go on: the 21st
        // gap accepted now is the 24th of the run.
        QCOMPARE(d5->engine().rightCount(), 3);
        for (int n = 0; n < Cloze::GapCount; ++n) {
            QCOMPARE(focused(), gap(n));
            retype(gap(n), answerFor(2, n));
            enter();
            QVERIFY(isLocked(n));
            QCOMPARE(boxes->shown.size(), n < 20 ? 0 : 1);
            if (n == 20) {
                QCOMPARE(boxes->texts(), QStringList{Completed});
                QCOMPARE(button("Command1")->text(), QString("&Restart"));
                afterBoxes();
                click(gap(21));
                settle();
            }
        }
        QCOMPARE(TestSupport::beeps(), 0);
        // A new Start loads the answers of the person now chosen.
        start();
        QCOMPARE(d5->engine().answers()[0], QString("nincs"));
    }

    void typedWhenClosedIsComparedOnOpening() {
        start();
        click(gap(3));
        settle();
        retype(gap(3), "a gyomra"); // not confirmed
        click(button("Command3"));
        settle();
        QVERIFY(openFromMainMenu());
        afterBoxes();
        // Gap 0 gets the focus: the gap that was current, rebuilt with its base word,
        // is compared.
        QCOMPARE(boxes->texts(), QStringList{Wrong});
        QCOMPARE(focused(), gap(3));
        QCOMPARE(gap(3)->text(), QString("a gyomor"));
    }

    // ---------------------------------------------------------------------------------
    // Buttons

    void helpAndChar() {
        click(button("Command9"));
        afterBoxes();
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown[0].icon, QMessageBox::Information);
        QCOMPARE(boxes->shown[0].title, session().MsgTitle);
        QCOMPARE(
            boxes->shown[0].text,
            QString("Click the \"Start\" button and put your solution in any of the gaps. Then press the "
                    "\"Enter\" key. Go on.\r\n\r\nIf you want to see how to type the special Hungarian "
                    "characters (á, é etc.) on an English keyboard, click the \"Char\" button. If you want "
                    "that information to desappear, click again."));
        QCOMPARE(focused(), button("Command9"));

        auto* legend = control<QLabel>(d5, "Label3");
        click(button("Command10"));
        QVERIFY(legend->isVisible());
        QCOMPARE(legend->palette().color(QPalette::Window), QColor(0x40, 0x40, 0x40));
        QCOMPARE(legend->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0xC0));
        click(button("Command10"));
        QVERIFY(legend->isHidden());
        QCOMPARE(TestSupport::beeps(), 0);
    }

    void exitGoesBackToTheMainMenu() {
        click(button("Command3"));
        settle();
        QVERIFY(!d5->isOpen());
        QVERIFY(!d5->isVisible());
        QVERIFY(shell->alap()->isVisible());
        QCOMPARE(shell->alap()->windowTitle(), QString("  Mondó! --- 10. lecke"));
    }

    void goToButtonsStoreTheirCodes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("disabledThere");
        QTest::newRow("&1") << "Command5" << 1 << "Command10";
        QTest::newRow("&2") << "Command6" << 2 << "Command6";
        QTest::newRow("&3") << "Command7" << 3 << "Command7";
    }

    void goToButtonsStoreTheirCodes() {
        QFETCH(QString, name);
        QFETCH(int, code);
        QFETCH(QString, disabledThere);
        click(control<QPushButton>(d5, name));
        settle();
        QCOMPARE(session().ExerciseNo, code);
        if (FormWindow* target = shell->exerciseWindow(code)) {
            // The window of that exercise opened with its own go-to button disabled.
            QVERIFY(target->isOpen());
            QVERIFY(!control<QWidget>(target, disabledThere)->isEnabled());
            QVERIFY(!d5->isOpen());
        } else {
            QVERIFY(d5->isOpen()); // no window to go to: this one stays
        }
        // "&5" has nothing to do here.
        if (d5->isOpen()) {
            click(button("Command11"));
            settle();
            QCOMPARE(session().ExerciseNo, code);
        }
    }

    void onTopToggle() {
        auto* onTop = d5->findChild<QAction*>("mnuOntop");
        onTop->trigger();
        settle();
        QVERIFY(!onTop->isChecked());
        QVERIFY(!d5->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        onTop->trigger();
        settle();
        QVERIFY(onTop->isChecked());
        QVERIFY(d5->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
};

MONDO_TEST_MAIN(TestClozeWindow)
#include "test_cloze_window.moc"
