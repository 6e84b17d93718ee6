// The program under a window manager (Openbox on a virtual X server, run by
// window_manager_check.sh): the progress window comes to the front of an exercise window
// that stays on top of the others, when it opens and whenever it is opened again, so that
// the whole of it can be seen. What is seen is read back from the screen.

#include <modules/modules.h>
#include <shell/shell.h>
#include <support/shelldriver.h>
#include <widgets/formwindow.h>

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>

namespace {

// The share of the window's own pixels that the screen shows where the window is.
double shareSeen(QWidget* window) {
    const QImage own = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint place = window->mapToGlobal(QPoint(0, 0));
    const QImage seen = window->screen()
                            ->grabWindow(0, place.x(), place.y(), window->width(), window->height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    if (seen.size() != own.size())
        return 0.0;
    qint64 same = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            same += own.pixel(x, y) == seen.pixel(x, y) ? 1 : 0;
    return double(same) / double(qint64(own.width()) * own.height());
}

} // namespace

class TestWindowManager : public QObject, TestSupport::ProgramFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != u"xcb")
            QSKIP("this test reads the screen of an X server with a window manager");
        Modules::setFolder(QStringLiteral(MONDO_MODULE_DIR));
    }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void progressAboveAnExerciseOnTop() {
        FormWindow* exercise = openFromMainMenu("AniButton1", 1);
        QVERIFY(exercise);
        QVERIFY(exercise->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QTRY_VERIFY(exercise->isActiveWindow());
        shell->openProgress(exercise);
        QWidget* progress = shell->progressWindow();
        QVERIFY(progress);
        QTRY_VERIFY(progress->isActiveWindow());
        QVERIFY(QTest::qWaitForWindowExposed(progress));
        QTRY_VERIFY(progress->findChild<QLabel*>(QStringLiteral("summary"))->text() !=
                    QStringLiteral("Reading the record…"));
        // The two overlap, so that one of them has to be above the other.
        QVERIFY(!(progress->frameGeometry() & exercise->frameGeometry()).isEmpty());
        QTRY_VERIFY2(shareSeen(progress) > 0.99, qPrintable(QString::number(shareSeen(progress))));

        // The exercise window brought up again, then Progress… once more: in front again.
        exercise->raise();
        exercise->activateWindow();
        QTRY_VERIFY(exercise->isActiveWindow());
        QTRY_VERIFY(shareSeen(progress) < 0.9);
        shell->openProgress(exercise);
        QTRY_VERIFY(progress->isActiveWindow());
        QTRY_VERIFY2(shareSeen(progress) > 0.99, qPrintable(QString::number(shareSeen(progress))));
    }
};

MONDO_TEST_MAIN(TestWindowManager)
#include "test_window_manager.moc"
