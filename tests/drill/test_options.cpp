// The learner's remembered choices: what a settings file gives, what a change writes,
// and what a file that is damaged, unreadable or in a folder that cannot be written does
// (nothing: the choice is off, or stays as it was, and nothing else is written).

#include <drill/options.h>
#include <drill/settingswriter.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Whether this process reads and writes regardless of permissions (as root does): a
// probe in a folder without write permission, and a read of a file without read
// permission.
bool permissionsIgnored(const QString& folder) {
    QFile probe(folder + "/probe");
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        return true;
    }
    return false;
}

bool readPermissionIgnored(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

const QByteArray Ticked = "[Options]\nexplainMistakes=true\n";

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// What is at `path` itself (a symbolic link is not followed).
mode_t typeAt(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestOptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
    }

    void cleanup() {
        // A folder left read-only by a test can still be removed.
        QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_dir.reset();
    }

    void offUntilChosen() {
        Drill::Options options;
        QVERIFY(!options.explainMistakes());
        options.load(file());
        QVERIFY(!options.explainMistakes());
        // Reading a missing file creates nothing.
        QVERIFY(QDir(m_dir->path()).isEmpty());
    }

    void settingsFileIsInTheApplicationsConfigurationFolder() {
        QCOMPARE(Drill::Options::settingsFile(),
                 QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/mondo.ini");
    }

    // A change is written at once, and read back by the next start.
    void choiceSurvivesARestart() {
        {
            Drill::Options options;
            options.load(file());
            options.setExplainMistakes(true);
            QVERIFY(options.explainMistakes());
        }
        QVERIFY(readFile(file()).contains("explainMistakes=true"));
        // The settings file is all there is: no lock or temporary file stays behind.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"mondo.ini"});
        Drill::Options restarted;
        restarted.load(file());
        QVERIFY(restarted.explainMistakes());
        restarted.setExplainMistakes(false);
        // A change is written on the writer's thread; the next start comes after it.
        QVERIFY(restarted.waitForWrites(5s));
        Drill::Options again;
        again.load(file());
        QVERIFY(!again.explainMistakes());
    }

    // "Speak answers" is off at first, is written and read back like the other choice, and
    // each choice keeps its own value in the one file.
    void speakAnswersIsAChoiceOfItsOwn() {
        {
            Drill::Options options;
            options.load(file());
            QVERIFY(!options.speakAnswers());
            options.setSpeakAnswers(true);
            QVERIFY(options.speakAnswers());
            QVERIFY(!options.explainMistakes());
        }
        QVERIFY(readFile(file()).contains("speakAnswers=true"));
        QVERIFY(!readFile(file()).contains("explainMistakes"));
        Drill::Options restarted;
        restarted.load(file());
        QVERIFY(restarted.speakAnswers());
        QVERIFY(!restarted.explainMistakes());
        restarted.setExplainMistakes(true);
        restarted.setSpeakAnswers(false);
        QVERIFY(restarted.waitForWrites(5s));
        Drill::Options again;
        again.load(file());
        QVERIFY(!again.speakAnswers());
        QVERIFY(again.explainMistakes());
        // A value that is no boolean leaves it off, whatever the other choice says.
        writeFile(file(), "[Options]\nexplainMistakes=true\nspeakAnswers=loud\n");
        again.load(file());
        QVERIFY(!again.speakAnswers());
        QVERIFY(again.explainMistakes());
    }

    // Loading reads and never writes; choosing what is already chosen writes nothing.
    void onlyAChangeWrites() {
        writeFile(file(), "[Options]\nexplainMistakes=true\n");
        QFile::setPermissions(file(), QFile::ReadOwner);
        const QDateTime before = QFileInfo(file()).lastModified();
        Drill::Options options;
        options.load(file());
        QVERIFY(options.explainMistakes());
        options.setExplainMistakes(true);
        QCOMPARE(QFileInfo(file()).lastModified(), before);
        QCOMPARE(readFile(file()), QByteArray("[Options]\nexplainMistakes=true\n"));
    }

    // Contents of a settings file that give no choice: the option stays off.
    void nonsenseLeavesTheOptionOff_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe\x01garbage\x80\x81", 12);
        QTest::newRow("a word that is no boolean") << QByteArray("[Options]\nexplainMistakes=sometimes\n");
        QTest::newRow("a number") << QByteArray("[Options]\nexplainMistakes=1\n");
        QTest::newRow("an empty value") << QByteArray("[Options]\nexplainMistakes=\n");
        QTest::newRow("a list") << QByteArray("[Options]\nexplainMistakes=true, false\n");
        QTest::newRow("the key outside its group") << QByteArray("explainMistakes=true\n");
        QTest::newRow("an unclosed group header") << QByteArray("[Options\nexplainMistakes=true\n");
        QTest::newRow("empty file") << QByteArray();
    }

    void nonsenseLeavesTheOptionOff() {
        QFETCH(QByteArray, contents);
        writeFile(file(), contents);
        Drill::Options options;
        options.load(file());
        QVERIFY(!options.explainMistakes());
        // Reading changed nothing on disk.
        QCOMPARE(readFile(file()), contents);
        // The learner can still choose, and the choice holds for the run.
        options.setExplainMistakes(true);
        QVERIFY(options.explainMistakes());
    }

    void unreadableFileLeavesTheOptionOff() {
        writeFile(file(), "[Options]\nexplainMistakes=true\n");
        QVERIFY(QFile::setPermissions(file(), QFileDevice::Permissions()));
        if (readPermissionIgnored(file()))
            QSKIP("this process reads files without read permission (it runs as root)");
        Drill::Options options;
        options.load(file());
        QVERIFY(!options.explainMistakes());
        options.setExplainMistakes(true);
        QVERIFY(options.explainMistakes());
        QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(readFile(file()), QByteArray("[Options]\nexplainMistakes=true\n"));
    }

    // A folder that cannot be written: the choice holds for this run, nothing is written,
    // and the next start finds the option as it was.
    void folderThatCannotBeWritten() {
        writeFile(file(), "[Options]\nexplainMistakes=true\n");
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
        if (permissionsIgnored(m_dir->path()))
            QSKIP("this process writes into folders without write permission (it runs as root)");
        Drill::Options options;
        options.load(file());
        QVERIFY(options.explainMistakes());
        options.setExplainMistakes(false);
        QVERIFY(!options.explainMistakes());
        QCOMPARE(readFile(file()), QByteArray("[Options]\nexplainMistakes=true\n"));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"mondo.ini"});
        // The file is as it was, which is what the next start reads. (Another QSettings
        // of this process would still see the change that could not be written: Qt keeps
        // it pending in its cache of the file.)
    }

    // Places where no settings file can be read or written whatever the permissions: the
    // settings file is a folder, or its folder cannot be made because a file has its name.
    void noFileCanBeThere_data() {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("settings");
        QTest::newRow("the settings file is a folder") << "mondo.ini"
                                                       << "mondo.ini";
        QTest::newRow("a file where its folder should be") << "config"
                                                           << "config/mondo.ini";
    }

    void noFileCanBeThere() {
        QFETCH(QString, blocker);
        QFETCH(QString, settings);
        const QString path = m_dir->filePath(settings);
        if (blocker == settings)
            QVERIFY(QDir(m_dir->path()).mkdir(blocker));
        else
            writeFile(m_dir->filePath(blocker), "not a folder");
        Drill::Options options;
        options.load(path);
        QVERIFY(!options.explainMistakes());
        options.setExplainMistakes(true);
        QVERIFY(options.explainMistakes());
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{blocker});
        Drill::Options restarted;
        restarted.load(path);
        QVERIFY(!restarted.explainMistakes());
    }

    // The settings file in a folder that does not exist yet: the first change makes it.
    void firstChangeMakesTheFolder() {
        const QString nested = m_dir->filePath("config/mondo/mondo.ini");
        Drill::Options options;
        options.load(nested);
        options.setExplainMistakes(true);
        QVERIFY(options.waitForWrites(5s));
        QVERIFY(!options.lastWriteFailed());
        Drill::Options restarted;
        restarted.load(nested);
        QVERIFY(restarted.explainMistakes());
    }

    // "Keep progress" is on unless the file says otherwise, and is written like the others.
    void keepProgressIsOnUntilTurnedOff() {
        {
            Drill::Options options;
            options.load(file());
            QVERIFY(options.keepProgress());
            options.setKeepProgress(false);
            QVERIFY(!options.keepProgress());
        }
        QVERIFY(readFile(file()).contains("keepProgress=false"));
        Drill::Options restarted;
        restarted.load(file());
        QVERIFY(!restarted.keepProgress());
        // QSettings keeps a parsed copy of a file it has read and reads it again only when
        // the file's size or time has changed: a value of another length than "false" keeps
        // the test from reading the old copy when both writes fall in one millisecond.
        writeFile(file(), "[Options]\nkeepProgress=nope\n");
        restarted.load(file());
        QVERIFY(restarted.keepProgress());
    }

    // A settings file that is no regular file is never opened: reading a FIFO would wait
    // for a writer for good, reading a device might never end, and writing would replace
    // it. The program starts with every option as it is by default; a change holds for
    // the run, and what is there stays as it was.
    void notARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a link to a FIFO") << "link to fifo";
        QTest::newRow("a link to /dev/zero") << "link to /dev/zero";
        QTest::newRow("a link to /dev/null") << "link to /dev/null";
    }

    void notARegularFile() {
        QFETCH(QString, kind);
        const QString fifo = m_dir->filePath("fifo");
        if (kind.contains("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        if (kind == "fifo")
            QVERIFY(QFile::rename(fifo, file()));
        else
            QVERIFY(QFile::link(kind.startsWith("link to /") ? kind.mid(8) : fifo, file()));
        const QStringList before = entries(m_dir->path());
        const mode_t type = typeAt(file());

        Drill::Options options;
        options.load(file());
        QVERIFY(!options.explainMistakes());
        QVERIFY(!options.speakAnswers());
        QVERIFY(options.keepProgress());
        options.setExplainMistakes(true);
        options.setKeepProgress(false);
        QVERIFY(options.explainMistakes());
        QVERIFY(!options.keepProgress());
        QVERIFY(options.waitForWrites(10s));
        QVERIFY(options.lastWriteFailed());
        QVERIFY(options.explainMistakes());
        // Nothing was put in its place or beside it.
        QCOMPARE(entries(m_dir->path()), before);
        QCOMPARE(typeAt(file()), type);
        if (kind.contains("/dev/")) {
            QCOMPARE(typeAt(kind.mid(8)), mode_t(S_IFCHR));
            QCOMPARE(QFile::symLinkTarget(file()), kind.mid(8));
        }
    }

    // A lock of the settings file that is not going away: left behind by a crash during a
    // write (empty, and new), held by a process that is still running, or one that cannot
    // be removed (a folder). A change returns at once while the writer waits for the lock;
    // the writer gives up after a bounded wait; the change holds for the run, the lock
    // and the file stay as they were, and once the lock is gone the next change writes
    // every change of the run.
    void lockThatStays_data() {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<bool>("waits");
        QTest::newRow("an empty lock left by a crash") << "empty" << true;
        QTest::newRow("the lock of a running process") << "held" << true;
        QTest::newRow("a lock that cannot be removed") << "folder" << false;
    }

    void lockThatStays() {
        QFETCH(QString, lock);
        QFETCH(bool, waits);
        writeFile(file(), Ticked);
        const QString lockName = file() + ".lock";
        std::optional<QLockFile> held;
        if (lock == "empty") {
            writeFile(lockName, QByteArray());
        } else if (lock == "held") {
            held.emplace(lockName);
            held->setStaleLockTime(0);
            QVERIFY(held->tryLock(0));
        } else {
            QVERIFY(QDir().mkpath(lockName + "/inside"));
        }
        const QByteArray lockBefore = QFileInfo(lockName).isFile() ? readFile(lockName) : QByteArray();

        Drill::Options options;
        options.load(file());
        QVERIFY(options.explainMistakes());
        QElapsedTimer timer;
        timer.start();
        options.setExplainMistakes(false);
        // Still waiting for the lock after the change has returned.
        if (waits)
            QVERIFY(!options.waitForWrites(0ms));
        QVERIFY(!options.explainMistakes());
        QVERIFY(options.waitForWrites(Drill::SettingsWriter::LockWait * 4));
        QVERIFY(options.lastWriteFailed());
        QVERIFY(!options.explainMistakes());
        QCOMPARE(readFile(file()), Ticked);
        QVERIFY(QFileInfo::exists(lockName));
        if (QFileInfo(lockName).isFile())
            QCOMPARE(readFile(lockName), lockBefore);
        QCOMPARE(entries(m_dir->path()), (QStringList{"mondo.ini", "mondo.ini.lock"}));

        // The lock gone, the next change writes both.
        held.reset();
        QDir(lockName).removeRecursively();
        QFile::remove(lockName);
        options.setSpeakAnswers(true);
        QVERIFY(options.waitForWrites(Drill::SettingsWriter::LockWait * 4));
        QVERIFY(!options.lastWriteFailed());
        Drill::Options restarted;
        restarted.load(file());
        QVERIFY(!restarted.explainMistakes());
        QVERIFY(restarted.speakAnswers());
        QCOMPARE(entries(m_dir->path()), QStringList{"mondo.ini"});
    }

    // A lock whose process has ended is taken over at once, as QSettings itself does.
    void lockOfAnEndedProcessIsTakenOver() {
        writeFile(file(), Ticked);
        // A process id that is not running: the highest one the system would hand out, plus one.
        QFile max("/proc/sys/kernel/pid_max");
        QVERIFY(max.open(QIODevice::ReadOnly));
        const qint64 ended = max.readAll().trimmed().toLongLong() + 1;
        writeFile(file() + ".lock",
                  QByteArray::number(ended) + "\nmondo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        Drill::Options options;
        options.load(file());
        options.setExplainMistakes(false);
        QVERIFY(options.waitForWrites(Drill::SettingsWriter::LockWait * 4));
        QVERIFY(!options.lastWriteFailed());
        QCOMPARE(entries(m_dir->path()), QStringList{"mondo.ini"});
        QVERIFY(readFile(file()).contains("explainMistakes=false"));
    }

    // What else the file holds is kept by a write; a link to the file stays a link.
    void writeKeepsTheRestAndTheLink() {
        writeFile(m_dir->filePath("real.ini"), "[Other]\nkept=42\n[Options]\nspeakAnswers=true\n");
        QVERIFY(QFile::link(m_dir->filePath("real.ini"), file()));
        {
            Drill::Options options;
            options.load(file());
            QVERIFY(options.speakAnswers());
            options.setExplainMistakes(true);
        }
        QCOMPARE(typeAt(file()), mode_t(S_IFLNK));
        const QSettings written(m_dir->filePath("real.ini"), QSettings::IniFormat);
        QCOMPARE(written.value("Other/kept").toInt(), 42);
        QCOMPARE(written.value("Options/speakAnswers").toBool(), true);
        QCOMPARE(written.value("Options/explainMistakes").toBool(), true);
        QCOMPARE(entries(m_dir->path()), (QStringList{"mondo.ini", "real.ini"}));
    }

    void explanation_data() {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("expected");
        const QString accents = "Check the accents: é, not e.";
        QTest::newRow("on, a wrong answer with a reason") << true << false << accents << accents;
        QTest::newRow("on, a wrong answer without one") << true << false << QString() << QString();
        QTest::newRow("off, a wrong answer with a reason") << false << false << accents << QString();
        QTest::newRow("on, a right answer never explains") << true << true << accents << QString();
    }

    void explanation() {
        QFETCH(bool, on);
        QFETCH(bool, right);
        QFETCH(QString, reason);
        QFETCH(QString, expected);
        Drill::Options options;
        options.setExplainMistakes(on);
        const Drill::Verdict verdict{
            .right = right, .answer = "setalhatok", .expected = "sétálhatok", .reason = reason};
        QCOMPARE(options.explanation(verdict), expected);
    }

private:
    QString file() const { return m_dir->filePath("mondo.ini"); }

    std::optional<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestOptions)
#include "test_options.moc"
