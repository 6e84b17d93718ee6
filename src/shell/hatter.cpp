#include <shell/hatter.h>

#include <widgets/controls.h>

#include <QLayout>
#include <QScreen>

Hatter::Hatter() : FormWindow(QStringLiteral("hatter"), QSize(7710, 5940)) {
    setWindowTitle(QStringLiteral("   M O N D Ó  !"));
    // Unlike the other windows it takes the size of the screen.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
}

void Hatter::createControls(QWidget* client) {
    client->setMinimumSize(0, 0);
    client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    client->setFont(Controls::vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    Controls::setColours(client, Controls::WindowText, 0x00E0E0E0);
}

void Hatter::formLoad() {
    resize(Controls::px(7710), Controls::px(5940));
    // Without a window manager a maximised state alone does not resize the window.
    if (QScreen* screen = this->screen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}
