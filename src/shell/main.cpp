#include <shell/shell.h>
#include <widgets/fontpreload.h>

#include <QApplication>

int main(int argc, char* argv[]) {
    // The font configuration is read while the application and the splash are built.
    FontPreload::readConfiguration();
    QApplication application(argc, argv);
    Shell shell;
    shell.start();
    return QApplication::exec();
}
