#pragma once

// The verb tables of exercise 1, from the built-in lesson: for every item the conjugated
// verb shown as the task, its "-hat/-het" form expected as the answer, and its dictionary
// form written into the answer box as a starting point. One index addresses the same item
// in all three.

#include <drill/content.h>

#include <QString>
#include <QStringView>

namespace VerbTables {

// The standard exercise uses the first 19 items, the extended one (after Plus) all 78.
inline constexpr int ItemCount = 78;
inline constexpr int StandardCount = 19;
// The last slot of each exercise's range; both ranges begin at slot 0.
inline constexpr int StandardLast = StandardCount - 1;
inline constexpr int ExtendedLast = ItemCount - 1;
// Slots 0 to 77 hold the items; slot 78 is never filled and stays empty.
inline constexpr int SlotCount = ItemCount + 1;

using Table = Drill::Indexed<QString, SlotCount>;

// One item: the task, the expected answer and the dictionary form, as the lesson file
// gives them.
struct Row {
    QStringView prompt;
    QStringView solution;
    QStringView baseForm;
};

// The 78 items in slot order.
const Drill::Indexed<Row, ItemCount>& rows();

// Each writes its column into the slots 0 to 77 of its table, overwriting what is
// there, and leaves slot 78 alone.
void hatlista(Table& Solutions);
void igelista(Table& BaseForms);
void igeblista(Table& Prompts);

} // namespace VerbTables
