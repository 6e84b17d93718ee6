#pragma once

// The learner's choices that are remembered between runs of the program. They live in
// one settings file (INI format) under the user's configuration folder, which is read
// once at start-up and written only when the learner changes a choice. A file that is
// missing, cannot be read, holds nonsense or is no regular file at all (a FIFO, a
// device) leaves every choice off; a change is written on a thread of its own, so the
// window never waits for the disk, and one that cannot be written in a bounded time (a
// lock another program holds or left behind, a folder that cannot be written) is kept
// for the rest of the run.

#include <drill/verdict.h>

#include <QString>

#include <chrono>
#include <memory>

namespace Drill {

class SettingsWriter;

class Options {
public:
    Options();
    // Waits a bounded time for the last change to be written.
    ~Options();
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;
    Options(Options&&) noexcept;
    Options& operator=(Options&&) noexcept;

    // The settings file of the program: "mondo.ini" in the application's configuration
    // folder (which names the organization too when the application has one).
    static QString settingsFile();

    // Reads the choices from `file`, and writes every later change there; a choice the
    // file does not give is off, and "Keep progress" on. Before this (and with an empty
    // name) the choices are kept in memory only.
    void load(const QString& file);
    // The file the choices are read from and written to, or empty.
    QString file() const { return m_file; }

    // "Explain mistakes": a wrong answer's warning also says what is wrong with it.
    bool explainMistakes() const { return m_explainMistakes; }
    // The learner's new choice; when it differs it is written to the file on the
    // writer's thread, and this returns at once.
    void setExplainMistakes(bool on);

    // "Speak answers": every accepted answer is said aloud.
    bool speakAnswers() const { return m_speakAnswers; }
    // The learner's new choice, written like the one above.
    void setSpeakAnswers(bool on);

    // "Keep progress": every answer is kept in the record on this machine. On unless the
    // file says "false".
    bool keepProgress() const { return m_keepProgress; }
    // The learner's new choice, written like the ones above.
    void setKeepProgress(bool on);

    // "Show practice count": during a practice run a line in the window says it is one and
    // how many items are left. Off unless the file says "true".
    bool showPractice() const { return m_showPractice; }
    // The learner's new choice, written like the ones above.
    void setShowPractice(bool on);

    // Waits at most `timeout` until every change so far has been written or given up;
    // whether it was. Nothing else needs to wait: the choices hold in memory at once.
    bool waitForWrites(std::chrono::milliseconds timeout) const;
    // Whether the last change that was to be written could not be (it is kept for the run).
    bool lastWriteFailed() const;

    // The line a wrong answer's warning adds below its text: the verdict's reason while
    // "Explain mistakes" is on, else nothing.
    QString explanation(const Verdict& verdict) const;

private:
    // Sets `choice` to `on` and writes it under `key` when it differs.
    void setChoice(bool& choice, const QString& key, bool on);

    QString m_file;
    bool m_explainMistakes = false;
    bool m_speakAnswers = false;
    bool m_keepProgress = true;
    bool m_showPractice = false;
    std::unique_ptr<SettingsWriter> m_writer;
};

} // namespace Drill
