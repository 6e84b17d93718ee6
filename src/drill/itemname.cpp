/*
 * Turns an exercise, a slot and a context into the short text that stands for the item in a list.
 * The exercise chooses the table, and the slot is checked against that table's size before it is
 * used as an index. Whatever fails the check falls through to the plain number.
 */
#include <drill/itemname.h>

#include <drill/clozetext.h>
#include <drill/content.h>
#include <drill/signtables.h>
#include <drill/verbtables.h>

namespace Drill {

QString itemShown(Exercise exercise, int slot, const QString& context) {
    // Slots count from 0 and the shown number from 1, so slot 2 reads "3".
    QString number = QString::number(slot + 1);
    switch (exercise) {
    case Exercise::ModalForms:
        if (slot >= 0 && slot < VerbTables::ItemCount)
            return text(VerbTables::rows()[slot].prompt).trimmed();
        break;
    case Exercise::Signs:
        if (slot >= 0 && slot < Signs::QuestionSlots)
            return text(Signs::questionRows[slot].question);
        break;
    case Exercise::Gaps:
        if (slot >= 0 && slot < Signs::SentenceSlots) {
            const Signs::SentenceRow& row = Signs::sentenceRows[slot];
            const QString gap = row.stem.isEmpty() ? QStringLiteral("…") : text(row.stem);
            const QString ending = text(row.ending);
            // An ending that opens with punctuation, such as a full stop, follows the gap's word
            // without a blank.
            const bool joins = !ending.isEmpty() && ending.front().isPunct();
            // An empty opening or ending leaves a blank at the edge, which trimmed() removes.
            return (text(row.opening) + u' ' + gap + (joins ? QString() : QStringLiteral(" ")) + ending)
                .trimmed();
        }
        break;
    case Exercise::Cloze:
        if (slot >= 0 && slot < Cloze::GapCount)
            return context.isEmpty() ? number : QStringLiteral("%1, %2").arg(number, context);
        break;
    case Exercise::None:
        break;
    }
    return number;
}

} // namespace Drill
