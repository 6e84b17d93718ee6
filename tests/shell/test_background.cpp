// The background window: maximised over the whole screen, whether a window manager
// maximises it or, where none does, the window itself; and when the learner restores it,
// back at the place and size of its layout.

#include <controls/controls.h>
#include <shell/shell.h>
#include <support/testsupport.h>
#include <windows/hatter.h>

#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace TestSupport;

namespace {

// The client size and the place of the window before it is maximised.
const QSize NormalSize(Controls::px(7710), Controls::px(5940));
const QPoint NormalPlace(Controls::px(1665), Controls::px(1710));

QRect screenArea(const QWidget* window) {
    return window->screen()->availableGeometry();
}

} // namespace

class TestBackground : public QObject {
    Q_OBJECT

private slots:
    void coversTheScreen_data() { openings(); }

    void coversTheScreen() {
        QFETCH(bool, reopened);
        Shell shell;
        Hatter* hatter = open(shell, reopened);
        QVERIFY(hatter);
        QVERIFY(hatter->windowState().testFlag(Qt::WindowMaximized));
        QTRY_COMPARE(hatter->frameGeometry(), screenArea(hatter));
        QCOMPARE(hatter->client()->size(), hatter->size());
        // It stays so, and still counts as maximised.
        settle();
        QTest::qWait(50);
        QCOMPARE(hatter->frameGeometry(), screenArea(hatter));
        QVERIFY(hatter->isMaximized());
        // What the window records as its geometry to restore: the layout's size.
        QCOMPARE(hatter->normalGeometry().size(), NormalSize);
    }

    // Restored by the learner (the window manager's button), the window goes back to the
    // place and size of its layout, not to the size of the screen. Where no window manager
    // runs, nothing restores a window.
    void restoredToTheSizeOfItsLayout_data() { openings(); }

    void restoredToTheSizeOfItsLayout() {
        if (QGuiApplication::platformName() != u"offscreen")
            QSKIP("restoring a window takes a window manager");
        QFETCH(bool, reopened);
        Shell shell;
        Hatter* hatter = open(shell, reopened);
        QVERIFY(hatter);
        QTRY_COMPARE(hatter->frameGeometry(), screenArea(hatter));
        hatter->showNormal();
        QTRY_COMPARE(hatter->client()->size(), NormalSize);
        QCOMPARE(hatter->frameGeometry().topLeft(), NormalPlace);
        QVERIFY(!hatter->isMaximized());
        // Maximised again, it covers the screen once more.
        hatter->showMaximized();
        QTRY_COMPARE(hatter->frameGeometry(), screenArea(hatter));
    }

private:
    static void openings() {
        QTest::addColumn<bool>("reopened");
        QTest::newRow("first opening") << false;
        QTest::newRow("opened again after the learner closed it") << true;
    }

    // The background window on screen, opened once, or opened, closed and opened again;
    // null if it did not come on screen.
    static Hatter* open(Shell& shell, bool reopened) {
        Hatter* hatter = shell.hatter();
        hatter->open();
        if (reopened) {
            if (!QTest::qWaitForWindowExposed(hatter))
                return nullptr;
            settle();
            hatter->close();
            settle();
            hatter->open();
        }
        return QTest::qWaitForWindowExposed(hatter) ? hatter : nullptr;
    }
};

MONDO_TEST_MAIN(TestBackground)
#include "test_background.moc"
