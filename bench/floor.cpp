// The floor: a bare Qt Widgets window with one label, built with the same flags as
// Mondó. Its start-up is what any Qt Widgets program costs.

#include "bench/startupprobe.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    StartupProbe probe({QStringLiteral("floor")});
    QWidget window;
    window.setObjectName(QStringLiteral("floor"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Mondó")));
    window.show();
    return application.exec();
}
