#pragma once

// Opens the progress window. Its code, with Qt Charts, is the module
// mondo_progress_window (libmondo_progress_window.so), loaded when the window is first
// opened, so that the program's start-up neither loads Qt Charts nor pays for it. The
// module is looked for in ../lib/mondo/modules beside the executable's folder (where the package
// installs it), then in modules/ of the executable's folder (the build tree).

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
    explicit ProgressOpener(Record::Writer& record);
    ~ProgressOpener();
    ProgressOpener(const ProgressOpener&) = delete;
    ProgressOpener& operator=(const ProgressOpener&) = delete;

    // The one progress window, shown with the figures as they are now or brought to the
    // front; null when the module could not be loaded (errorString says why).
    QWidget* open();
    // The window, once it has been made.
    QWidget* window() const { return m_window; }
    QString errorString() const { return m_error; }

    // The folders the module is looked for in, first to last. A test or benchmark run
    // from the build tree puts the build's module folder first.
    static QStringList moduleFolders();
    static void setModuleFolder(const QString& folder);

private:
    struct Source;
    std::unique_ptr<Source> m_source;
    QPointer<QWidget> m_window;
    QString m_error;
};
