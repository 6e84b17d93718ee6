#include <support/testsupport.h>

#include <controls/module1.h>
#include <drill/options.h>
#include <record/writer.h>

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Counts the beeps of the program: every beep goes through Module1::Beep, which sends
// an event of its own type after it; the application's event filters see every event.
class BeepCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == Module1::beepEventType())
            ++count;
        return false;
    }
};

// Made once the application exists, and owned by it.
BeepCounter& beepCounter() {
    static BeepCounter* counter = [] {
        auto* made = new BeepCounter;
        made->setParent(qApp);
        qApp->installEventFilter(made);
        return made;
    }();
    return *counter;
}

// The folder of this run of the test program inside the test location: its name is the
// program's with a suffix no other running program holds, so that runs side by side (the
// same test of two builds, two suites at once) never share a settings file. It is made
// once, kept while the program runs and removed at its end.
const QTemporaryDir& runFolder() {
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        const QString location = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (!QDir().mkpath(location))
            qFatal("the test location %s cannot be made", qUtf8Printable(location));
        auto made = std::make_unique<QTemporaryDir>(
            location + u'/' + QFileInfo(QCoreApplication::applicationFilePath()).fileName() +
            QStringLiteral("-XXXXXX"));
        if (!made->isValid())
            qFatal("no folder of its own in %s: %s", qUtf8Printable(location),
                   qUtf8Printable(made->errorString()));
        return made;
    }();
    return *folder;
}

// The data folder of this run (the record's folder, the application's data folder, is in
// it), removed with whatever is in it; its name.
QString removeRecordFolder() {
    const QString location = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString organization = QCoreApplication::organizationName();
    const QString folder = Record::Writer::defaultFolder();
    if (!QStandardPaths::isTestModeEnabled() || organization.isEmpty() ||
        !folder.startsWith(location + u'/' + organization + u'/'))
        qFatal("the record is not in a test location of its own: %s", qUtf8Printable(folder));
    const QString run = location + u'/' + organization;
    QDir(run).removeRecursively();
    return run;
}

} // namespace

namespace TestSupport {

void prepareEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    QStandardPaths::setTestModeEnabled(true);
}

void prepareApplication() {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QFileInfo(runFolder().path()).fileName());
    forgetSettings();
    Module1::installFontSubstitutions();
    beepCounter();
}

QString settingsFile() {
    return Drill::Options::settingsFile();
}

void forgetSettings() {
    // The folder of this run of the test program (its organization) inside the test
    // location, with whatever the settings file of the program is named in it. The folder
    // itself stays, so that its name stays this run's.
    const QString location = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString organization = QCoreApplication::organizationName();
    if (!QStandardPaths::isTestModeEnabled() || organization.isEmpty() ||
        !settingsFile().startsWith(location + u'/' + organization + u'/'))
        qFatal("forgetSettings: the settings are not in a test location of their own");
    const QDir folder(location + u'/' + organization);
    // Folders a test left read-only are made writable again first.
    QDirIterator inside(folder.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    while (inside.hasNext())
        QFile::setPermissions(inside.next(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const QFileInfo& entry :
         folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
    // ... and again when the program ends, where its last test left a record.
    struct RemovedAtExit {
        QString folder;
        ~RemovedAtExit() { QDir(folder).removeRecursively(); }
    };
    static const RemovedAtExit atExit{removeRecordFolder()};
    Q_UNUSED(atExit);
    removeRecordFolder();
}

int beeps() {
    return beepCounter().count;
}

void resetBeeps() {
    beepCounter().count = 0;
}

MessageBoxes::MessageBoxes(int pollMs) {
    m_timer.setInterval(pollMs);
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxes::answer);
    m_timer.start();
}

QStringList MessageBoxes::texts() const {
    QStringList result;
    for (const ShownBox& box : shown)
        result << box.text;
    return result;
}

void MessageBoxes::answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box->property("answered").toBool())
        return;
    box->setProperty("answered", true);
    shown.append({box->icon(), box->windowTitle(), box->text(), box->informativeText()});
    if (whenShown)
        whenShown(box);
    // `whenShown` may have answered it (Yes, No).
    if (!box->isVisible())
        return;
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}

QWidget* window(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

void settle() {
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

void reactivate(QWidget* window) {
    if (!window)
        return;
    window->activateWindow();
    QApplication::setActiveWindow(window);
}

void click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

QString keysFor(const QString& text, bool* typeable) {
    // clang-format off
    static const QHash<QChar, QChar> keyOfLetter{
        {u'á', u'\''}, {u'é', u';'}, {u'í', u'`'}, {u'ó', u'='}, {u'ö', u'0'}, {u'ő', u'['},
        {u'ú', u']'},  {u'ü', u'-'}, {u'ű', u'\\'},
        {u'Á', u'"'},  {u'É', u':'}, {u'Í', u'~'}, {u'Ó', u'+'}, {u'Ö', u')'}, {u'Ő', u'{'},
        {u'Ú', u'}'},  {u'Ü', u'_'}, {u'Ű', u'|'},
    };
    // clang-format on
    static const QList<QChar> mappedKeys = keyOfLetter.values();
    QString keys;
    bool ok = true;
    for (const QChar ch : text) {
        if (keyOfLetter.contains(ch))
            keys += keyOfLetter.value(ch);
        else if (ch.unicode() >= 32 && ch.unicode() < 127 && !mappedKeys.contains(ch))
            keys += ch;
        else
            ok = false;
    }
    if (typeable)
        *typeable = ok;
    return keys;
}

void typeKeys(QWidget* target, const QString& keys) {
    QTest::keyClicks(target, keys);
}

void typeText(QWidget* target, const QString& text) {
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), {});
}

void pressEnter(QWidget* target) {
    QTest::keyClick(target, Qt::Key_Return);
}

} // namespace TestSupport
