// What a screen reader gets from the program: every window is walked through its
// accessibility tree (QAccessible) in every mode, with the key legends shown, and
// every control a learner can use must have a name. Buttons speak their captions
// without the access-key marker; the answer boxes, gaps, pieces, transcripts and
// pictures say what they are; the prompt, the question and the legend speak what they
// show. A learner who hears only the names can answer by the signs.

#include <controls/anibutton.h>
#include <controls/controls.h>
#include <controls/module1.h>
#include <controls/picture.h>
#include <controls/textbox.h>
#include <drill/clozetext.h>
#include <drill/keyboard.h>
#include <drill/signtables.h>
#include <shell/shell.h>
#include <support/shelldriver.h>
#include <support/testsupport.h>
#include <widgets/formwindow.h>
#include <windows/alap.h>
#include <windows/sobre.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <functional>
#include <map>

using TestSupport::chooseFromList;
using TestSupport::click;
using TestSupport::control;
using TestSupport::keysFor;
using TestSupport::press;
using TestSupport::Scene;
using TestSupport::settle;

namespace {

QString withoutAccessKeys(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&')
                shown += u'&', ++i;
            continue;
        }
        shown += caption.at(i);
    }
    return shown;
}

QAccessibleInterface* accessible(QObject* object) {
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

QString nameOf(QObject* object) {
    QAccessibleInterface* iface = accessible(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Something a learner acts on: it can be pressed, edited, chosen or focused.
bool isInteractive(QAccessibleInterface* iface) {
    static const QSet<QAccessible::Role> roles{
        QAccessible::PushButton,  QAccessible::Button,         QAccessible::CheckBox,
        QAccessible::RadioButton, QAccessible::ComboBox,       QAccessible::EditableText,
        QAccessible::MenuItem,    QAccessible::ListItem,       QAccessible::List,
        QAccessible::SpinBox,     QAccessible::Slider,         QAccessible::Link,
        QAccessible::ButtonMenu,  QAccessible::ButtonDropDown, QAccessible::ButtonDropGrid,
        QAccessible::PageTab,     QAccessible::Graphic,
    };
    if (roles.contains(iface->role()) || iface->state().focusable)
        return true;
    QAccessibleActionInterface* actions = iface->actionInterface();
    return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

QString describe(QAccessibleInterface* iface) {
    QObject* object = iface->object();
    const QString name = object ? QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ') +
                                      object->objectName()
                                : QStringLiteral("(child)");
    return QStringLiteral("%1, role 0x%2").arg(name).arg(int(iface->role()), 0, 16);
}

struct Walk {
    QStringList unnamed;   // interactive and without a name
    QStringList misspoken; // buttons whose name is not their caption
    QSet<QObject*> reached;
};

// Walks the tree below `iface`. Hidden controls are left out (the learner cannot reach
// them), except the entries of the menus, which are hidden until a menu opens.
void walk(QAccessibleInterface* iface, Walk& result, bool inMenu = false, int depth = 0) {
    if (!iface || depth > 40)
        return;
    const bool menu = iface->role() == QAccessible::PopupMenu;
    if (iface->state().invisible && !inMenu && !menu)
        return;
    if (QObject* object = iface->object())
        result.reached.insert(object);
    if (isInteractive(iface) && iface->text(QAccessible::Name).trimmed().isEmpty())
        result.unnamed << describe(iface);
    if (auto* button = qobject_cast<QAbstractButton*>(iface->object())) {
        if (iface->text(QAccessible::Name) != withoutAccessKeys(button->text()))
            result.misspoken << QStringLiteral("%1: \"%2\" for the caption \"%3\"")
                                    .arg(describe(iface), iface->text(QAccessible::Name), button->text());
    }
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), result, inMenu || menu, depth + 1);
}

// Whom an exercise-2 question is answered to, by the picture that shows it.
const std::map<int, QString> pronounOfPicture{{1, QStringLiteral("te")},
                                              {2, QStringLiteral("Ön")},
                                              {4, QStringLiteral("ti")},
                                              {5, QStringLiteral("Önök")}};

// The item on screen as the window shows it: the prompt (exercise 1); the question,
// the person picture and the sign (exercise 2); the sentence around the gap and the
// hint (exercise 3).
QString itemOnScreen(FormWindow* window, Scene scene) {
    if (scene == Scene::Exercise1Run)
        return control<QLabel>(window, "Label8")->text().trimmed();
    if (scene == Scene::Exercise3) {
        QString sentence = (control<TextBox>(window, "Text2")->text() + QStringLiteral(" … ") +
                            control<TextBox>(window, "Text3")->text())
                               .simplified();
        const QString hint = control<QLabel>(window, "Label3")->text().trimmed();
        if (!hint.isEmpty())
            sentence += QStringLiteral(" Hint: ") + hint;
        return sentence;
    }
    QString person;
    QString sign;
    for (Picture* picture : window->findChildren<Picture*>()) {
        if (!picture->isVisible())
            continue;
        const QString name = nameOf(picture);
        if (name.startsWith(u"Answer to: "))
            person = name;
        else
            sign = name;
    }
    QString item = control<QLabel>(window, "Label3")->text() + u' ' + person + u'.';
    if (!sign.isEmpty())
        item += u' ' + sign + u'.';
    return item;
}

} // namespace

class TestAccessibility : public QObject, TestSupport::ProgramFixture {
    Q_OBJECT

private slots:
    void init() { startProgram(); }

    void cleanup() { stopProgram(); }

    void everyControlHasAName_data() { TestSupport::addSceneRows(); }

    // The whole tree of the window: no control the learner can use without a name,
    // every button named by its caption without the access-key marker, and every
    // control that can take the focus reached by the walk.
    void everyControlHasAName() {
        QFETCH(Scene, scene);
        FormWindow* window = bringUp(scene);
        QVERIFY(window && window->isVisible());
        Walk result;
        walk(accessible(window), result);
        QVERIFY2(result.unnamed.isEmpty(), qPrintable(result.unnamed.join(u'\n')));
        QVERIFY2(result.misspoken.isEmpty(), qPrintable(result.misspoken.join(u'\n')));
        QStringList missed;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->isVisible() && widget->focusPolicy() != Qt::NoFocus &&
                !result.reached.contains(widget))
                missed << widget->objectName();
        }
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(u' ')));
        QVERIFY(!result.reached.isEmpty());
    }

    // The controls that speak what they show: the prompt and the key legend of
    // exercise 1 follow the item on screen.
    void promptAndLegendSpeakTheirText() {
        FormWindow* m10d1 = bringUp(Scene::Exercise1Run);
        QVERIFY(m10d1);
        auto* Label8 = control<QLabel>(m10d1, "Label8");
        auto* Label6 = control<QLabel>(m10d1, "Label6");
        QVERIFY(Label8 && Label6 && Label6->isVisible());
        QVERIFY(!Label8->text().trimmed().isEmpty());
        QCOMPARE(nameOf(Label8), Label8->text());
        QCOMPARE(nameOf(Label6), Drill::KeyLegend);
        QCOMPARE(nameOf(control<TextBox>(m10d1, "Text1")), QString("Answer"));
        QCOMPARE(nameOf(control<TextBox>(m10d1, "Text3")), QString("Transcript"));
        // The next item: the prompt speaks the new text.
        Label8->setText(QStringLiteral("  olvasok"));
        QCOMPARE(nameOf(Label8), QString("  olvasok"));
    }

    // The boxes of an exercise-3 sentence say which part of the sentence they hold;
    // the hint and the legend speak what they show.
    void sentenceBoxesSayWhatTheyHold() {
        // The first sentence: "Nekem nincs" + gap "pénz" + ".", with its hint.
        session().random.replace([] { return 0.0; });
        FormWindow* m10d4 = bringUp(Scene::Exercise3);
        QVERIFY(m10d4);
        QCOMPARE(nameOf(control<TextBox>(m10d4, "Text2")), QString("Sentence before the gap"));
        QCOMPARE(nameOf(control<TextBox>(m10d4, "Text1")), QString("Answer"));
        QCOMPARE(nameOf(control<TextBox>(m10d4, "Text3")), QString("Sentence after the gap"));
        QCOMPARE(nameOf(control<TextBox>(m10d4, "Text4")), QString("Transcript"));
        QCOMPARE(control<TextBox>(m10d4, "Text2")->text(), QString("Nekem nincs"));
        auto* Label3 = control<QLabel>(m10d4, "Label3");
        QCOMPARE(nameOf(Label3), QString("  pénz..."));
        QCOMPARE(nameOf(control<QLabel>(m10d4, "Label5")), Drill::KeyLegend);
        // The value of a sentence box is the text it shows.
        auto* Text3 = control<TextBox>(m10d4, "Text3");
        QCOMPARE(accessible(Text3)->text(QAccessible::Value), Text3->text());
    }

    // Tab through the window of exercises 2 and 3 stops at no empty box, and the boxes the
    // learner must not type into (the transcript, the two parts of the sentence) take no
    // typing: a key typed into them changes nothing.
    void noEmptyStopsAndNoTypingOutsideTheAnswer_data() {
        QTest::addColumn<Scene>("scene");
        QTest::newRow("exercise 2") << Scene::Exercise2;
        QTest::newRow("exercise 3") << Scene::Exercise3;
    }
    void noEmptyStopsAndNoTypingOutsideTheAnswer() {
        QFETCH(Scene, scene);
        session().random.replace([] { return 0.0; });
        FormWindow* m10d4 = bringUp(scene);
        QVERIFY(m10d4);
        auto* Text1 = control<TextBox>(m10d4, "Text1");
        QVERIFY(Text1->hasFocus());
        QSet<QWidget*> reached;
        for (int step = 0; step < 20; ++step) {
            QWidget* now = QApplication::focusWidget();
            QVERIFY(now);
            reached << now;
            if (auto* box = qobject_cast<TextBox*>(now); box && box != Text1)
                QVERIFY2(!box->text().isEmpty(), qPrintable(box->objectName() + " is an empty stop"));
            QTest::keyClick(now, Qt::Key_Tab);
        }
        QCOMPARE(reached.contains(control<TextBox>(m10d4, "Text2")), scene == Scene::Exercise3);
        QCOMPARE(reached.contains(control<TextBox>(m10d4, "Text3")), scene == Scene::Exercise3);
        for (const char* name : {"Text2", "Text3", "Text4"}) {
            auto* box = control<TextBox>(m10d4, name);
            const QString before = box->text();
            box->setFocus();
            QTest::keyClicks(box, QStringLiteral("x"));
            QTest::keyClick(box, Qt::Key_Backspace);
            QCOMPARE(box->text(), before);
            QVERIFY(box->isReadOnly());
        }
        // The answer box still takes what is typed.
        Text1->setFocus();
        QTest::keyClicks(Text1, QStringLiteral("x"));
        QVERIFY(Text1->text().endsWith(u'x'));
    }

    // In a Plus run of exercise 2 a learner who hears only the names answers right:
    // the question label speaks the question, the person picture names whom to answer
    // and the sign says whether to grant or refuse.
    void aLearnerWhoHearsTheNamesAnswersRight() {
        FormWindow* m10d4 = bringUp(Scene::Exercise2Plus);
        QVERIFY(m10d4);
        auto* Text1 = control<TextBox>(m10d4, "Text1");
        auto* Text4 = control<TextBox>(m10d4, "Text4");
        QSet<QString> signsHeard;
        for (int round = 0; round < 8; ++round) {
            const QString question = nameOf(control<QLabel>(m10d4, "Label3"));
            int slot = -1;
            for (int s = 0; s < Signs::QuestionSlots; ++s) {
                if (question == Drill::text(Signs::questionRows[s].question))
                    slot = s;
            }
            QVERIFY2(slot >= 0, qPrintable(question));
            const Signs::QuestionRow& row = Signs::questionRows[slot];

            QStringList persons;
            QString sign;
            for (Picture* picture : m10d4->findChildren<Picture*>()) {
                if (!picture->isVisible())
                    continue;
                QAccessibleInterface* iface = accessible(picture);
                QCOMPARE(iface->role(), QAccessible::Graphic);
                const QString name = iface->text(QAccessible::Name);
                if (name == u"Allowed" || name == u"Forbidden")
                    sign = name;
                else
                    persons << name;
            }
            QCOMPARE(persons.size(), 1);
            QVERIFY2(
                persons.first().startsWith(u"Answer to: ") &&
                    persons.first().endsWith(QStringLiteral("(%1)").arg(pronounOfPicture.at(row.addressee))),
                qPrintable(persons.first()));
            QVERIFY(!sign.isEmpty());
            signsHeard.insert(sign);

            const QString answer = Drill::text(sign == u"Allowed" ? row.allowed : row.forbidden);
            const QString transcript = Text4->text();
            boxes->clear();
            QTest::keyClick(Text1, Qt::Key_A, Qt::ControlModifier);
            TestSupport::typeKeys(Text1, keysFor(answer));
            TestSupport::pressEnter(Text1);
            settle();
            QVERIFY2(boxes->shown.isEmpty(), qPrintable(boxes->texts().join(u'\n')));
            QCOMPARE(Text4->text(), transcript + answer + QStringLiteral("\n"));
        }
        QVERIFY(!signsHeard.isEmpty());
    }

    // The six person pictures name six different persons; the two signs are "Allowed"
    // and "Forbidden".
    void everyPictureOfExercise2IsNamed() {
        FormWindow* m10d4 = bringUp(Scene::Exercise2);
        QVERIFY(m10d4);
        QSet<QString> persons;
        for (int n = 0; n < 6; ++n) {
            const QString name = nameOf(control<Picture>(m10d4, Controls::arrayName("Image1", n)));
            QVERIFY2(name.startsWith(u"Answer to: "), qPrintable(name));
            persons.insert(name);
        }
        QCOMPARE(persons.size(), 6);
        for (const auto& [picture, pronoun] : pronounOfPicture) {
            const QString name = nameOf(control<Picture>(m10d4, Controls::arrayName("Image1", picture)));
            QVERIFY2(name.endsWith(QStringLiteral("(%1)").arg(pronoun)), qPrintable(name));
        }
        QCOMPARE(nameOf(control<Picture>(m10d4, "Image1(6)")), QString("Allowed"));
        QCOMPARE(nameOf(control<Picture>(m10d4, "Image1(7)")), QString("Forbidden"));
    }

    // The gaps are named by number, base word and the word before them, and described
    // by the sentence they sit in; the pieces are named by the text they show, which
    // follows the person.
    void gapsAndPiecesOfExercise5() {
        FormWindow* d5 = bringUp(Scene::Exercise5Mari);
        QVERIFY(d5);
        for (int n = 0; n < Cloze::GapCount; ++n) {
            const QString base = Drill::text(Cloze::Gaps[n].base);
            const QString number = QStringLiteral("Gap %1 of 24").arg(n + 1);
            auto* gap = control<TextBox>(d5, Controls::arrayName("Text1", n));
            const QString name = nameOf(gap);
            QVERIFY2(
                name.startsWith(base.isEmpty() ? number + u',' : number + QStringLiteral(": ") + base + u','),
                qPrintable(name));
            const QString sentence = accessible(gap)->text(QAccessible::Description);
            QVERIFY2(sentence.contains(base.isEmpty() ? QStringLiteral("…") : base), qPrintable(sentence));
            QVERIFY2(sentence.endsWith(u'.'), qPrintable(sentence));
            QCOMPARE(accessible(gap)->role(), QAccessible::EditableText);
        }
        QCOMPARE(nameOf(control<TextBox>(d5, "Text1(3)")), QString("Gap 4 of 24: a gyomor, after 'és'"));
        QCOMPARE(accessible(control<TextBox>(d5, "Text1(3)"))->text(QAccessible::Description),
                 QString("Fáj a fej és a gyomor."));
        QCOMPARE(nameOf(control<TextBox>(d5, "Text1(16)")), QString("Gap 17 of 24, after 'sem'"));
        QCOMPARE(nameOf(control<TextBox>(d5, "Text1(17)")), QString("Gap 18 of 24: a szem, after gap 17"));
        QCOMPARE(nameOf(control<TextBox>(d5, "Text1(0)")), QString("Gap 1 of 24: nem, after 'ma'"));
        // A piece is read once: named by its place, its text read as its value (a name
        // made of the text too would say it twice).
        for (int k = 0; k < Cloze::PieceCount; ++k) {
            auto* piece = control<TextBox>(d5, Controls::arrayName("Text2", k));
            QCOMPARE(nameOf(piece), QStringLiteral("Piece %1 of 19").arg(k + 1));
            QCOMPARE(accessible(piece)->text(QAccessible::Value), piece->text());
        }
        chooseFromList(d5, QStringLiteral("én"));
        QCOMPARE(nameOf(control<TextBox>(d5, "Text2(0)")), QString("Piece 1 of 19"));
        QCOMPARE(accessible(control<TextBox>(d5, "Text2(0)"))->text(QAccessible::Value), QString("(Én)"));
        QCOMPARE(accessible(control<TextBox>(d5, "Text1(0)"))->text(QAccessible::Description),
                 QString("(Én) ma nem jó."));
        QCOMPARE(nameOf(control<QLabel>(d5, "Label3")), Drill::KeyLegend);
        // The person list is named "Person" and shows what its field holds as its value,
        // as a reader hears it over the platform's bridge, which takes the name as it is.
        QAccessibleInterface* person = accessible(control<QComboBox>(d5, "Combo1"));
        QCOMPARE(person->role(), QAccessible::ComboBox);
        QCOMPARE(person->text(QAccessible::Name), QString("Person"));
        QCOMPARE(person->text(QAccessible::Value), QString("én"));
        QCOMPARE(nameOf(control<QComboBox>(d5, "Combo1")->lineEdit()), QString("Person"));
    }

    // The answer box carries the item on screen as its description, so that a screen
    // reader says the item with the box; a right answer changes it to the next item,
    // and the box keeps the focus. (The event a screen reader hears is checked over the
    // platform's bridge: tests/shell/atspi_reader.py.)
    void answerBoxCarriesTheItem_data() {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<int>("total"); // the items of the run
        QTest::newRow("exercise 1") << Scene::Exercise1Run << 19;
        QTest::newRow("exercise 2") << Scene::Exercise2 << 7;
        QTest::newRow("exercise 2 after Plus") << Scene::Exercise2Plus << 21;
        QTest::newRow("exercise 3") << Scene::Exercise3 << 14;
    }

    void answerBoxCarriesTheItem() {
        QFETCH(Scene, scene);
        QFETCH(int, total);
        FormWindow* window = bringUp(scene);
        QVERIFY(window);
        auto* answer = control<TextBox>(window, "Text1");
        for (int round = 0; round < 3; ++round) {
            const QString description = accessible(answer)->text(QAccessible::Description);
            QVERIFY2(!description.isEmpty(), qPrintable(QStringLiteral("round %1").arg(round)));
            QCOMPARE(description, itemOnScreen(window, scene));
            QCOMPARE(QApplication::focusWidget(), answer);

            // The key of the item, from Solution, typed in and confirmed.
            boxes->clear();
            press(window, scene == Scene::Exercise1Run ? "Command4" : "Command8");
            QCOMPARE(boxes->shown.size(), 1);
            const QString key = boxes->shown[0].text.mid(QStringLiteral("The correct solution is: ").size());
            answer->setFocus();
            settle();
            boxes->clear();
            QTest::keyClick(answer, Qt::Key_A, Qt::ControlModifier);
            TestSupport::typeKeys(answer, keysFor(key));
            TestSupport::pressEnter(answer);
            settle();
            QVERIFY2(boxes->shown.isEmpty(), qPrintable(boxes->texts().join(u'\n')));
            const QString next = accessible(answer)->text(QAccessible::Description);
            QVERIFY(next != description);
            // A notification says the accepted answer, how far the run has got (every
            // answer right at the first try) and the next item; it takes no room on
            // screen and no focus.
            QCOMPARE(window->lastAnnouncement(),
                     QStringLiteral("Accepted: %1%2 %3 of %4 done. Next: %5")
                         .arg(key, key.endsWith(u'.') ? QString() : QStringLiteral("."))
                         .arg(round + 1)
                         .arg(total)
                         .arg(next));
            auto* announcer = window->findChild<QWidget*>("announcer");
            QVERIFY(announcer);
            QCOMPARE(accessible(announcer)->role(), QAccessible::Notification);
            QCOMPARE(nameOf(announcer), window->lastAnnouncement());
            QVERIFY(announcer->size().isEmpty());
            QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
            QCOMPARE(QApplication::focusWidget(), answer);
        }
    }

    // After the in-place switch of exercise 2 and 3 the Start button shows "Start&"
    // (its caption's stray marker); a screen reader hears "Start".
    void startAfterTheSwitchIsNamedWithoutItsMarker() {
        FormWindow* m10d4 = bringUp(Scene::Exercise2);
        QVERIFY(m10d4);
        press(m10d4, "Command7"); // to exercise 3 in place
        auto* start = control<QPushButton>(m10d4, "Command1");
        QCOMPARE(start->text(), QString("&Start&"));
        QCOMPARE(nameOf(start), QString("Start"));
        QCOMPARE(accessible(control<TextBox>(m10d4, "Text1"))->text(QAccessible::Description), QString());
        press(m10d4, "Command1");
        QVERIFY(!accessible(control<TextBox>(m10d4, "Text1"))->text(QAccessible::Description).isEmpty());
    }

    // The About window says what it shows with the OK button, which has the focus; Tab
    // reaches "More information", which Space and Enter press; closing the window gives
    // the keyboard back to the main menu, with no window manager to do it.
    void aboutIsReadAndItsPictureReachedByKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }

    void aboutIsReadAndItsPictureReachedByKeyboard() {
        QFETCH(int, key);
        FormWindow* sobre = bringUp(Scene::About);
        QVERIFY(sobre);
        QTRY_COMPARE(QApplication::activeWindow(), sobre);
        auto* ok = control<QPushButton>(sobre, "Command1");
        auto* information = control<Picture>(sobre, "Image2");
        QCOMPARE(QApplication::focusWidget(), ok);
        const QString read = accessible(ok)->text(QAccessible::Description);
        for (const char* label : {"Label1", "Label5", "Label6"}) {
            const QString shown = control<QLabel>(sobre, label)->text().simplified();
            QVERIFY2(read.contains(shown), qPrintable(read + QStringLiteral(" | ") + shown));
        }
        QVERIFY2(read.contains(QStringLiteral("The Mondó team December 2026")), qPrintable(read));
        QVERIFY2(read.startsWith(QStringLiteral("M O N D Ó !")), qPrintable(read));

        QTest::keyClick(ok, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), information);
        QTest::keyClick(information, Qt::Key(key));
        settle();
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown[0].title, QString("About Mondó!"));
        QCOMPARE(boxes->shown[0].text, Sobre::informationText());
        // A click does not take the focus from the OK button.
        TestSupport::reactivate(sobre);
        QTest::keyClick(information, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ok);
        click(information);
        settle();
        QCOMPARE(boxes->shown.size(), 2);
        TestSupport::reactivate(sobre);
        QCOMPARE(QApplication::focusWidget(), ok);

        QTest::keyClick(ok, Qt::Key_Space);
        QTRY_VERIFY(!sobre->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(shell->alap()));
    }

    // "Explain mistakes" is a menu entry a screen reader names and reads as checkable,
    // with its tick; the line below a wrong-answer warning is read out with the box.
    void explainedWarningIsRead() {
        session().random.replace([] { return 0.0; }); // item 0: "sétálhatok"
        FormWindow* m10d1 = bringUp(Scene::Exercise1Run);
        QVERIFY(m10d1);
        auto* explain = m10d1->findChild<QAction*>("mnuExplain");
        QVERIFY(explain);
        explain->trigger();
        QAccessibleInterface* entry = nullptr;
        QAccessibleInterface* menu = accessible(m10d1->findChild<QMenu*>("mnuOptions"));
        QVERIFY(menu);
        for (int i = 0; i < menu->childCount(); ++i) {
            if (menu->child(i)->text(QAccessible::Name) == u"Explain mistakes")
                entry = menu->child(i);
        }
        QVERIFY(entry);
        // A check box, since the AT-SPI bridge passes no checkable state of a menu entry.
        QCOMPARE(entry->role(), QAccessible::CheckBox);
        QVERIFY(entry->state().checkable);
        QVERIFY(entry->state().checked);

        // Everything the reader finds in the box while it is on screen.
        QStringList heard;
        boxes->whenShown = [&heard](QMessageBox* box) {
            std::function<void(QAccessibleInterface*, int)> listen = [&](QAccessibleInterface* iface,
                                                                         int depth) {
                if (!iface || depth > 20 || iface->state().invisible)
                    return;
                for (QAccessible::Text kind :
                     {QAccessible::Name, QAccessible::Value, QAccessible::Description})
                    heard << iface->text(kind);
                for (int i = 0; i < iface->childCount(); ++i)
                    listen(iface->child(i), depth + 1);
            };
            listen(accessible(box), 0);
        };
        auto* answer = control<TextBox>(m10d1, "Text1");
        QTest::keyClick(answer, Qt::Key_A, Qt::ControlModifier);
        TestSupport::typeKeys(answer, keysFor(QStringLiteral("setalhatok")));
        TestSupport::pressEnter(answer);
        settle();
        QCOMPARE(boxes->shown.size(), 1);
        QVERIFY2(heard.contains(boxes->shown[0].text), qPrintable(heard.join(u'|')));
        QVERIFY2(heard.contains(QStringLiteral("Check the accents: é, not e.")),
                 qPrintable(heard.join(u'|')));
    }

    // The information picture of the About window is a button that a screen reader can
    // press; the logo is a graphic and cannot be pressed.
    void informationPictureCanBePressed() {
        FormWindow* sobre = bringUp(Scene::About);
        QVERIFY(sobre);
        QAccessibleInterface* information = accessible(control<Picture>(sobre, "Image2"));
        QCOMPARE(information->text(QAccessible::Name), QString("More information"));
        QCOMPARE(information->role(), QAccessible::Button);
        QAccessibleInterface* logo = accessible(control<Picture>(sobre, "Image1"));
        QCOMPARE(logo->text(QAccessible::Name), QString("Mondó logo"));
        QCOMPARE(logo->role(), QAccessible::Graphic);
        QVERIFY(!logo->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

        information->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown.first().title, QString("About Mondó!"));
        QCOMPARE(boxes->shown.first().icon, QMessageBox::Information);
    }

    // An exercise button of the main menu, pressed through its accessible action, opens
    // its exercise; a screen reader reads the task beside it as its description.
    void exerciseButtonsCanBePressed() {
        FormWindow* alap = bringUp(Scene::MainMenu);
        QVERIFY(alap);
        auto* button = control<AniButton>(alap, "AniButton4");
        QAccessibleInterface* iface = accessible(button);
        QCOMPARE(iface->role(), QAccessible::PushButton);
        QCOMPARE(iface->text(QAccessible::Name), QString("3"));
        QCOMPARE(iface->text(QAccessible::Description), control<QLabel>(alap, "Label4")->text());
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        FormWindow* m10d4 = shell->exerciseWindow(3);
        QTRY_VERIFY(m10d4->isOpen() && m10d4->isVisible());
        QCOMPARE(session().ExerciseNo, 3);
        QTRY_VERIFY(!alap->isVisible());
    }
};

MONDO_TEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
