// "Explain mistakes" across the windows and the runs of the program: one tick for every
// exercise window, kept in the settings file between runs; a settings file that holds
// nonsense, cannot be read or cannot be written leaves the option off or as it was, and
// the program starts and works as always. Nothing but the one settings file is written,
// and only when the learner changes the choice.

#include <controls/textbox.h>
#include <shell/shell.h>
#include <support/shelldriver.h>
#include <support/testsupport.h>
#include <widgets/formwindow.h>
#include <windows/alap.h>

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>

using namespace TestSupport;

namespace {

const QString Wrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
const QByteArray Ticked = "[Options]\nexplainMistakes=true\n";

QAction* explainIn(QWidget* window) {
    return window ? window->findChild<QAction*>(QStringLiteral("mnuExplain")) : nullptr;
}

// Every file below this run's folder of the test location, relative to it.
QStringList writtenFiles() {
    const QString location = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
                             QCoreApplication::organizationName();
    QStringList files;
    QDirIterator it(location, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(location).relativeFilePath(it.next());
    files.sort();
    return files;
}

QString settingsName() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
                QCoreApplication::organizationName())
        .relativeFilePath(settingsFile());
}

void writeSettings(const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(settingsFile()).path());
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The settings file's contents; nothing of a FIFO or a device, which are not read.
QByteArray readSettings() {
    if (QFileInfo(settingsFile()).exists() && !QFileInfo(settingsFile()).isFile())
        return {};
    QFile file(settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How the settings are spoiled before the program starts.
enum class Spoilt {
    Garbage,
    NoBoolean,
    Unreadable,
    FolderNotWritable,
    FileIsAFolder,
    Fifo,
    Device,
    StaleLock,
    StuckLock
};

} // namespace

class TestSettings : public QObject, ProgramFixture {
    Q_OBJECT

    // Exercise 1 from the main menu, Start with item 0 ("sétálhatok") on screen.
    FormWindow* startExercise1() {
        session().random.replace([] { return 0.0; });
        FormWindow* window = openFromMainMenu("AniButton1", 1);
        if (window)
            press(window, "Command1");
        return window;
    }

    // A wrong answer in exercise 1; its box must be the warning as always.
    void answerWrong(FormWindow* window, const QString& line) {
        boxes->clear();
        auto* box = control<TextBox>(window, "Text1");
        QVERIFY(box);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        typeKeys(box, keysFor(QStringLiteral("setalhatok")));
        pressEnter(box);
        settle();
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes->shown[0].text, Wrong);
        QCOMPARE(boxes->shown[0].informativeText, line);
    }

private slots:
    void init() { startProgram(); }
    void cleanup() {
        stopProgram();
        forgetSettings();
    }

    // Ticked in one window, ticked in the others; cleared there, cleared everywhere.
    void oneTickForEveryWindow() {
        FormWindow* one = openFromMainMenu("AniButton1", 1);
        QVERIFY(one);
        QVERIFY(explainIn(one) && !explainIn(one)->isChecked());
        // A start and an opening write nothing.
        QCOMPARE(writtenFiles(), QStringList());
        explainIn(one)->trigger();
        press(one, "Command5"); // to exercise 2
        FormWindow* two = shell->exerciseWindow(2);
        QTRY_VERIFY(two->isOpen() && two->isVisible());
        QVERIFY(explainIn(two)->isChecked());
        press(two, "Command11"); // to exercise 5
        FormWindow* five = shell->exerciseWindow(5);
        QTRY_VERIFY(five->isOpen() && five->isVisible());
        QVERIFY(explainIn(five)->isChecked());
        explainIn(five)->trigger();
        QVERIFY(!session().options.explainMistakes());
        press(five, "Command5"); // back to exercise 1, rebuilt
        QTRY_VERIFY(one->isOpen() && one->isVisible());
        QVERIFY(!explainIn(one)->isChecked());
        // The writer's thread has done its writes.
        QVERIFY(session().options.waitForWrites(std::chrono::seconds(10)));
        QCOMPARE(writtenFiles(), QStringList{settingsName()});
    }

    // The choice is read by the next start of the program, and only the settings file
    // holds it.
    void choiceSurvivesARestart() {
        FormWindow* one = startExercise1();
        QVERIFY(one);
        explainIn(one)->trigger();
        QVERIFY(session().options.waitForWrites(std::chrono::seconds(10)));
        QCOMPARE(writtenFiles(), QStringList{settingsName()});
        QVERIFY(readSettings().contains("explainMistakes=true"));

        restartProgram();
        QVERIFY(session().options.explainMistakes());
        FormWindow* five = openFromMainMenu("AniPushButton3", 5);
        QVERIFY(five);
        QVERIFY(explainIn(five)->isChecked());
        explainIn(five)->trigger();

        restartProgram();
        QVERIFY(!session().options.explainMistakes());
        FormWindow* two = openFromMainMenu("AniPushButton1", 2);
        QVERIFY(two);
        QVERIFY(!explainIn(two)->isChecked());
        QCOMPARE(writtenFiles(), QStringList{settingsName()});
    }

    void spoiltSettings_data() {
        QTest::addColumn<Spoilt>("spoilt");
        QTest::addColumn<bool>("ticked");   // the tick the program starts with
        QTest::addColumn<bool>("survives"); // a change is there at the next start
        QTest::newRow("garbage") << Spoilt::Garbage << false << true;
        QTest::newRow("a value that is no boolean") << Spoilt::NoBoolean << false << true;
        QTest::newRow("a folder where the file should be") << Spoilt::FileIsAFolder << false << false;
        QTest::newRow("a file that cannot be read") << Spoilt::Unreadable << false << false;
        QTest::newRow("a folder that cannot be written") << Spoilt::FolderNotWritable << true << false;
        QTest::newRow("a FIFO") << Spoilt::Fifo << false << false;
        QTest::newRow("a link to a device") << Spoilt::Device << false << false;
        QTest::newRow("a lock left by a crash") << Spoilt::StaleLock << true << false;
        QTest::newRow("a lock that cannot be removed") << Spoilt::StuckLock << true << false;
    }

    // The program starts through its splash and works; the option is off, or as the
    // file had it; the learner can still change it for the run.
    void spoiltSettings() {
        QFETCH(Spoilt, spoilt);
        QFETCH(bool, ticked);
        QFETCH(bool, survives);
        stopProgram();
        const QString folder = QFileInfo(settingsFile()).path();
        switch (spoilt) {
        case Spoilt::Garbage:
            writeSettings(QByteArray("\x00\xff[Options\n=\n\x80\x81=true\nexplainMistakes\n", 33));
            break;
        case Spoilt::NoBoolean:
            writeSettings("[Options]\nexplainMistakes=yes please\n");
            break;
        case Spoilt::Unreadable:
            writeSettings(Ticked);
            QVERIFY(QFile::setPermissions(settingsFile(), QFileDevice::Permissions()));
            if (QFile file(settingsFile()); file.open(QIODevice::ReadOnly))
                QSKIP("this process reads files without read permission (it runs as root)");
            break;
        case Spoilt::FolderNotWritable:
            writeSettings(Ticked);
            QVERIFY(QFile::setPermissions(settingsFile(), QFile::ReadOwner));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            if (QFile probe(folder + "/probe"); probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QSKIP("this process writes into folders without write permission (it runs as root)");
            }
            break;
        case Spoilt::FileIsAFolder:
            QVERIFY(QDir().mkpath(settingsFile()));
            break;
        case Spoilt::Fifo:
            QVERIFY(QDir().mkpath(folder));
            QCOMPARE(::mkfifo(QFile::encodeName(settingsFile()).constData(), 0600), 0);
            break;
        case Spoilt::Device:
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::link("/dev/zero", settingsFile()));
            break;
        case Spoilt::StaleLock:
            // Empty and new: what a crash during a write leaves.
            writeSettings(Ticked);
            QVERIFY(QFile(settingsFile() + ".lock").open(QIODevice::WriteOnly));
            break;
        case Spoilt::StuckLock:
            writeSettings(Ticked);
            QVERIFY(QDir().mkpath(settingsFile() + ".lock/inside"));
            break;
        }
        const QStringList before = writtenFiles();
        const QByteArray contents = readSettings();

        runProgram();
        shell->start();
        QTRY_VERIFY_WITH_TIMEOUT(shell->alap()->isVisible(), 5000);
        QCOMPARE(session().options.explainMistakes(), ticked);
        FormWindow* one = startExercise1();
        QVERIFY(one);
        QCOMPARE(explainIn(one)->isChecked(), ticked);
        answerWrong(one, ticked ? QStringLiteral("Check the accents: é, not e.") : QString());
        // Starting, opening and answering wrote nothing.
        QCOMPARE(writtenFiles(), before);
        QCOMPARE(readSettings(), contents);

        // The change returns at once, whatever the writer meets.
        explainIn(one)->trigger();
        QCOMPARE(session().options.explainMistakes(), !ticked);
        answerWrong(one, !ticked ? QStringLiteral("Check the accents: é, not e.") : QString());
        QVERIFY(session().options.waitForWrites(std::chrono::seconds(10)));
        QCOMPARE(session().options.lastWriteFailed(), !survives);
        // The change holds for the run, in every window.
        press(one, "Command5"); // to exercise 2
        FormWindow* two = shell->exerciseWindow(2);
        QTRY_VERIFY(two->isOpen() && two->isVisible());
        QCOMPARE(explainIn(two)->isChecked(), !ticked);
        // Nothing but the settings file, if anything, is written.
        for (const QString& file : writtenFiles())
            QVERIFY(file == settingsName() || before.contains(file));
        if (!survives) {
            // The file is as it was, and that is what the next start reads. (A start in
            // this same process would not show it: Qt keeps a change it could not write
            // pending in its cache of the file, and tries again at the next write.)
            QCOMPARE(writtenFiles(), before);
            QCOMPARE(readSettings(), contents);
            return;
        }
        restartProgram();
        QCOMPARE(session().options.explainMistakes(), !ticked);
    }
};

MONDO_TEST_MAIN(TestSettings)
#include "test_settings.moc"
