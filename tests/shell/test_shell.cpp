// Start-up, the splash and About window, the background window and the main menu,
// driven through the real shell.

#include <controls/anibutton.h>
#include <controls/controls.h>
#include <controls/module1.h>
#include <controls/panel3d.h>
#include <controls/picture.h>
#include <shell/shell.h>
#include <support/testsupport.h>
#include <windows/alap.h>
#include <windows/hatter.h>
#include <windows/sobre.h>

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace TestSupport;

namespace {

// Compares the middle of the window, frame included, with the middle of its whole screen. Integer
// centres may round either way, so one pixel off on each axis still passes: a frame 400 wide at x
// 760 on a 1920 wide screen has its middle at 959, as the screen has, and at x 761 it has 960.
bool centred(QWidget* window) {
    const QRect screen = window->screen()->geometry();
    const QPoint offset = window->frameGeometry().center() - screen.center();
    return qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1;
}

// Reads the flag the window was given, not where the window system has in fact stacked it.
bool onTop(QWidget* window) {
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Returns the handle itself, so comparing two results asks whether both frames hold the same
// picture object, while drawn() below compares pixels. Null when the window has no such picture
// control.
Picture::Handle logo(QWidget* sobre, const char* image) {
    auto* picture = control<Picture>(sobre, image);
    return picture ? picture->picture() : nullptr;
}

// Runs the start-up until the main menu is on screen.
void startUp(Shell& shell) {
    // The waiting macros keep the event loop running, and that is what lets the splash's timers
    // fire. The splash gets a wait of its own, so a test that calls this begins with the main menu
    // alone in front of the background.
    shell.start();
    QTRY_VERIFY_WITH_TIMEOUT(shell.alap()->isVisible(), 5000);
    QTRY_VERIFY(!shell.sobre()->isVisible());
}

// How one control of the splash and About window or of the main menu looks when its window
// has loaded, as the layout gives it. `place` is in twips, relative to `parent`; `content`
// is the caption, the text, or the picture resource a picture or animated button shows.
struct Designed {
    // Object name of the direct parent widget, such as "client" or "SSPanel1".
    QString parent;
    // Class name as the widget's meta object reports it, so a subclass with its own meta object
    // would not pass for its base.
    QString kind;
    QRect place;
    QString content;
    // Whether the control itself is left unhidden; a control in a window not yet on screen can
    // still count as shown.
    bool shown = true;
    // From here to the italic flag the fields describe the font. Picture rows leave the family
    // empty and the size 0, as their check ends before the font is looked at.
    QString family;
    double size = 0;
    bool bold = true;
    bool italic = false;
    // Text colour; without a value the control must show the text colour of its parent.
    std::optional<quint32> fore = std::nullopt;
    // Background colour; without a value a label must not fill its background, and for other kinds
    // the background goes unchecked.
    std::optional<quint32> back = std::nullopt;
    // Horizontal part only, and read for labels only; the check adds the top alignment itself.
    Qt::Alignment align = Qt::AlignLeft;
    QString accessibleName = {};
};

// A picture as the learner sees it, for comparing pictures by what they show.
QImage drawn(const Picture::Handle& picture) {
    // Drawn at a fixed size of 32, so that two handles loaded apart can still compare equal. A
    // null handle gives a null image.
    return picture ? Picture::squareImage(*picture, 32) : QImage();
}

// Loads the resource afresh, so the result is independent of the handle a control holds.
QImage drawn(const QString& resource) {
    return drawn(Picture::load(resource));
}

// The window the row is about, open as it is after its load step: the splash, or the main
// menu.
FormWindow* openDesigned(Shell& shell, const QString& window) {
    // The splash needs the real start-up call, while the main menu is opened directly and so needs
    // no wait for the timers. A name other than "sobre" gives the main menu.
    if (window == u"sobre") {
        shell.start();
        return shell.sobre();
    }
    shell.alap()->open();
    return shell.alap();
}

// What a window shows on screen: the contents of its native window's buffer, once the
// window has been exposed and painted.
QImage onScreen(QWidget* window) {
    // A window that is not exposed in time gives a null image, which callers must check for before
    // they compare two shots.
    if (!QTest::qWaitForWindowExposed(window))
        return {};
    // Exposure alone does not mean that the contents are painted; pending paint events are handled
    // before the grab.
    QApplication::processEvents();
    return window->screen()->grabWindow(window->winId()).toImage();
}

// Direct children only, in the order Qt keeps them, which for widgets is also the stacking order
// from bottom to top. Objects that are not widgets, such as timers, are left out.
QStringList childNames(const QWidget* parent) {
    QStringList names;
    for (const QObject* child : parent->children()) {
        if (child->isWidgetType())
            names << child->objectName();
    }
    return names;
}

} // namespace

// Lets a Designed travel through QVariant, as the columns of a data table and QFETCH need. It has
// to stand at global scope, hence after the unnamed namespace has closed.
Q_DECLARE_METATYPE(Designed)

class TestShell : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and before each row of a data table, so beeps counted in one
    // do not carry over to the next.
    void init() { resetBeeps(); }

    void splashAtStart() {
        Shell shell;
        // The checks below follow without a return to the event loop, so no timer has fired yet
        // and the splash is seen in its first state.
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
        // The logo begins with the frame stored in Image3, the first of the cycle that aboutMode
        // follows.
        QCOMPARE(logo(sobre, "Image1"), logo(sobre, "Image3"));
        QVERIFY(!shell.alap()->isVisible());
        QVERIFY(!shell.hatter()->isVisible());
        // The two intervals belong together: one change of the logo at 700 ms fits in before the
        // main menu comes at 800 ms, and a second, at 1400 ms, would be too late. startUpSequence
        // measures this.
        QCOMPARE(control<QTimer>(sobre, "Timer1")->interval(), 800);
        QCOMPARE(control<QTimer>(sobre, "Timer2")->interval(), 700);
        QCOMPARE(control<Panel3D>(sobre, "SSPanel2")->caption(), QString("M O N D Ó !"));
    }

    // Every control of the splash and of the main menu: kind, container, place, caption or
    // picture, visibility, font, colours, alignment and accessible name.
    void controlsAsDesigned_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Designed>("designed");
        const QString sans = QStringLiteral("MS Sans Serif");
        const QString times = QStringLiteral("Times New Roman");
        const QString serif = QStringLiteral("MS Serif");
        const quint32 grey = 0x00C0C0C0;
        // Zero is a real colour here. A row that writes {} instead has no value, and then the
        // colour is taken as inherited.
        const quint32 black = 0x00000000;
        // Names each row after its window and control, for example "sobre Command1", since both
        // windows have a Command1 and a Label1.
        const auto row = [](const char* window, const char* name, const Designed& designed) {
            QTest::addRow("%s %s", window, name) << QString(window) << QString(name) << designed;
        };
        // clang-format off
        row("sobre", "Command1", {"client", "QPushButton", {360, 2760, 855, 375}, "&OK", false, sans, 9.75, true, false, {}, grey});
        // The values follow the field order of Designed, so a new field in the middle of the
        // struct would shift the rows. Here false marks the OK button as hidden while the window
        // is the splash.
        row("sobre", "SSPanel1", {"client", "Panel3D", {120, 120, 5175, 3135}, "", true, sans, 12, true, false, Controls::WindowText, grey});
        row("sobre", "SSPanel2", {"SSPanel1", "Panel3D", {1200, 480, 2655, 495}, "M O N D Ó !", true, times, 18, true, false, black, grey, Qt::AlignLeft, "M O N D Ó !"});
        row("sobre", "Label1", {"SSPanel1", "QLabel", {360, 1680, 3975, 255}, "Exercises for lesson 10 of the course book", true, times, 9, false, true});
        // The empty family, the size 0 and the two empty colours only fill the places before the
        // accessible name; none of them is checked for a picture.
        row("sobre", "Image1", {"SSPanel1", "Picture", {4560, 120, 495, 495}, ":/pictures/logo1.svg", true, {}, 0, true, false, {}, {}, Qt::AlignLeft, "Mondó logo"});
        row("sobre", "Label5", {"SSPanel1", "QLabel", {1080, 960, 3135, 615}, "(Magyar mint idegen nyelv     Hungarian as a foreign language)", true, times, 11.25, false, false, black, {}, Qt::AlignHCenter});
        row("sobre", "Label4", {"SSPanel1", "QLabel", {360, 2040, 1455, 615}, "The Mondó team\nDecember 2026", true, times, 9, false, false, black});
        row("sobre", "Image2", {"SSPanel1", "Picture", {4680, 2640, 360, 360}, ":/pictures/exercise_book.svg", true, {}, 0, true, false, {}, {}, Qt::AlignLeft, "More information"});
        row("sobre", "Label6", {"SSPanel1", "QLabel", {1920, 2760, 2775, 255}, "For more information click here:", true, times, 9.75, false, true, black});
        // This row and the next two are the hidden stores of the logo frames 3, 2 and 1; Image1 is
        // the picture that is seen to change.
        row("sobre", "Image5", {"client", "Picture", {1680, 3000, 615, 495}, ":/pictures/logo3.svg", false, {}, 0, true, false, {}, {}, Qt::AlignLeft, "Mondó logo"});
        row("sobre", "Image4", {"client", "Picture", {960, 3000, 615, 495}, ":/pictures/logo2.svg", false, {}, 0, true, false, {}, {}, Qt::AlignLeft, "Mondó logo"});
        row("sobre", "Image3", {"client", "Picture", {240, 3000, 615, 495}, ":/pictures/logo1.svg", false, {}, 0, true, false, {}, {}, Qt::AlignLeft, "Mondó logo"});
        row("alap", "Panel3D1", {"client", "Panel3D", {360, 240, 5295, 750}, "Choose an exercise and click the icon", true, times, 14.25, true, false, 0x00808000, grey, Qt::AlignLeft, "Choose an exercise and click the icon"});
        row("alap", "AniButton1", {"client", "AniButton", {240, 1560, 1215, 510}, "&1", true, sans, 13.5, true, false, Controls::WindowText, 0x00E0E0E0});
        row("alap", "AniPushButton1", {"client", "AniButton", {240, 2160, 1215, 510}, "&2", true, sans, 13.5, true, false, Controls::WindowText, 0x00E0E0E0});
        row("alap", "AniButton4", {"client", "AniButton", {240, 2760, 1215, 510}, "&3", true, sans, 13.5, true, false, Controls::WindowText, 0x00E0E0E0});
        row("alap", "AniPushButton3", {"client", "AniButton", {240, 3360, 1215, 510}, "&5", true, sans, 13.5, true, false, Controls::WindowText, 0x00E0E0E0});
        // A row that stops after the size takes the defaults for the rest: bold, not italic,
        // inherited text colour, no background, left aligned, no accessible name.
        row("alap", "Label1", {"client", "QLabel", {1680, 1560, 3855, 495}, "Write the \"-hat/-het\" modal form of the verbs.", true, serif, 9.75});
        row("alap", "Label3", {"client", "QLabel", {1680, 2160, 3855, 495}, "Answer the qustions according to the signs. (-hat/-het)", true, serif, 9.75});
        row("alap", "Label4", {"client", "QLabel", {1680, 2880, 3855, 495}, "Put in the missing word or suffix.", true, serif, 9.75});
        row("alap", "Label6", {"client", "QLabel", {1680, 3480, 4215, 375}, "Put in the missing words and suffixis.", true, serif, 9.75});
        row("alap", "Command1", {"client", "QPushButton", {2040, 5880, 1215, 495}, "&End", true, sans, 12, true, false, {}, Controls::WindowBackground});
        // clang-format on
    }

    // Each row builds its own Shell, so no control can be altered by an earlier row. What all
    // kinds share is compared first, then the content by kind, and last the font and colours.
    void controlsAsDesigned() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(Designed, designed);
        Shell shell;
        FormWindow* form = openDesigned(shell, window);
        QWidget* widget = control(form, name);
        // The lines below use the pointer at once, so a misspelt name has to stop the row here.
        QVERIFY(widget);
        QCOMPARE(widget->metaObject()->className(), designed.kind);
        QCOMPARE(widget->parentWidget()->objectName(), designed.parent);
        const QRect place = designed.place;
        QCOMPARE(widget->geometry(), Controls::twips(place.x(), place.y(), place.width(), place.height()));
        // Asks for the control's own hidden flag instead of isVisible(), which would also depend
        // on whether its ancestors are on screen.
        QCOMPARE(!widget->isHidden(), designed.shown);
        QCOMPARE(widget->accessibleName(), designed.accessibleName);

        // Pictures are compared by pixels, since the row's resource is loaded anew and has another
        // handle. The row ends here, before the font and colour checks.
        if (auto* picture = qobject_cast<Picture*>(widget)) {
            QCOMPARE(drawn(picture->picture()), drawn(designed.content));
            return;
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), designed.content);
            // Labels are aligned to the top in both windows, so the rows give only the horizontal
            // part.
            QCOMPARE(label->alignment(), designed.align | Qt::AlignTop);
            QVERIFY(label->wordWrap());
            QCOMPARE(label->autoFillBackground(), designed.back.has_value());
        } else if (auto* panel = qobject_cast<Panel3D*>(widget)) {
            QCOMPARE(panel->caption(), designed.content);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            QCOMPARE(button->text(), designed.content);
        }
        const QFont font = widget->font();
        QCOMPARE(font.family(), designed.family);
        QCOMPARE(font.pointSizeF(), designed.size);
        QCOMPARE(font.bold(), designed.bold);
        QCOMPARE(font.italic(), designed.italic);
        const QPalette palette = widget->palette();
        // A widget that sets no text colour takes its parent's, so the expected value for a row
        // without one is read from the live parent.
        const QColor inherited = widget->parentWidget()->palette().color(QPalette::WindowText);
        QCOMPARE(palette.color(QPalette::WindowText),
                 designed.fore ? Controls::vbColor(*designed.fore) : inherited);
        if (designed.back) {
            // Qt paints the ground of labels and panels from the Window role and the face of
            // buttons from the Button role; a background has to be set in both.
            for (auto role : {QPalette::Window, QPalette::Button})
                QCOMPARE(palette.color(role), Controls::vbColor(*designed.back));
        }
    }

    // Which control lies above which (a later child above an earlier one), what each
    // panel contains, and the order in which Tab visits the controls.
    void stackingAndTabOrder() {
        // Children are listed from bottom to top, so a control created in another place in the
        // layout code changes both lists below, even if the window looks the same.
        Shell shell;
        shell.start();
        Sobre* sobre = shell.sobre();
        // The panel holds the seven controls from SSPanel2 to Label6; the stores of the logo
        // frames are the window's own, placed in its client area.
        QCOMPARE(childNames(control(sobre, "SSPanel1")),
                 QStringList({"SSPanel2", "Label1", "Image1", "Label5", "Label4", "Image2", "Label6"}));
        // The OK button lies over the lower left of the panel.
        QCOMPARE(childNames(sobre->client()).last(), QString("Command1"));
        QCOMPARE(control(sobre, "Image2")->cursor().shape(), Qt::PointingHandCursor);

        Alap* alap = shell.alap();
        alap->open();
        QCOMPARE(childNames(alap->client()),
                 QStringList({"Panel3D1", "AniButton1", "AniPushButton1", "AniButton4", "AniPushButton3",
                              "Label1", "Label3", "Label4", "Label6", "Command1"}));
        QStringList tabbed;
        QWidget* first = control(alap, "AniButton1");
        // The focus chain is a ring, so the walk starts at the first exercise button and ends
        // after one lap. The limit of ten lies above the five names expected, so an extra Tab stop
        // shows up in the comparison.
        for (QWidget* next = first; tabbed.size() < 10; next = next->nextInFocusChain()) {
            // The chain also holds widgets that Tab passes over; only those that accept Tab focus
            // and lie in this window count, without the client area itself.
            if (next->focusPolicy() & Qt::TabFocus && next->window() == alap && next != alap->client())
                tabbed << next->objectName();
            // Stops before the first button comes round again, or its name would be added twice.
            if (next->nextInFocusChain() == first)
                break;
        }
        QCOMPARE(tabbed,
                 QStringList({"AniButton1", "AniPushButton1", "AniButton4", "AniPushButton3", "Command1"}));
    }

    // Each exercise button shows the hand writing at rest and the pointing hand while held
    // down, and a screen reader reads the task beside it as its description.
    void exerciseButtonsShowTheirPicturesAndTasks_data() {
        // Pairs each button with the label beside it. The numbers in the names do not match those
        // of the exercises: exercise 2 goes with AniPushButton1 and Label3.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("label");
        QTest::newRow("1") << "AniButton1"
                           << "Label1";
        QTest::newRow("2") << "AniPushButton1"
                           << "Label3";
        QTest::newRow("3") << "AniButton4"
                           << "Label4";
        QTest::newRow("5") << "AniPushButton3"
                           << "Label6";
    }

    void exerciseButtonsShowTheirPicturesAndTasks() {
        QFETCH(QString, button);
        QFETCH(QString, label);
        Shell shell;
        shell.alap()->open();
        auto* exercise = control<AniButton>(shell.alap(), button);
        QVERIFY(exercise);
        // The description is compared with the label's live text, so the wording can change
        // without touching this test.
        QCOMPARE(exercise->accessibleDescription(), control<QLabel>(shell.alap(), label)->text());
        QCOMPARE(drawn(exercise->currentFrame()), drawn(QStringLiteral(":/pictures/writing_hand.svg")));
        // The held state is set directly, without mouse events; aniButtonAnimatesWhilePressed
        // covers the real press and release.
        exercise->setDown(true);
        QCOMPARE(drawn(exercise->currentFrame()), drawn(QStringLiteral(":/pictures/pointing_hand.svg")));
        exercise->setDown(false);
    }

    void startUpSequence() {
        // Frame 2 once, at 700 ms; at 800 ms the main menu over the background, and
        // the splash gone. Timers never fire early, so the lower bounds hold on any
        // machine; only the order is checked beyond them.
        Shell shell;
        // The clock starts before the timers do, so a measured time can be longer than the
        // interval but not shorter. The bounds of 690 and 790 leave 10 ms of slack below 700 and
        // 800.
        QElapsedTimer clock;
        clock.start();
        shell.start();
        Sobre* sobre = shell.sobre();
        auto* image1 = control<Picture>(sobre, "Image1");
        // Image4 stores the second frame; its handle is the one Image1 must receive.
        const Picture::Handle frame2 = logo(sobre, "Image4");
        QList<Picture::Handle> frames;
        // Stays at -1 if the signal does not come, and then fails the lower bound further down.
        // The time of the menu works the same way.
        qint64 frameChange = -1;
        // Connected after start(), so the list holds only the changes made while the splash is on
        // screen, not the first frame.
        connect(image1, &Picture::pictureChanged, this, [&] {
            frames << image1->picture();
            frameChange = clock.elapsed();
            // The main menu is not there yet when the logo changes.
            QVERIFY(!shell.alap()->isVisible());
        });
        qint64 menuShown = -1;
        connect(shell.alap(), &FormWindow::opened, this, [&] { menuShown = clock.elapsed(); });
        QTRY_VERIFY_WITH_TIMEOUT(shell.alap()->isVisible(), 5000);
        // The whole list is compared, so a second change of the logo before the menu opens fails
        // as much as none.
        QCOMPARE(frames, QList<Picture::Handle>{frame2});
        QVERIFY2(frameChange >= 690, qPrintable(QString::number(frameChange)));
        QVERIFY2(menuShown >= 790, qPrintable(QString::number(menuShown)));
        QVERIFY(!sobre->isVisible());
        QVERIFY(!sobre->isOpen());
        // Marks the splash as done. splashAndAboutReopened sets it back to 0 to get the splash
        // again.
        QCOMPARE(shell.session().AboutSeen, 1);
        QVERIFY(shell.hatter()->isVisible());
    }

    void mainMenuAfterStartUp() {
        Shell shell;
        startUp(shell);
        Alap* alap = shell.alap();
        QCOMPARE(alap->windowTitle(), QString("  Mondó! --- 10. lecke"));
        // The main menu's title is also put into the session, as the title for message boxes.
        QCOMPARE(shell.session().MsgTitle, QString("  Mondó! --- 10. lecke"));
        QVERIFY(centred(alap));
        QVERIFY(onTop(alap));
        // The layout size is in twips, at 15 to the pixel: 5985 by 6915 becomes 399 by 461.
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
        // The two lists are matched by index, so a button added to one needs its partner at the
        // same place in the other.
        const QStringList captions{"&1", "&2", "&3", "&5"};
        const QStringList names{"AniButton1", "AniPushButton1", "AniButton4", "AniPushButton3"};
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(control<AniButton>(alap, names[i])->text(), captions[i]);
    }

    void mainMenuBuildsItsTitleOnceAndRestoresMessages() {
        Shell shell;
        startUp(shell);
        // One return is not enough to show a title that grows by a piece each time the menu opens;
        // three rounds would reveal it.
        for (int round = 0; round < 3; ++round) {
            // A shorter text without "Sorry," stands in the session before each return, so the
            // comparison below passes only if opening the menu puts the full message back.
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

    // The same window object serves as splash and as About. These checks cover what differs: the
    // OK button, the arrow cursor, the stopped 800 ms timer and a logo that keeps running.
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
        // With this timer stopped nothing closes the window on its own, and it stays until OK is
        // clicked.
        QVERIFY(!control<QTimer>(sobre, "Timer1")->isActive());
        // About begins at frame 1 again, though the splash left the logo at frame 2; the cycle
        // checked below relies on that start.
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
        // Hidden windows are in this list too, so a second About window would be counted even if
        // it were not on screen.
        for (QWidget* widget : QApplication::topLevelWidgets())
            sobres += widget->objectName() == "sobre" ? 1 : 0;
        QCOMPARE(sobres, 1);
        // The same client object means that the second call left the controls in place and did not
        // build them anew.
        QCOMPARE(sobre->client(), controlsBefore);
        QVERIFY(control(sobre, "Command1")->isVisible());

        click(control(sobre, "Command1"));
        QVERIFY(!sobre->isVisible());
        // Still 1 after About has been opened and closed.
        QCOMPARE(shell.session().AboutSeen, 1);
    }

    // Closed, the splash and About give back their native window and the buffer it is
    // drawn into; opened again they look as before, to the pixel, at the same place.
    void splashAndAboutReopened() {
        Shell shell;
        Sobre* sobre = shell.sobre();
        shell.start();
        // This shot has to be taken while the logo still shows its first frame, as the splash
        // opened again at the end is compared with it pixel by pixel.
        const QImage splash = onScreen(sobre);
        const QRect place = sobre->frameGeometry();
        QVERIFY(!splash.isNull());
        // The grabbed image is measured in device pixels: at a ratio of 2 it is twice the window's
        // size each way.
        QCOMPARE(splash.size(), sobre->size() * sobre->devicePixelRatio());
        QTRY_VERIFY_WITH_TIMEOUT(shell.alap()->isVisible(), 5000);
        // The native window may go only once control is back in the event loop, so this is waited
        // for; the buffer is then checked at once.
        QTRY_VERIFY(!sobre->windowHandle());
        QVERIFY(!sobre->backingStore());

        QImage about;
        // The first round supplies the picture of About, and the second must match it after the
        // native window has been given back and made again.
        for (int round = 0; round < 2; ++round) {
            shell.about();
            const QImage shown = onScreen(sobre);
            QVERIFY(!shown.isNull());
            if (round == 0)
                about = shown;
            else
                QCOMPARE(shown, about);
            QCOMPARE(sobre->frameGeometry(), place);
            QVERIFY(onTop(sobre));
            QVERIFY(!sobre->windowFlags().testFlag(Qt::WindowCloseButtonHint));
            // Read from the native window itself: each opening makes a new one, which has to be
            // given the title again.
            QCOMPARE(sobre->windowHandle()->title(), QString("  About Mondó!"));
            click(control(sobre, "Command1"));
            QVERIFY(!sobre->isVisible());
            QTRY_VERIFY(!sobre->windowHandle());
        }
        // About shows its OK button, which the splash has not.
        QVERIFY(about != splash);

        // The splash once more, as on a first start: as it was.
        shell.session().AboutSeen = 0;
        // With AboutSeen at 0 the window opens in its splash form. It is opened directly here,
        // without start().
        sobre->open();
        QCOMPARE(onScreen(sobre), splash);
        QCOMPARE(sobre->frameGeometry(), place);
        sobre->close();
        QTRY_VERIFY(!sobre->windowHandle());
    }

    void informationBox() {
        Shell shell;
        startUp(shell);
        shell.about();
        // Has to exist before the click: it takes the message box and keeps it in `shown`, so the
        // test can read it afterwards.
        MessageBoxes boxes;
        click(control(shell.sobre(), "Image2"));
        QCOMPARE(boxes.shown.size(), 1);
        const ShownBox& box = boxes.shown.first();
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.title, QString("About Mondó!"));
        // Paragraphs 1 and 2, and 2 and 3, are parted by an empty line; the contact
        // line stands directly under paragraph 3.
        const QStringList lines = box.text.split("\r\n");
        // Splitting gives paragraphs at 0, 2 and 4, empty lines at 1 and 3, and the contact line
        // at 5.
        QCOMPARE(lines.size(), 6);
        QVERIFY(lines[1].isEmpty());
        QVERIFY(lines[3].isEmpty());
        for (int paragraph : {0, 2, 4}) {
            QVERIFY(lines[paragraph].startsWith("     "));
            // Together with the line before, this fixes the indent at exactly five spaces; a sixth
            // would put a space at index 5.
            QVERIFY(lines[paragraph].at(5) != ' ');
        }
        QCOMPARE(lines[4],
                 QString("     If you have any remark or suggestion, or you just want to let us know you "
                         "are using the program, please contact me:  "));
        // Exactly 49 spaces: the check below wants another character at index 49.
        QVERIFY(lines[5].startsWith(QString(49, ' ')));
        QVERIFY(lines[5].at(49) != ' ');
        QVERIFY(lines[5].endsWith("@example.org"));
        // An empty line must be written as CR LF CR LF, in which two LFs do not touch. A pair of
        // bare LFs would be found here.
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

    // Codes are the exercise numbers, not positions in the menu: the fourth button stores 5.
    void exerciseButtonsStoreTheirCodes() {
        QFETCH(QString, button);
        QFETCH(int, code);
        Shell shell;
        startUp(shell);
        click(control(shell.alap(), button));
        QCOMPARE(shell.session().ExerciseNo, code);
        // The main menu closes exactly when the exercise's window opened.
        FormWindow* target = shell.exerciseWindow(code);
        // Checked both ways: with the exercise's window on screen the menu must be gone, and with
        // a null or hidden target it must still be there.
        QCOMPARE(shell.alap()->isVisible(), !(target && target->isVisible()));
    }

    // The access key of an exercise button opens the exercise at once; a second key
    // right after it goes to the window then on screen, so one window is on screen,
    // never two.
    void accessKeysOfTheExerciseButtons() {
        Shell shell;
        startUp(shell);
        // The key goes to the window and not to the button, so this also shows that the access key
        // works wherever the focus is.
        QTest::keyClick(shell.alap(), Qt::Key_1, Qt::AltModifier);
        QCOMPARE(shell.session().ExerciseNo, 1);
        QVERIFY(shell.exerciseWindow(1)->isVisible());
        QVERIFY(!shell.alap()->isVisible());

        shell.exerciseWindow(1)->close();
        shell.backToMainMenu(nullptr);
        QTest::keyClick(shell.alap(), Qt::Key_5, Qt::AltModifier);
        // Sent to the main menu although the key before it has just opened exercise 5; it must not
        // bring up a second window.
        QTest::keyClick(shell.alap(), Qt::Key_2, Qt::AltModifier);
        // Gives a late opening or closing time to happen before the visible windows are counted.
        QTest::qWait(200);
        QStringList shown;
        for (const char* name : {"alap", "m10d1", "m10d4", "d5"}) {
            // The qualification is needed: the variable declared here has the same name as the
            // function and hides it within its own initializer.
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
        // Handles are compared here, so the held frame must be another picture object, and the
        // release must bring back the very one shown before.
        QVERIFY(button->currentFrame() != atRest);
        QVERIFY(button->currentFrame());
        QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
        QCOMPARE(button->currentFrame(), atRest);
        // Press and release both fall inside the button, which makes a full click, so the
        // exercise's code is stored as well.
        QCOMPARE(shell.session().ExerciseNo, 3);
    }

    void closingTheMainMenuLeavesTheBackground() {
        Shell shell;
        startUp(shell);
        shell.alap()->close();
        QVERIFY(!shell.alap()->isVisible());
        QVERIFY(shell.hatter()->isVisible());
        // Closing the menu by its window is not a choice of exercise, so the code stays 0. The
        // background stays too, unlike after End.
        QCOMPARE(shell.session().ExerciseNo, 0);
    }

    void endClosesEverything() {
        Shell shell;
        startUp(shell);
        // About is opened first, so that all three windows are on screen when End is clicked.
        shell.about();
        QVERIFY(shell.sobre()->isVisible());
        // Set up before the click, or the signal would be missed. It must come exactly once,
        // although several windows close.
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
