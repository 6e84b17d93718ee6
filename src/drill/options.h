#pragma once

// The learner's choices that are remembered between runs of the program. They live in
// one settings file (INI format) under the user's configuration folder, which is read
// once at start-up and written only when the learner changes a choice. A file that is
// missing, cannot be read or holds nonsense leaves every choice off; one that cannot be
// written keeps the change for the rest of the run.

#include <drill/verdict.h>

#include <QString>

namespace Drill {

class Options {
public:
    // The settings file of the program: "mondo.ini" in the application's configuration
    // folder (which names the organization too when the application has one).
    static QString settingsFile();

    // Reads the choices from `file`, and writes every later change there; a choice the
    // file does not give is off. Before this (and with an empty name) the choices are
    // kept in memory only.
    void load(const QString& file);
    // The file the choices are read from and written to, or empty.
    QString file() const { return m_file; }

    // "Explain mistakes": a wrong answer's warning also says what is wrong with it.
    bool explainMistakes() const { return m_explainMistakes; }
    // The learner's new choice, written to the file at once when it differs.
    void setExplainMistakes(bool on);

    // "Speak answers": every accepted answer is said aloud.
    bool speakAnswers() const { return m_speakAnswers; }
    // The learner's new choice, written to the file at once when it differs.
    void setSpeakAnswers(bool on);

    // The line a wrong answer's warning adds below its text: the verdict's reason while
    // "Explain mistakes" is on, else nothing.
    QString explanation(const Verdict& verdict) const;

private:
    // Sets `choice` to `on` and writes it under `key` when it differs.
    void setChoice(bool& choice, const QString& key, bool on);

    QString m_file;
    bool m_explainMistakes = false;
    bool m_speakAnswers = false;
};

} // namespace Drill
