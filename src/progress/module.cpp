// The one entry of the module mondo_progress_window, which ProgressOpener resolves by name.

#include <progress/progresswindow.h>
#include <progress/source.h>

extern "C" Q_DECL_EXPORT QWidget* mondoMakeProgressWindow(ProgressSource* source) {
    return new ProgressWindow(*source);
}
