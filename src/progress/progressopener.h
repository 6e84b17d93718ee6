#pragma once

// Opens the progress window. Its code, with Qt Charts, is the module
// mondo_progress_window (libmondo_progress_window.so), loaded when the window is first
// opened (Modules::resolve), so that the program's start-up neither loads Qt Charts nor
// pays for it.

#include <lesson/builtin.h>

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;
namespace Record {
class Writer;
}

class ProgressOpener {
public:
    // The window's module is looked for in `moduleFolders` (by default Modules::folders());
    // its tabs are the exercises of `lesson`, which outlives the opener.
    explicit ProgressOpener(Record::Writer& record, const Lesson::Lesson& lesson = Lesson::builtIn());
    ProgressOpener(Record::Writer& record, QStringList moduleFolders,
                   const Lesson::Lesson& lesson = Lesson::builtIn());
    ~ProgressOpener();
    ProgressOpener(const ProgressOpener&) = delete;
    ProgressOpener& operator=(const ProgressOpener&) = delete;

    // The one progress window, shown with the figures as they are now or brought to the
    // front, on the tab of `exercise` (0: the tab it showed last); null when the module
    // could not be loaded (errorString says why). `onTop`: it stays above other windows,
    // as the window it is opened from does. Closed, it gives the keyboard back to `from`.
    QWidget* open(int exercise = 0, bool onTop = false, QWidget* from = nullptr);
    // Where the window is on screen, reads its figures anew (after Forget), without
    // bringing it to the front.
    void refresh();
    // The window, once it has been made.
    QWidget* window() const { return m_window; }
    QString errorString() const { return m_error; }

private:
    struct Source;
    std::unique_ptr<Source> m_source;
    QPointer<QWidget> m_window;
    QString m_error;
    QStringList m_moduleFolders;
};
