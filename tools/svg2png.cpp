// Renders an SVG file into a square PNG of the given size; used by the build to make
// the fixed-size icons that desktops want beside the scalable one.
//
//   svg2png <input.svg> <output.png> <size>

#include <controls/picture.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

int main(int argc, char* argv[]) {
    // The build runs it where no session gives a runtime folder (a root shell, a container,
    // CI); Qt's platform would ask for one and warn. A private one, gone at the end, does.
    std::optional<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime.emplace();
        if (runtime->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments();
    bool sizeOk = false;
    const int size = args.size() == 4 ? args.at(3).toInt(&sizeOk) : 0;
    if (!sizeOk || size <= 0) {
        std::fprintf(stderr, "usage: svg2png <input.svg> <output.png> <size>\n");
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svg2png: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    if (!Picture::squareImage(renderer, size).save(args.at(2), "PNG")) {
        std::fprintf(stderr, "svg2png: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
