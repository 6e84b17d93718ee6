// The floor of the main menu's memory: a bare Qt Widgets program with the two windows
// that Mondó shows once its main menu is up, built with the same flags: a maximised
// background window and a small window centred above it, each with one label. What it
// takes is what any Qt Widgets program takes to have these two windows on screen.

#include "bench/startupprobe.h"

#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    StartupProbe probe({QStringLiteral("background"), QStringLiteral("menu")});
    QWidget background;
    background.setObjectName(QStringLiteral("background"));
    background.setWindowTitle(QStringLiteral("Mondó"));
    (new QVBoxLayout(&background))->addWidget(new QLabel(QStringLiteral("Mondó")));
    // Maximised; where no window manager maximises it, it covers the screen all the same.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        background.setGeometry(screen->availableGeometry());
    background.showMaximized();

    // The main menu's size: 399 x 461 pixels of client area.
    QWidget menu;
    menu.setObjectName(QStringLiteral("menu"));
    menu.setWindowTitle(QStringLiteral("Mondó"));
    menu.setWindowFlag(Qt::WindowStaysOnTopHint);
    (new QVBoxLayout(&menu))->addWidget(new QLabel(QStringLiteral("Choose an exercise")));
    menu.setFixedSize(399, 461);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        menu.move(screen->geometry().center() - menu.rect().center());
    menu.show();
    return application.exec();
}
