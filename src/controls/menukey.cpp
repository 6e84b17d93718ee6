/*
 * Gives the window an F10 action that it owns, so the shortcut ends with the window.
 */
#include <controls/menukey.h>

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

void MenuKey::install(QMainWindow* window) {
    auto* key = new QAction(window);
    key->setObjectName(QStringLiteral("menuKey"));
    key->setShortcut(Qt::Key_F10);
    key->setShortcutContext(Qt::WindowShortcut);
    window->addAction(key);
    QObject::connect(key, &QAction::triggered, window, [window] {
        // menuBar() would create an empty bar where there is none; menuWidget() does not.
        auto* bar = qobject_cast<QMenuBar*>(window->menuWidget());
        if (!bar || bar->actions().isEmpty())
            return;
        bar->setActiveAction(bar->actions().constFirst());
    });
}
