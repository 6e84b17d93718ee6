// The command line of the built program: --help and --version print and exit 0, anything
// else it does not understand prints the usage on stderr and exits 2; none of them opens
// a window, with a display or without one. Qt's own options still start the program.
// Without a display, or with one that cannot be reached, the program says so in one line
// and exits 1, where Qt alone would abort.

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Offscreen: Qt's platform without a screen; None: no display named at all; Unreachable: an
// X display named that no server answers.
enum class Display { Offscreen, None, Unreachable };

// The program that starts reads its settings from here, never from the learner's.
QTemporaryDir& configHome() {
    static QTemporaryDir dir;
    return dir;
}

QProcessEnvironment environmentFor(Display display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome().path());
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (display == Display::Offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (display == Display::Unreachable)
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4711"));
    return environment;
}

struct Run {
    bool finished = false;
    int status = -1;
    QString out;
    QString err;
};

// Runs the program; a program that opened its windows would still be running when the
// wait ends, and is then ended here.
Run run(const QStringList& arguments, Display display) {
    QProcess process;
    process.setProcessEnvironment(environmentFor(display));
    process.start(QStringLiteral(MONDO_BINARY), arguments);
    Run result;
    if (!process.waitForStarted())
        return result;
    result.finished = process.waitForFinished(30000);
    if (!result.finished) {
        process.kill();
        process.waitForFinished();
    }
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The example lesson of the teachers' guide, as the guide prints it.
QString exampleOfTheGuide() {
    QFile guide(QStringLiteral(MONDO_SOURCE_DIR "/docs/lessons.md"));
    if (!guide.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromUtf8(guide.readAll());
    const QString example = text.section(QStringLiteral("## An example"), 1)
                                .section(QStringLiteral("```toml\n"), 1)
                                .section(QStringLiteral("```"), 0, 0);
    const QString path = configHome().filePath(QStringLiteral("example.toml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(example.toUtf8()) != example.toUtf8().size())
        return QString();
    return path;
}

QString brokenLesson() {
    const QString path = configHome().filePath(QStringLiteral("broken.toml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("number = 3\n") != 11)
        return QString();
    return path;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Display>("display");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");

        const QString version = QStringLiteral("Mondó %1\n").arg(QStringLiteral(MONDO_VERSION));
        const QString usage = QStringLiteral("Usage: ");
        QTest::newRow("--help") << QStringList{"--help"} << Display::Offscreen << 0 << usage << QString();
        QTest::newRow("-h without a display")
            << QStringList{"-h"} << Display::None << 0 << usage << QString();
        QTest::newRow("--version") << QStringList{"--version"} << Display::Offscreen << 0 << version
                                   << QString();
        QTest::newRow("-v without a display")
            << QStringList{"-v"} << Display::None << 0 << version << QString();
        QTest::newRow("--help after an unknown option")
            << QStringList{"--bogus", "--help"} << Display::Offscreen << 0 << usage << QString();
        QTest::newRow("unknown option") << QStringList{"--bogus"} << Display::Offscreen << 2 << QString()
                                        << QStringLiteral("Unknown option 'bogus'.\nUsage: ");
        QTest::newRow("unknown option without a display")
            << QStringList{"--bogus"} << Display::None << 2 << QString()
            << QStringLiteral("Unknown option 'bogus'.\nUsage: ");
        QTest::newRow("unknown short option") << QStringList{"-x"} << Display::Offscreen << 2 << QString()
                                              << QStringLiteral("Unknown option 'x'.\nUsage: ");
        QTest::newRow("an argument") << QStringList{"lesson10"} << Display::Offscreen << 2 << QString()
                                     << QStringLiteral("Unexpected argument 'lesson10'.\nUsage: ");
        QTest::newRow("an argument without a display")
            << QStringList{"lesson10"} << Display::None << 2 << QString()
            << QStringLiteral("Unexpected argument 'lesson10'.\nUsage: ");
        QTest::newRow("--help-all without a display")
            << QStringList{"--help-all"} << Display::None << 0 << usage << QString();
        QTest::newRow("unknown option beside Qt's -platform")
            << QStringList{"-platform", "offscreen", "--bogus"} << Display::None << 2 << QString()
            << QStringLiteral("Unknown option 'bogus'.\nUsage: ");
    }

    // The exit status, and what each stream starts with: the usage or version on stdout
    // for the asked-for answers (nothing on stderr), the mistake then the usage on stderr
    // (nothing on stdout) for the others.
    // --check-lesson needs no display: lesson 10's own file, the example of the teachers'
    // guide (docs/lessons.md), a broken file and one that is not there.
    void checkLesson_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");

        QTest::newRow("lesson 10")
            << QStringLiteral(MONDO_SOURCE_DIR "/resources/lessons/lesson10.toml") << 0
            << QStringLiteral("lesson10.toml: lesson 10 \"10. lecke\", 4 exercises, 0 warnings\n");
        QTest::newRow("the guide's example")
            << exampleOfTheGuide() << 0
            << QStringLiteral("example.toml: lesson 11 \"11. lecke\", 2 exercises, 0 warnings\n");
        QTest::newRow("a broken file")
            << brokenLesson() << 1
            << QStringLiteral("broken.toml:1:1: the lesson has no format (its first line should be: "
                              "format = 1)\nbroken.toml: refused: 1 error\n");
        QTest::newRow("no such file")
            << configHome().filePath(QStringLiteral("missing.toml")) << 1
            << QStringLiteral("missing.toml: there is no such file\nmissing.toml: refused: 1 error\n");
    }

    void checkLesson() {
        QFETCH(QString, file);
        QFETCH(int, status);
        QFETCH(QString, out);
        const Run result = run({QStringLiteral("--check-lesson"), file}, Display::None);
        QVERIFY2(result.finished, "the program went on running");
        QCOMPARE(result.status, status);
        // Each line names the file as it was given; compare from its name on.
        const QString dir = QFileInfo(file).path() + u'/';
        QString said = result.out;
        said.replace(dir, QString());
        // Without the dictionary the checker says the words were not checked; leave that line out.
        QStringList lines = said.split(u'\n');
        lines.removeIf([](const QString& line) {
            return line.contains(QLatin1String(": note: the words were not checked"));
        });
        QCOMPARE(lines.join(u'\n'), out);
    }

    void answers() {
        QFETCH(QStringList, arguments);
        QFETCH(Display, display);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);

        const Run result = run(arguments, display);
        QVERIFY2(result.finished, "the program went on running");
        QCOMPARE(result.status, status);
        QVERIFY2(result.out.startsWith(out) && (!out.isEmpty() || result.out.isEmpty()),
                 qPrintable(result.out));
        QVERIFY2(result.err.contains(err) && (!err.isEmpty() || result.err.isEmpty()),
                 qPrintable(result.err));
        if (status == 2)
            QVERIFY2(result.err.contains(QLatin1String("-v, --version")), qPrintable(result.err));
        if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
            QVERIFY(result.out.contains(QLatin1String("-h, --help")));
            QVERIFY(result.out.contains(QLatin1String("-v, --version")));
            // What the record keeps, where, and how to turn it off or empty it.
            for (const char* said : {"~/.local/share/Mondó/record.sqlite", "first try", "kind of miss",
                                     "Keep\nprogress", "Forget progress"})
                QVERIFY2(result.out.contains(QString::fromUtf8(said)), said);
        }
        // --help-all adds the options Qt takes for every program that shows windows.
        for (const char* qtOption : {"--platform <platformName", "--qwindowtitle <title>", "--reverse"})
            QCOMPARE(result.out.contains(QLatin1String(qtOption)),
                     arguments.contains(QLatin1String("--help-all")));
    }

    void withoutDisplay_data() {
        QTest::addColumn<Display>("display");
        QTest::addColumn<QString>("line");
        QTest::newRow("none named") << Display::None
                                    << QStringLiteral("mondo: no display to open the windows on (DISPLAY and "
                                                      "WAYLAND_DISPLAY are not set); ");
        QTest::newRow("named, not reachable")
            << Display::Unreachable
            << QStringLiteral(
                   "mondo: cannot open a window on the display: could not connect to display :4711; ");
    }

    // No abort (which a crash reporter would record as a crash): exit status 1, and on
    // stderr one line that says what is missing and what to try, Qt's messages held back.
    void withoutDisplay() {
        QFETCH(Display, display);
        QFETCH(QString, line);

        const Run result = run({}, display);
        QVERIFY2(result.finished, "the program went on running");
        QCOMPARE(result.status, 1);
        QCOMPARE(result.out, QString());
        QVERIFY2(result.err.startsWith(line), qPrintable(result.err));
        QCOMPARE(result.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(result.err.endsWith(QLatin1String("or try: xvfb-run mondo\n")), qPrintable(result.err));
        for (const char* hint : {"DISPLAY (X11)", "WAYLAND_DISPLAY (Wayland)"})
            QVERIFY2(result.err.contains(QLatin1String(hint)), qPrintable(result.err));
    }

    // Qt's own options are not mistakes: with one, the program starts and keeps running.
    void qtOptionsStartTheProgram() {
        QProcess process;
        process.setProcessEnvironment(environmentFor(Display::Offscreen));
        process.start(QStringLiteral(MONDO_BINARY), {QStringLiteral("-style"), QStringLiteral("Fusion")});
        QVERIFY(process.waitForStarted());
        const bool ended = process.waitForFinished(3000);
        if (!ended) {
            process.kill();
            process.waitForFinished();
        }
        QVERIFY2(!ended, qPrintable(QString::fromUtf8(process.readAllStandardError())));
    }

    // What only some learners or some moments need is not loaded while the program starts:
    // Qt SQL (the record of answers), Qt Charts (the progress window), the word analysis
    // and the synthesiser come with their first use.
    void heavyLibrariesWaitForFirstUse() {
        QProcess process;
        QProcessEnvironment environment = environmentFor(Display::Offscreen);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), configHome().filePath(QStringLiteral("data")));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(MONDO_BINARY), {});
        QVERIFY(process.waitForStarted());
        // The main menu is up within moments, and start-up has loaded what it loads.
        const bool ended = process.waitForFinished(3000);
        QFile maps(QStringLiteral("/proc/%1/maps").arg(process.processId()));
        const bool read = !ended && maps.open(QIODevice::ReadOnly);
        const QByteArray mapped = read ? maps.readAll() : QByteArray();
        process.kill();
        process.waitForFinished();
        QVERIFY2(read, qPrintable(QString::fromUtf8(process.readAllStandardError())));
        QVERIFY(mapped.contains("/libQt6Widgets.so"));
        for (const char* library : {"/libQt6Sql.so", "/libQt6Charts.so", "/libhunspell", "/libespeak-ng.so",
                                    "/libmondo_record_store.so", "/libmondo_progress_window.so"})
            QVERIFY2(!mapped.contains(library), library);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
