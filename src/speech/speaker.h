#pragma once

// What the program says aloud goes through a Speaker. The windows hand it a text and go
// on at once: whatever speaks it works off their thread. Whether speech works at all is
// known only once the speaker has tried (the first time it is used); until then it counts
// as available.

#include <QObject>
#include <QString>

namespace Speech {

class Speaker : public QObject {
    Q_OBJECT

public:
    enum class State { Unknown, Available, Unavailable };

    explicit Speaker(QObject* parent = nullptr);

    // Speaks `text`; an utterance still playing stops first. An empty text only stops it.
    // Returns at once. Does nothing once the speaker is known to be unavailable.
    virtual void say(const QString& text) = 0;
    // Gets ready to speak (loads what speech needs) without saying anything, so that
    // whether it is available becomes known.
    virtual void prepare() {}

    State state() const { return m_state; }
    // True until the speaker has found that it cannot speak.
    bool isAvailable() const { return m_state != State::Unavailable; }
    // Why the speaker cannot speak, in one line; empty while it can.
    QString unavailableReason() const { return m_reason; }

signals:
    // Sent once, when the speaker has found out whether it can speak.
    void availabilityKnown(bool available);

protected:
    // Records what the speaker has found, once: later calls change nothing. A speaker
    // that cannot speak says why on standard error, in one line.
    void setAvailability(bool available, const QString& reason = {});

private:
    State m_state = State::Unknown;
    QString m_reason;
};

} // namespace Speech
