#pragma once

// Which exercise: one type for the engine of the shared window of exercises 2 and 3 and
// for the reasons of a miss.

namespace Drill {

// The exercises, numbered as the main menu numbers them. None: no exercise, as in the
// window of exercises 2 and 3 until it has loaded with the code of one of them.
enum class Exercise { None = 0, ModalForms = 1, Signs = 2, Gaps = 3, Cloze = 5 };

} // namespace Drill
