#pragma once

// What the progress window reads: the figures of one exercise, every answer (for the
// export) and the name of a record set aside. The window's code is a module of its own,
// loaded when the window is first opened (ProgressOpener); it reaches the record only
// through this interface, so that it carries no copy of the record's code and no state
// of its own beside the program's.

#include <record/answer.h>

#include <QList>
#include <QString>

#include <optional>

class QWidget;

class ProgressSource {
public:
    // A tab of the window: an exercise of the lesson, numbered as the main menu numbers it,
    // and what its items are as the exercise shows them ("Verb", "Question", "Gap").
    struct Tab {
        int exercise = 0;
        QString itemHeading;
    };

    virtual ~ProgressSource() = default;
    // The lesson's exercises, in the order of the main menu: one tab each.
    virtual QList<Tab> tabs() = 0;
    // The first-try rate per run, the `top` items missed most and kinds of miss most
    // frequent in `exercise` (1, 2, 3 or 5).
    virtual Record::Progress progress(int exercise, int top) = 0;
    // Every answer of the record, oldest first.
    virtual QList<Record::Answer> answers() = 0;
    // The name a damaged or foreign record was set aside under, once.
    virtual std::optional<QString> takeSetAside() = 0;
    // What the learner met of `item` (its prompt, question, sentence or gap, as the
    // exercise showed it), for the list of the items missed most.
    virtual QString itemShown(const Record::ItemKey& item) = 0;
};

// The module's one entry, resolved by name: makes the window (a top-level widget, not
// shown yet), which reads `source` whenever it is shown.
extern "C" {
using MakeProgressWindow = QWidget* (*)(ProgressSource* source);
}
#define MONDO_PROGRESS_ENTRY "mondoMakeProgressWindow"
