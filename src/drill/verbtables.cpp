/*
 * Reads the built-in lesson's first exercise once into a shared table of rows, then copies one
 * column of it at a time into the caller's table.
 */
#include <drill/verbtables.h>

namespace VerbTables {

namespace {

// The items of exercise 1 of the built-in lesson, in slot order.
const Drill::Indexed<Row, ItemCount>& items() {
    // Built on the first call; later calls return the same table.
    static const Drill::Indexed<Row, ItemCount> table = [] {
        const Lesson::Exercise& exercise = Drill::builtInExercise(1, Lesson::Kind::Forms, ItemCount);
        Q_ASSERT(exercise.standard == StandardCount && exercise.extended == ItemCount);
        Drill::Indexed<Row, ItemCount> rows{};
        for (int slot = 0; slot < ItemCount; ++slot) {
            const Lesson::FormItem& item = exercise.forms[slot];
            // Row holds views, so the lesson's text must outlive this static table.
            rows[slot] = {item.prompt, item.key, item.start};
        }
        return rows;
    }();
    return table;
}

// The member pointer picks the column; toString() deep-copies, so the filled table owns its text.
template <typename Column> void fill(Table& table, Column column) {
    for (int slot = 0; slot < ItemCount; ++slot)
        table[slot] = (items()[slot].*column).toString();
}

} // namespace

const Drill::Indexed<Row, ItemCount>& rows() {
    return items();
}

void hatlista(Table& Solutions) {
    fill(Solutions, &Row::solution);
}

void igelista(Table& BaseForms) {
    fill(BaseForms, &Row::baseForm);
}

void igeblista(Table& Prompts) {
    fill(Prompts, &Row::prompt);
}

} // namespace VerbTables
