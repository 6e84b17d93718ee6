#include <controls/fontpreload.h>
#include <lesson/check.h>
#include <morphology/analyser.h>
#include <shell/display.h>
#include <shell/shell.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QScopeGuard>
#include <QStringList>
#include <QTextStream>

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

// Checks a lesson file as the program checks a lesson it opens, and prints what is wrong
// and what is probably wrong, one line each. 1 where the file has an error, else 0.
int checkLesson(const QString& path) {
    QTextStream out(stdout);
    QString reason;
    const std::unique_ptr<Morphology::Analyser> analyser =
        Morphology::Analyser::load(Morphology::Analyser::dictionaryDirectory(), &reason);
    const Lesson::Reading reading = Lesson::checkFile(path, analyser.get());
    for (const Lesson::Problem& problem : reading.errors + reading.warnings)
        out << problem.text(path) << Qt::endl;
    if (reading.lesson && !analyser)
        out << path << QStringLiteral(": note: the words were not checked (%1)").arg(reason) << Qt::endl;
    if (reading.lesson) {
        out << path
            << QStringLiteral(": lesson %1 \"%2\", %3 exercises, %4")
                   .arg(reading.lesson->number)
                   .arg(reading.lesson->title)
                   .arg(reading.lesson->exercises.size())
                   .arg(reading.warnings.size() == 1
                            ? QStringLiteral("1 warning")
                            : QStringLiteral("%1 warnings").arg(reading.warnings.size()))
            << Qt::endl;
        return 0;
    }
    out << path
        << (reading.errors.size() == 1 ? QStringLiteral(": refused: 1 error")
                                       : QStringLiteral(": refused: %1 errors").arg(reading.errors.size()))
        << Qt::endl;
    return 1;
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
    const QCommandLineOption checkLessonOption(
        QStringLiteral("check-lesson"),
        QStringLiteral("Check the lesson file <file> and print each error and warning with its line and "
                       "column; exit 1 where it has an error, else 0. Needs no display."),
        QStringLiteral("file"));
    parser.addOption(checkLessonOption);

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
    if (understood && parser.isSet(checkLessonOption)) {
        const QCoreApplication core(argc, argv);
        return checkLesson(parser.value(checkLessonOption));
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
