#include <shell/display.h>
#include <shell/shell.h>
#include <widgets/fontpreload.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QScopeGuard>
#include <QStringList>

#include <cstdio>
#include <memory>

namespace {

// The exit status of a command line the program does not understand.
constexpr int UsageError = 2;

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Prints what is wrong with the command line and the usage on stderr.
int usageError(const QCommandLineParser& parser) {
    const QString error =
        parser.unknownOptionNames().isEmpty()
            ? QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().value(0))
            : parser.errorText();
    std::fputs(qPrintable(error + QLatin1Char('\n') + parser.helpText()), stderr);
    return UsageError;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Mondó"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MONDO_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Typed drill exercises for learners of Hungarian.\n\n"
        "Every answer is kept on this computer, in ~/.local/share/Mondó/record.sqlite: when it was\n"
        "given, the exercise, the item (exercise, slot or gap, person or sign, key), whether it was\n"
        "the first try, right or wrong, the answer as compared and the kind of miss. Options > \"Keep\n"
        "progress\" in any exercise window turns it off; Options > \"Forget progress...\" empties it."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QString helpAll = QStringLiteral("help-all");

    // --help and --version print and exit before anything else starts; they need no
    // display, so a core application is enough for them.
    const QStringList arguments = argumentsOf(argc, argv);
    const bool understood = parser.parse(arguments) && parser.positionalArguments().isEmpty();
    if (parser.isSet(helpAll) && !parser.isSet(help)) {
        // Qt lists the options it takes for every program (-style, -platform, ...) only from
        // the application that takes them; its minimal platform needs no display and opens
        // no window. What Qt says on the way (no runtime folder, ...) is not shown.
        qputenv("QT_QPA_PLATFORM", "minimal");
        const DisplayCheck::PlatformGuard guard;
        const QApplication gui(argc, argv);
        parser.process(gui); // prints the help with Qt's own options and exits
    }
    if (parser.isSet(help) || parser.isSet(version)) {
        const QCoreApplication core(argc, argv);
        if (parser.isSet(help))
            parser.showHelp(0);
        parser.showVersion();
    }
    // What the program does not understand may still be Qt's own (-style, -platform, ...),
    // which only the application below takes; without a platform there is none to take it.
    if (!DisplayCheck::named(arguments)) {
        if (understood) {
            DisplayCheck::reportNone();
            return DisplayCheck::NoDisplayStatus;
        }
        const QCoreApplication core(argc, argv); // names the program in the usage
        return usageError(parser);
    }

    // The font configuration is read while the application and the splash are built.
    FontPreload::readConfiguration();
    auto guard = std::make_unique<DisplayCheck::PlatformGuard>();
    QApplication application(argc, argv);
    guard.reset();
    // The reading ends before the application object goes, whichever way main returns.
    const auto configurationRead = qScopeGuard(&FontPreload::waitForConfiguration);
    // Qt has taken its own options (-platform, -style, ...) out of the arguments; the
    // program has no others and takes no arguments. A mistake ends it before any window.
    if (!parser.parse(QApplication::arguments()) || !parser.positionalArguments().isEmpty())
        return usageError(parser);

    Shell shell;
    shell.start();
    return QApplication::exec();
}
