// The program's style: the application's own style, wrapped; a menu bar built through it
// reads no image file, and its extension button, once a menu bar is too narrow for its
// menus, shows the wrapped style's own icon.

#include <controls/programstyle.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>

namespace {

// The image-format plugins this process has loaded (where the system lists its mappings).
QStringList imagePluginsLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList plugins;
    if (!maps.open(QIODevice::ReadOnly))
        return plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/imageformats/");
        if (at >= 0 && !plugins.contains(QString::fromUtf8(line.mid(at))))
            plugins << QString::fromUtf8(line.mid(at));
    }
    return plugins;
}

QImage drawn(const QIcon& icon, qreal ratio) {
    return icon.pixmap(QSize(16, 16), ratio).toImage();
}

} // namespace

class TestProgramStyle : public QObject {
    Q_OBJECT

private slots:
    void wrapsTheApplicationsStyle() {
        QStyle* before = QApplication::style();
        ProgramStyle::install();
        auto* style = qobject_cast<ProgramStyle*>(QApplication::style());
        QVERIFY(style);
        QCOMPARE(style->baseStyle(), before);
        ProgramStyle::install();
        QCOMPARE(QApplication::style(), style);
    }

    void aMenuBarReadsNoImage() {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("the system does not list what a process has loaded");
        QCOMPARE(imagePluginsLoaded(), QStringList());
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About..."));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(imagePluginsLoaded(), QStringList());
    }

    // Both directions of text, at one and two device pixels a pixel.
    void theExtensionButtonShowsTheStylesIcon_data() {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("left to right, 1x") << Qt::LeftToRight << 1.0;
        QTest::newRow("left to right, 2x") << Qt::LeftToRight << 2.0;
        QTest::newRow("right to left, 1x") << Qt::RightToLeft << 1.0;
        QTest::newRow("right to left, 2x") << Qt::RightToLeft << 2.0;
    }

    void theExtensionButtonShowsTheStylesIcon() {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(qreal, ratio);
        ProgramStyle::install();
        QApplication::setLayoutDirection(direction);
        auto* style = qobject_cast<ProgramStyle*>(QApplication::style());
        QVERIFY(style);
        QStyleOption option;
        option.direction = direction;
        const QImage own = drawn(
            style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option), ratio);
        QVERIFY(!own.isNull());

        // Far more menus than a narrow window's bar has room for.
        QMainWindow window;
        for (int i = 0; i < 12; ++i)
            window.menuBar()->addMenu(QStringLiteral("Menu %1").arg(i));
        window.resize(120, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* extension = window.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(extension);
        QTRY_VERIFY(extension->isVisible());
        QCOMPARE(drawn(extension->icon(), ratio), own);
        // Asked for directly, the icon is the style's as well.
        QCOMPARE(drawn(style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option), ratio),
                 own);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

QTEST_MAIN(TestProgramStyle)
#include "test_programstyle.moc"
