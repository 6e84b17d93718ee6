#pragma once

// The program's own modules (lib<name>.so): parts of the program that start-up neither
// loads nor pays for, each loaded when it is first needed and kept loaded to the end of
// the process. A module is looked for in ../lib/mondo/modules beside the executable's
// folder (where the package installs it), then in modules/ of the executable's folder
// (the build tree).

#include <QFunctionPointer>
#include <QString>
#include <QStringList>

namespace Modules {

// The folders a module is looked for in, first to last. Needs the application object;
// a thread that loads a module later takes them from the thread that made it.
QStringList folders();
// Puts `folder` before the others (a test, benchmark or tool run from outside the
// executable's folder names the build's module folder).
void setFolder(const QString& folder);

// The function `entry` of the module `name` ("mondo_record_store" for
// libmondo_record_store.so), from the first of `folders` that has a module with it;
// null when none has, and `error` then says what each folder gave.
QFunctionPointer resolve(const QString& name, const char* entry, const QStringList& folders, QString& error);

} // namespace Modules
