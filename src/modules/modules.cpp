/*
 * Finds a module's entry function by trying a list of folders in order, and gathers the loader's
 * messages for the case that none has it.
 */
#include <modules/modules.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace Modules {

namespace {

// A static inside a function is built at the first call, so setFolder works however early it is
// called.
QString& chosenFolder() {
    static QString folder;
    return folder;
}

} // namespace

QStringList folders() {
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList found;
    if (!chosenFolder().isEmpty())
        found << chosenFolder();
    found << QDir::cleanPath(program.filePath(QStringLiteral("../lib/mondo/modules")))
          << program.filePath(QStringLiteral("modules"));
    return found;
}

// An empty `folder` takes the earlier choice back, since folders() skips an empty one.
void setFolder(const QString& folder) {
    chosenFolder() = folder;
}

QFunctionPointer resolve(const QString& name, const char* entry, const QStringList& folders, QString& error) {
    QStringList tried;
    for (const QString& folder : folders) {
        // QLibrary never unloads what it loaded unless asked: the module's code outlives
        // everything made from it.
        QLibrary module(QDir(folder).filePath(name));
        if (!module.load()) {
            tried << module.errorString();
            continue;
        }
        if (const QFunctionPointer function = module.resolve(entry)) {
            error.clear();
            return function;
        }
        // The file loaded but lacks `entry`; the search goes on, so a stale module does not hide a
        // good one in a later folder.
        tried << module.errorString();
    }
    error = tried.join(QStringLiteral("; "));
    return nullptr;
}

} // namespace Modules
