#pragma once

// A screen reader reads a checkable entry of a menu (OnTop, Explain mistakes, Speak
// answers, Keep progress, Show practice count) as a check box, ticked or not: Qt 6.4's
// AT-SPI bridge gives a menu entry no checkable state, so that an entry not ticked sounds
// like a command. `install` answers, for every checkable entry of a QMenu, with an
// interface whose role is CheckBox and whose state carries the tick; every other action
// keeps Qt's own. Installing it again does nothing.

namespace CheckEntry {

void install();

} // namespace CheckEntry
