// Start-up, the splash and About window, the background window and the main menu,
// driven through the real shell.

#include "tests/support/testsupport.h"
#include <shell/alap.h>
#include <shell/hatter.h>
#include <shell/shell.h>
#include <shell/sobre.h>
#include <widgets/anibutton.h>
#include <widgets/module1.h>
#include <widgets/panel3d.h>
#include <widgets/picture.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace TestSupport;

namespace {

bool centred(QWidget* window) {
    const QRect screen = window->screen()->geometry();
    const QPoint offset = window->frameGeometry().center() - screen.center();
    return qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1;
}

bool onTop(QWidget* window) {
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

Picture::Handle logo(QWidget* sobre, const char* image) {
    auto* picture = control<Picture>(sobre, image);
    return picture ? picture->picture() : nullptr;
}

// Runs the start-up until the main menu is on screen.
void startUp(Shell& shell) {
    shell.start();
    QTRY_VERIFY_WITH_TIMEOUT(shell.alap()->isVisible(), 5000);
    QTRY_VERIFY(!shell.sobre()->isVisible());
}

} // namespace

class TestShell : public QObject {
    Q_OBJECT

private slots:
    void init() { resetBeeps(); }

    void splashAtStart() {
        Shell shell;
        shell.start();
        Sobre* sobre = shell.sobre();
        QVERIFY(sobre->isVisible());
        QVERIFY(centred(sobre));
        QVERIFY(onTop(sobre));
        QCOMPARE(sobre->windowTitle(), QString("  About Mondó!"));
        QCOMPARE(sobre->cursor().shape(), Qt::WaitCursor);
        QVERIFY(!control(sobre, "Command1")->isVisible());
        QVERIFY(!sobre->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!sobre->windowFlags().testFlag(Qt::WindowSystemMenuHint));
        QCOMPARE(logo(sobre, "Image1"), logo(sobre, "Image3"));
        QVERIFY(!shell.alap()->isVisible());
        QVERIFY(!shell.hatter()->isVisible());
        QCOMPARE(control<QTimer>(sobre, "Timer1")->interval(), 800);
        QCOMPARE(control<QTimer>(sobre, "Timer2")->interval(), 700);
        QCOMPARE(control<Panel3D>(sobre, "SSPanel2")->caption(), QString("M O N D Ó !"));
    }

    void startUpSequence() {
        // Frame 2 once, at 700 ms; at 800 ms the main menu over the background, and
        // the splash gone. Timers never fire early, so the lower bounds hold on any
        // machine; only the order is checked beyond them.
        Shell shell;
        QElapsedTimer clock;
        clock.start();
        shell.start();
        Sobre* sobre = shell.sobre();
        auto* image1 = control<Picture>(sobre, "Image1");
        const Picture::Handle frame2 = logo(sobre, "Image4");
        QList<Picture::Handle> frames;
        qint64 frameChange = -1;
        connect(image1, &Picture::pictureChanged, this, [&] {
            frames << image1->picture();
            frameChange = clock.elapsed();
            // The main menu is not there yet when the logo changes.
            QVERIFY(!shell.alap()->isVisible());
        });
        qint64 menuShown = -1;
        connect(shell.alap(), &FormWindow::opened, this, [&] { menuShown = clock.elapsed(); });
        QTRY_VERIFY_WITH_TIMEOUT(shell.alap()->isVisible(), 5000);
        QCOMPARE(frames, QList<Picture::Handle>{frame2});
        QVERIFY2(frameChange >= 690, qPrintable(QString::number(frameChange)));
        QVERIFY2(menuShown >= 790, qPrintable(QString::number(menuShown)));
        QVERIFY(!sobre->isVisible());
        QVERIFY(!sobre->isOpen());
        QCOMPARE(shell.session().AboutSeen, 1);
        QVERIFY(shell.hatter()->isVisible());
    }

    void mainMenuAfterStartUp() {
        Shell shell;
        startUp(shell);
        Alap* alap = shell.alap();
        QCOMPARE(alap->windowTitle(), QString("  Mondó! --- 10. lecke"));
        QCOMPARE(shell.session().MsgTitle, QString("  Mondó! --- 10. lecke"));
        QVERIFY(centred(alap));
        QVERIFY(onTop(alap));
        QCOMPARE(alap->client()->size(), QSize(5985 / 15, 6915 / 15));
        Hatter* hatter = shell.hatter();
        QVERIFY(hatter->isVisible());
        QVERIFY(hatter->windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(hatter->windowTitle(), QString("   M O N D Ó  !"));
        QCOMPARE(control<QPushButton>(alap, "Command1")->text(), QString("&End"));
        QCOMPARE(control<Panel3D>(alap, "Panel3D1")->caption(),
                 QString("Choose an exercise and click the icon"));
        QCOMPARE(control<QLabel>(alap, "Label3")->text(),
                 QString("Answer the qustions according to the signs. (-hat/-het)"));
        QCOMPARE(control<QLabel>(alap, "Label6")->text(), QString("Put in the missing words and suffixis."));
        const QStringList captions{"&1", "&2", "&3", "&5"};
        const QStringList names{"AniButton1", "AniPushButton1", "AniButton4", "AniPushButton3"};
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(control<AniButton>(alap, names[i])->text(), captions[i]);
    }

    void mainMenuBuildsItsTitleOnceAndRestoresMessages() {
        Shell shell;
        startUp(shell);
        for (int round = 0; round < 3; ++round) {
            shell.session().MsgWrong = "It's wrong. Try again. Pay attention to the spelling too.";
            shell.alap()->close();
            QVERIFY(!shell.alap()->isVisible());
            shell.backToMainMenu(nullptr);
            QVERIFY(shell.alap()->isVisible());
            QCOMPARE(shell.alap()->windowTitle(), QString("  Mondó! --- 10. lecke"));
            QCOMPARE(shell.session().MsgWrong,
                     QString("Sorry, it's wrong. Try again. Pay attention to the spelling too."));
            QVERIFY(centred(shell.alap()));
        }
    }

    void aboutMode() {
        Shell shell;
        startUp(shell);
        auto* mnuabout = shell.alap()->findChild<QAction*>("mnuabout");
        QVERIFY(mnuabout);
        QCOMPARE(mnuabout->text(), QString("&About..."));
        mnuabout->trigger();
        Sobre* sobre = shell.sobre();
        QVERIFY(sobre->isVisible());
        QVERIFY(control(sobre, "Command1")->isVisible());
        QVERIFY(control(sobre, "Command1")->isEnabled());
        QCOMPARE(sobre->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!control<QTimer>(sobre, "Timer1")->isActive());
        QCOMPARE(logo(sobre, "Image1"), logo(sobre, "Image3"));
        // Modeless: the main menu stays usable behind it.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(shell.alap()->isVisible() && shell.alap()->isEnabled());

        // The logo runs 1, 2, 3, 1 and the window never closes by itself.
        for (const char* next : {"Image4", "Image5", "Image3"})
            QTRY_COMPARE_WITH_TIMEOUT(logo(sobre, "Image1"), logo(sobre, next), 5000);
        QVERIFY(sobre->isVisible());

        // Chosen again: still one About window, in the same state.
        QObject* controlsBefore = sobre->client();
        mnuabout->trigger();
        int sobres = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            sobres += widget->objectName() == "sobre" ? 1 : 0;
        QCOMPARE(sobres, 1);
        QCOMPARE(sobre->client(), controlsBefore);
        QVERIFY(control(sobre, "Command1")->isVisible());

        click(control(sobre, "Command1"));
        QVERIFY(!sobre->isVisible());
        QCOMPARE(shell.session().AboutSeen, 1);
    }

    void informationBox() {
        Shell shell;
        startUp(shell);
        shell.about();
        MessageBoxes boxes;
        click(control(shell.sobre(), "Image2"));
        QCOMPARE(boxes.shown.size(), 1);
        const ShownBox& box = boxes.shown.first();
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.title, QString("About Mondó!"));
        // Paragraphs 1 and 2, and 2 and 3, are parted by an empty line; the contact
        // line stands directly under paragraph 3.
        const QStringList lines = box.text.split("\r\n");
        QCOMPARE(lines.size(), 6);
        QVERIFY(lines[1].isEmpty());
        QVERIFY(lines[3].isEmpty());
        for (int paragraph : {0, 2, 4}) {
            QVERIFY(lines[paragraph].startsWith("     "));
            QVERIFY(lines[paragraph].at(5) != ' ');
        }
        QCOMPARE(lines[4],
                 QString("     If you have any remark or suggestion, or you just want to let us know you "
                         "are using the program, please contact me:  "));
        QVERIFY(lines[5].startsWith(QString(49, ' ')));
        QVERIFY(lines[5].at(49) != ' ');
        QVERIFY(lines[5].endsWith("@example.org"));
        QVERIFY(!box.text.contains('\n' + QString("\n")));
    }

    void exerciseButtonsStoreTheirCodes_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("code");
        QTest::newRow("1") << "AniButton1" << 1;
        QTest::newRow("2") << "AniPushButton1" << 2;
        QTest::newRow("3") << "AniButton4" << 3;
        QTest::newRow("5") << "AniPushButton3" << 5;
    }

    void exerciseButtonsStoreTheirCodes() {
        QFETCH(QString, button);
        QFETCH(int, code);
        Shell shell;
        startUp(shell);
        click(control(shell.alap(), button));
        QCOMPARE(shell.session().ExerciseNo, code);
        // The main menu closes exactly when the exercise's window opened.
        FormWindow* target = shell.exerciseWindow(code);
        QCOMPARE(shell.alap()->isVisible(), !(target && target->isVisible()));
    }

    // The access key of an exercise button opens the exercise at once; a second key
    // right after it goes to the window then on screen, so one window is on screen,
    // never two.
    void accessKeysOfTheExerciseButtons() {
        Shell shell;
        startUp(shell);
        QTest::keyClick(shell.alap(), Qt::Key_1, Qt::AltModifier);
        QCOMPARE(shell.session().ExerciseNo, 1);
        QVERIFY(shell.exerciseWindow(1)->isVisible());
        QVERIFY(!shell.alap()->isVisible());

        shell.exerciseWindow(1)->close();
        shell.backToMainMenu(nullptr);
        QTest::keyClick(shell.alap(), Qt::Key_5, Qt::AltModifier);
        QTest::keyClick(shell.alap(), Qt::Key_2, Qt::AltModifier);
        QTest::qWait(200);
        QStringList shown;
        for (const char* name : {"alap", "m10d1", "m10d4", "d5"}) {
            if (QWidget* window = TestSupport::window(name); window && window->isVisible())
                shown << name;
        }
        QCOMPARE(shown.size(), 1);
    }

    void aniButtonAnimatesWhilePressed() {
        Shell shell;
        startUp(shell);
        auto* button = control<AniButton>(shell.alap(), "AniButton4");
        const Picture::Handle atRest = button->currentFrame();
        QVERIFY(atRest);
        QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
        QVERIFY(button->currentFrame() != atRest);
        QVERIFY(button->currentFrame());
        QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
        QCOMPARE(button->currentFrame(), atRest);
        QCOMPARE(shell.session().ExerciseNo, 3);
    }

    void closingTheMainMenuLeavesTheBackground() {
        Shell shell;
        startUp(shell);
        shell.alap()->close();
        QVERIFY(!shell.alap()->isVisible());
        QVERIFY(shell.hatter()->isVisible());
        QCOMPARE(shell.session().ExerciseNo, 0);
    }

    void endClosesEverything() {
        Shell shell;
        startUp(shell);
        shell.about();
        QVERIFY(shell.sobre()->isVisible());
        QSignalSpy ended(&shell, &Shell::ended);
        click(control(shell.alap(), "Command1"));
        QCOMPARE(ended.size(), 1);
        QVERIFY(!shell.hatter()->isVisible());
        QVERIFY(!shell.alap()->isVisible());
        QVERIFY(!shell.sobre()->isVisible());
    }
};

MONDO_TEST_MAIN(TestShell)
#include "test_shell.moc"
