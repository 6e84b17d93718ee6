/*
 * Applies the text corrections of Drill to a text box and shows their warnings. Each function
 * reads the box, lets Drill work out the new text, and writes it back.
 */
#include <widgets/cleanup.h>

#include <drill/cleanup.h>
#include <drill/session.h>
#include <widgets/module1.h>
#include <widgets/textbox.h>

namespace Module1 {

void SingleSpaces(TextBox& box) {
    const QString text = box.text();
    const QString cleaned = Drill::singleSpaces(text);
    // A result of equal length counts as unchanged, and the box is not written.
    if (cleaned.size() != text.size())
        box.setText(cleaned);
}

void CapitalFirst(TextBox& box, const Drill::Session& session) {
    const Drill::Corrected corrected = Drill::capitalFirst(box.text());
    // Written before the message box opens, so the correction already stands behind the warning.
    box.setText(corrected.text);
    if (corrected.warning) {
        Beep(&box);
        MsgBox(&box, QMessageBox::Warning, session.MsgTitle, session.MsgCapital);
    }
}

void FullStop(TextBox& box, const Drill::Session& session) {
    const Drill::Corrected corrected = Drill::fullStop(box.text());
    // The warning comes first; the full stop appears in the box once it is closed.
    if (corrected.warning)
        MsgBox(&box, QMessageBox::Warning, session.MsgTitle, session.MsgFullStop);
    box.setText(corrected.text);
}

} // namespace Module1
