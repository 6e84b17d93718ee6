#include <windows/hatter.h>

#include <controls/controls.h>

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWindow>

Hatter::Hatter()
    : FormWindow(QStringLiteral("hatter"), QSize(7710, 5940)),
      m_normalSize(Controls::px(7710), Controls::px(5940)) {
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
    // Every opening starts from a new native window in the normal state, at the
    // layout's place and size: that is the geometry the platform records as the one to
    // restore when the window is then maximised. A window opened again after the
    // learner closed it would otherwise still hold its maximised size and state.
    setWindowState(Qt::WindowNoState);
    if (testAttribute(Qt::WA_WState_Created))
        destroy();
    move(Controls::px(1665), Controls::px(1710));
    resize(m_normalSize);
    setWindowState(Qt::WindowMaximized);
    // A window manager maximises the window as it maps it, before its first exposure;
    // where none runs, nothing does, and the window is first exposed at the size it was
    // shown at. The first exposure tells which happened.
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
}

bool Hatter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        // After the exposure has been handled, outside the platform's event.
        QMetaObject::invokeMethod(this, &Hatter::coverScreenUnlessMaximised, Qt::QueuedConnection);
    }
    return FormWindow::eventFilter(watched, event);
}

void Hatter::coverScreenUnlessMaximised() {
    // Nothing to do if the learner closed or restored it meanwhile, or if the platform
    // has maximised it: then its size is no longer the size it was shown at. Filling the
    // screen by hand there would make the whole screen the size to restore to.
    if (!isOpen() || !isVisible() || !isMaximized() || size() != m_normalSize)
        return;
    // The native window is sized, not the widget: resizing the widget would take it out
    // of the maximised state and make the screen its normal geometry.
    if (QScreen* screen = this->screen())
        windowHandle()->setGeometry(screen->availableGeometry());
}
