/*
 * Copies the fixed message texts into the session's strings; whichever method ran last decides
 * what MsgWrong holds.
 */
#include <drill/session.h>

#include <drill/messages.h>

namespace Drill {

void Session::SetMessages() {
    MsgWrong = Messages::Wrong;
    MsgTitle = Messages::Title;
    MsgCapital = Messages::Capital;
    MsgFullStop = Messages::FullStop;
}

void Session::SetSignsMessage() {
    MsgWrong = Messages::WrongOfSigns;
}

} // namespace Drill
