#pragma once

class QMainWindow;

// F10 opens the first menu of a window's menu bar, whatever else has the focus; the arrow
// keys then move through it and to the other menus, Escape closes it. In a window whose
// menu shares its access key with a button (Alt+O: "&Options" and "S&olution"), Qt gives
// the presses of that key to the two in turn, so the access key alone does not always
// open the menu; F10 always does.
namespace MenuKey {

// Gives `window` the key. The menu bar is looked up when the key is pressed, so a window
// that builds its menus anew each time it opens keeps the key; without a menu it does
// nothing.
void install(QMainWindow* window);

} // namespace MenuKey
