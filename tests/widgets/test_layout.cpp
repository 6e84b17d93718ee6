// Layout::build: a window's controls from one table of rows.

#include <controls/anibutton.h>
#include <controls/layout.h>
#include <controls/panel3d.h>
#include <controls/picture.h>
#include <controls/textbox.h>
#include <support/testsupport.h>

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using Layout::Kind;
using Layout::Option;

namespace {

const QString Logo = QStringLiteral(":/pictures/logo1.svg");
const QString Hand = QStringLiteral(":/pictures/writing_hand.svg");
// Ani1 and Ani2 both name Hand and Pointing, which is what lets picturesLoadedOncePerBuild expect
// one shared frame; giving either button another picture would break that test.
const QString Pointing = QStringLiteral(":/pictures/pointing_hand.svg");

// One row of every kind, in a made-up window; the tab positions are not in table order.
Layout::Rows sampleRows() {
    // Shared by every row of this table, so the font checks in kindsAndPlaces can expect one size,
    // 9.75 points, whatever the kind of control.
    const Controls::Look look{.size = 9.75, .fore = 0x00FFFFFF, .back = 0x00808000};
    // clang-format off
    return {
        {"Panel1",   Kind::Panel,     "Panel",  150,  150, 3000, 1500, look},
        {"Label1",   Kind::Label,     "Inside", 15,   30,  1500, 375,  look, -1, {}, {}, "Panel1"},
        {"Command1", Kind::Button,    "&Start", 0,    1800, 1200, 495, look, 3},
        {"Text1",    Kind::TextBox,   "text",   1500, 1800, 1500, 495, look, 1,
            Option::HunKeys | Option::SingleLine, "Answer"},
        {"Text2",    Kind::TextBox,   {},       0,    2400, 3000, 900, look, 2,
            Option::Locked | Option::ScrollBar},
        {"Image1",   Kind::Picture,   Logo,     3300, 150, 495,  495,  look, -1,
            Option::Hidden | Option::PictureBorder, "Logo"},
        {"Ani1",     Kind::AniButton, "&1",     3300, 900, 1215, 510,  look, 0, {}, {}, {},
            Panel3D::Bevel::Raised, Panel3D::Bevel::None, Hand, Pointing},
        {"Ani2",     Kind::AniButton, "&2",     3300, 1500, 1215, 510, look, 4, {}, {}, {},
            Panel3D::Bevel::Raised, Panel3D::Bevel::None, Hand, Pointing},
        {"Custom1",  Kind::Custom,    {},       3300, 2100, 1215, 420, look, 5, {}, {}, {},
            Panel3D::Bevel::Raised, Panel3D::Bevel::None, {}, {},
            [](QWidget* parent) { return new QLabel(QStringLiteral("made"), parent); }},
    };
    // clang-format on
}

} // namespace

// Every test function gets a freshly built window from init(), so one that changes a control
// cannot disturb the next. The expected values are written out by hand from sampleRows(): a change
// to a row there needs the same change here.
class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void init() {
        client = std::make_unique<QWidget>();
        client->resize(600, 400);
        // Built before the window is shown, so the controls appear together with it; a child added
        // to a visible widget would stay hidden until shown itself, and the tab order test skips
        // hidden controls.
        built = Layout::build(client.get(), sampleRows());
        client->show();
        QVERIFY(QTest::qWaitForWindowExposed(client.get()));
    }

    // The controls are children of the client or of a panel in it, so they go with it. Nothing may
    // be fetched through the lookup after this until init() builds again.
    void cleanup() { client.reset(); }

    void kindsAndPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("place");
        QTest::newRow("panel") << "Panel1"
                               << "Panel3D"
                               << "" << QRect(10, 10, 200, 100);
        // The place is relative to the panel, not to the window: 15, 30, 1500, 375 twips give 1,
        // 2, 100, 25 pixels, although the panel itself starts at 10, 10.
        QTest::newRow("label inside the panel") << "Label1"
                                                << "QLabel"
                                                << "Panel1" << QRect(1, 2, 100, 25);
        QTest::newRow("button") << "Command1"
                                << "QPushButton"
                                << "" << QRect(0, 120, 80, 33);
        QTest::newRow("text box") << "Text1"
                                  << "TextBox"
                                  << "" << QRect(100, 120, 100, 33);
        QTest::newRow("picture") << "Image1"
                                 << "Picture"
                                 << "" << QRect(220, 10, 33, 33);
        QTest::newRow("animated button") << "Ani1"
                                         << "AniButton"
                                         << "" << QRect(220, 60, 81, 34);
        QTest::newRow("custom") << "Custom1"
                                << "QLabel"
                                << "" << QRect(220, 140, 81, 28);
    }

    // Each row becomes one control of its kind, named, placed in pixels (15 twips each)
    // inside the client area or the panel it names.
    void kindsAndPlaces() {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        auto* control = built.get<QWidget>(name);
        QVERIFY(control);
        QCOMPARE(control->objectName(), name);
        // The exact class is compared, so a derived or base class in its place fails, which a cast
        // would let through for a derived one.
        QCOMPARE(QString(control->metaObject()->className()), className);
        // An empty parent in the data stands for the client area itself.
        QCOMPARE(control->parentWidget(), parent.isEmpty() ? client.get() : built.get<QWidget>(parent));
        QCOMPARE(control->geometry(), place);
        if (className != QLatin1String("Picture")) { // a picture shows no text
            // The function in the Custom1 row sets no font on its label, so this also shows that
            // the build gives the look to controls it did not create itself.
            QCOMPARE(control->font().pointSizeF(), 9.75);
            QVERIFY(control->font().bold());
        }
    }

    // The two text boxes carry opposite options, and each is also checked for one it was not
    // given, so an option applied to every box would be noticed.
    void optionsAndTexts() {
        auto* answer = built.get<TextBox>("Text1");
        QCOMPARE(answer->text(), QString("text"));
        QVERIFY(answer->hunKeys());
        QCOMPARE(answer->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(!answer->isReadOnly());
        QCOMPARE(answer->accessibleName(), QString("Answer"));
        auto* transcript = built.get<TextBox>("Text2");
        QVERIFY(transcript->isReadOnly());
        QCOMPARE(transcript->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(!transcript->hunKeys());
        auto* picture = built.get<Picture>("Image1");
        // isHidden() tells that the control itself was hidden; it would stay false for one that is
        // merely invisible because its window is.
        QVERIFY(picture->isHidden());
        QCOMPARE(picture->frameShape(), QFrame::Box);
        QCOMPARE(picture->accessibleName(), QString("Logo"));
        QVERIFY(picture->picture());
        QCOMPARE(built.get<Panel3D>("Panel1")->caption(), QString("Panel"));
        QCOMPARE(built.get<QPushButton>("Command1")->text(), QString("&Start"));
        QCOMPARE(built.get<QLabel>("Custom1")->text(), QString("made"));
    }

    // The tab order follows the tab positions, not the order of the table; the stacking
    // order follows the table.
    void tabAndStackingOrder() {
        QStringList tabs;
        QWidget* first = built.get<QWidget>("Ani1");
        QWidget* widget = first;
        // The focus chain is a ring that also holds labels, panels and inner parts of controls, so
        // the inner loop skips whatever takes no focus, is invisible or has no name. The limit of
        // 20 names ends the walk should it fail to come back to Ani1.
        do {
            tabs << widget->objectName();
            widget = widget->nextInFocusChain();
            while (widget != first && (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible() ||
                                       widget->objectName().isEmpty()))
                widget = widget->nextInFocusChain();
        } while (widget != first && tabs.size() < 20);
        // Positions 0 to 4 of the table; what follows them, such as Custom1 at 5, is not compared.
        QCOMPARE(tabs.mid(0, 5), QStringList({"Ani1", "Text1", "Text2", "Command1", "Ani2"}));
        QStringList stacking;
        // Qt keeps child widgets in stacking order, the lowest first. Only direct children are
        // listed, so Label1, which is in Panel1, is absent, while the hidden Image1 is present.
        for (QObject* child : client->children()) {
            if (auto* control = qobject_cast<QWidget*>(child))
                stacking << control->objectName();
        }
        QCOMPARE(stacking,
                 QStringList({"Panel1", "Command1", "Text1", "Text2", "Image1", "Ani1", "Ani2", "Custom1"}));
    }

    // The animated buttons of one window share their pictures: each is loaded once.
    void picturesLoadedOncePerBuild() {
        auto* first = built.get<AniButton>("Ani1");
        auto* second = built.get<AniButton>("Ani2");
        // Without this, two buttons that had both failed to load a picture would compare equal
        // below.
        QVERIFY(first->currentFrame());
        QCOMPARE(first->currentFrame(), second->currentFrame());
    }

    // A row whose container no earlier row makes would be a window of its own, without a
    // parent; the build stops the program instead, whatever the build type. The build runs
    // in a child process of this test program (the same function and row, with
    // MONDO_LAYOUT_CHILD set), which must end by abort with the build's message.
    void unknownContainerStops_data() {
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("message");
        QTest::newRow("mistyped") << "Panel2"
                                  << "Label2 stands in Panel2, which no earlier row of the table makes";
        QTest::newRow("later in the table") << "Panel3"
                                            << "Label2 stands in Panel3";
        QTest::newRow("case differs") << "panel1"
                                      << "Label2 stands in panel1";
    }
    void unknownContainerStops() {
        QFETCH(QString, container);
        QFETCH(QString, message);
        if (qEnvironmentVariableIsSet("MONDO_LAYOUT_CHILD")) {
            Layout::Rows rows = sampleRows();
            // Index 2 comes after Panel1 and Label1, so Panel1 already exists and "panel1" fails
            // by its case alone. Panel3 is appended last, so for that row the container exists in
            // the table but too late.
            rows.insert(2, {"Label2", Kind::Label, "Lost", 15, 450, 1500, 375, {}, -1, {}, {}, container});
            rows.append({"Panel3", Kind::Panel, "Later", 150, 2700, 3000, 500});
            QWidget other;
            Layout::build(&other, rows);
            return; // only where the build went on: the parent sees a normal exit
        }
        QProcess child;
        // Starting from the current environment keeps the platform settings that main() put there,
        // so the child runs headless too. Only the child's copy gets the marker, or the parent
        // would take the child's branch.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MONDO_LAYOUT_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        // QtTest takes "function:row" to run a single row, for example "unknownContainerStops:case
        // differs". As one element of the argument list, the blank in it needs no quoting.
        child.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("unknownContainerStops:%1").arg(QString::fromUtf8(QTest::currentDataTag()))});
        QVERIFY(child.waitForFinished(60000));
        // Both streams are joined because QtTest writes its log, fatal messages included, to
        // standard output by default.
        const QString errors =
            QString::fromLocal8Bit(child.readAllStandardError() + child.readAllStandardOutput());
        // A child whose test merely failed would end with a nonzero code but still a normal exit,
        // so only a real abort passes.
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, qPrintable(errors));
        // Tells the intended stop from a crash for some other reason.
        QVERIFY2(errors.contains(message), qPrintable(errors));
    }

private:
    std::unique_ptr<QWidget> client;
    Layout::Built built;
};

// The generated main() hands its arguments to QtTest, which is how the child process started above
// comes to run just the one row.
MONDO_TEST_MAIN(TestLayout)
#include "test_layout.moc"
