#pragma once

// A speaker that speaks nothing: it records the texts it is handed, and can be told to
// become unavailable as a speaker without a library or a sound card does.

#include <speech/speaker.h>

#include <QStringList>

namespace TestSupport {

class RecordingSpeaker : public Speech::Speaker {
public:
    void say(const QString& text) override {
        if (isAvailable())
            said << text;
    }
    void prepare() override { ++prepared; }

    // What an unavailable speaker reports; the reason is shown and printed once.
    void fail(const QString& reason) { setAvailability(false, reason); }
    // What a speaker that has loaded what it needs reports.
    void succeed() { setAvailability(true); }

    QStringList said;
    int prepared = 0;
};

} // namespace TestSupport
