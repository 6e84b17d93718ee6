/*
 * Creates the Qt application before the shell, then runs its event loop.
 */
#include "app/shell.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    Shell shell;
    shell.start();
    return application.exec();
}
