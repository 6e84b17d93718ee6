/*
 * The first outcome reported is final: state and reason are stored before the signal goes out, so
 * directly connected slots already read the new values.
 */
#include <speech/speaker.h>

#include <QtGlobal>

namespace Speech {

Speaker::Speaker(QObject* parent) : QObject(parent) {}

void Speaker::setAvailability(bool available, const QString& reason) {
    if (m_state != State::Unknown)
        return;
    m_state = available ? State::Available : State::Unavailable;
    m_reason = available ? QString() : reason;
    if (!available)
        qWarning("mondo: speech is off: %s", qUtf8Printable(m_reason));
    emit availabilityKnown(available);
}

} // namespace Speech
