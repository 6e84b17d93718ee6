// Takes a picture of every window of the program, driven as a learner would, into a
// folder: the splash, the main menu, the whole screen with the main menu over the
// background window, the About window, exercise 1 as it opens from the main menu, each
// exercise window with a run under way and the key legend shown (exercise 2 also in a Plus
// run, with its sign), and the warning of a wrong answer in exercise 1 with "Explain
// mistakes" on, and the progress window over a record of three weeks' runs. Run it at different
// QT_SCALE_FACTORs for pictures at different scales; the pictures are rendered at the screen's device pixel
// ratio.
//
//   screenshots <folder> <suffix>

#include <controls/module1.h>
#include <controls/textbox.h>
#include <drill/session.h>
#include <drill/verbtables.h>
#include <exercises/modal_forms/m10d1.h>
#include <modules/modules.h>
#include <progress/progressopener.h>
#include <record/writer.h>
#include <shell/shell.h>
#include <widgets/formwindow.h>
#include <windows/alap.h>
#include <windows/sobre.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <initializer_list>

namespace {

QString folder;
QString suffix;
int failures = 0;

void save(QWidget* window, const QString& name) {
    QTest::qWait(100);
    const QString path = QDir(folder).filePath(name + suffix + ".png");
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
        ++failures;
        return;
    }
    std::printf("%s\n", qPrintable(path));
}

// The whole screen, as the learner sees it.
void saveScreen(const QString& name) {
    QTest::qWait(100);
    const QString path = QDir(folder).filePath(name + suffix + ".png");
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->grabWindow(0).save(path)) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
        ++failures;
        return;
    }
    std::printf("%s\n", qPrintable(path));
}

void click(QWidget* window, const char* name) {
    if (auto* button = window->findChild<QAbstractButton*>(QLatin1String(name)))
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QTest::qWait(50);
}

// An exercise window with a run under way and the key legend shown; `before` are
// buttons pressed before Start.
void exercise(Shell& shell, const char* menuButton, int code, const char* charButton, const QString& name,
              std::initializer_list<const char*> before = {}) {
    shell.alap()->open();
    click(shell.alap(), menuButton);
    FormWindow* window = shell.exerciseWindow(code);
    if (!window || !window->isVisible())
        return;
    for (const char* button : before)
        click(window, button);
    click(window, "Command1");
    click(window, charButton);
    save(window, name);
    click(window, "Command3"); // Exit, back to the main menu
}

// An exercise window as it opens from the main menu, before Start.
void opened(Shell& shell, const char* menuButton, int code, const QString& name) {
    shell.alap()->open();
    click(shell.alap(), menuButton);
    FormWindow* window = shell.exerciseWindow(code);
    if (!window || !window->isVisible()) {
        std::fprintf(stderr, "screenshots: exercise %d did not open\n", code);
        ++failures;
        return;
    }
    save(window, name);
    click(window, "Command3"); // Exit, back to the main menu
}

// Exercise 1 with "Explain mistakes" on: the first item ("sétálhatok") typed without its
// accents, and the warning box with its explanation.
void explainedMiss(Shell& shell, const QString& name) {
    shell.session().options.setExplainMistakes(true);
    shell.session().random.replace([] { return 0.0; });
    shell.alap()->open();
    click(shell.alap(), "AniButton1");
    auto* window = qobject_cast<M10d1*>(shell.exerciseWindow(1));
    if (!window || !window->isVisible()) {
        std::fprintf(stderr, "screenshots: exercise 1 did not open\n");
        ++failures;
        return;
    }
    click(window, "Command1");
    QString miss;
    for (const QChar ch : window->engine().expected()) {
        const QString parts = ch.decomposition();
        miss += parts.isEmpty() ? ch : parts.at(0);
    }
    auto* box = window->findChild<TextBox*>(QStringLiteral("Text1"));
    if (!box || miss == window->engine().expected()) {
        std::fprintf(stderr, "screenshots: no item with an accent in exercise 1\n");
        ++failures;
        return;
    }
    box->setText(miss);
    bool saved = false;
    QTimer::singleShot(300, [&] {
        if (auto* warning = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            saved = !warning->informativeText().isEmpty();
            if (saved)
                save(warning, name);
            warning->accept();
        }
    });
    click(window, "Command2"); // Next: the box is on screen until the timer closes it
    if (!saved) {
        std::fprintf(stderr, "screenshots: no explained warning for \"%s\"\n", qPrintable(miss));
        ++failures;
    }
    click(window, "Command3");
}

// The progress window over a record of its own: fourteen runs of exercise 1 over three
// weeks, each better at the first try than the one before, with the misses of a learner
// who mixes up -hat and -het and forgets accents.
void progress(const QString& name) {
    const QTemporaryDir dir;
    Record::Writer record(dir.path());
    const qint64 start = QDateTime(QDate(2026, 12, 1), QTime(18, 0)).toMSecsSinceEpoch();
    // Ten items of the exercise, by their slots and keys as the lesson has them.
    const QList<int> itemSlots{0, 3, 27, 66, 28, 32, 45, 2, 6, 73};
    QStringList keys;
    for (const int slot : itemSlots)
        keys << VerbTables::rows()[slot].solution.toString();
    const QStringList kinds{"Harmony", "Accents", "Harmony", "Person", "StemChange", "Harmony", "Accents"};
    for (int run = 0; run < 14; ++run) {
        const qint64 at = start + qint64(run) * 36 * 3600 * 1000;
        for (int slot = 0; slot < keys.size(); ++slot) {
            // Fewer misses as the runs go on; the same hard items stay hard the longest.
            const bool missed = (slot * 7 + run * 3) % 10 < 7 - run / 2;
            const Record::ItemKey item{1, itemSlots.at(slot), QString(), keys.at(slot)};
            const qint64 when = at + qint64(slot) * 20000;
            record.append({.at = when,
                           .run = 1000 + run,
                           .item = item,
                           .firstTry = true,
                           .right = !missed,
                           .answer = keys.at(slot),
                           .miss = missed ? std::optional<QString>(kinds.at((slot + run) % kinds.size()))
                                          : std::nullopt});
            if (missed)
                record.append({.at = when + 8000,
                               .run = 1000 + run,
                               .item = item,
                               .firstTry = false,
                               .right = true,
                               .answer = keys.at(slot),
                               .miss = std::nullopt});
        }
    }
    record.waitForWrites(std::chrono::seconds(30));
    ProgressOpener opener(record);
    QWidget* window = opener.open();
    if (!window) {
        std::fprintf(stderr, "screenshots: %s\n", qPrintable(opener.errorString()));
        ++failures;
        return;
    }
    QTest::qWait(300);
    save(window, name);
    window->close();
}

} // namespace

int main(int argc, char* argv[]) {
    // The learner's own settings play no part: the test location, choices in memory only.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: screenshots <folder> <suffix>\n");
        return 2;
    }
    folder = args[1];
    suffix = args[2];
    QDir().mkpath(folder);
    // The tool runs from tools/ of the build: the program's modules are in the build's folder.
    Modules::setFolder(QStringLiteral(MONDO_MODULE_DIR));

    // The same items at every scale and in every run of the tool.
    Shell shell;
    shell.session().options.load(QString());
    shell.session().random.seed(1);
    shell.start();
    save(shell.sobre(), "splash");
    if (!QTest::qWaitFor([&] { return shell.alap()->isVisible(); }, 5000)) {
        std::fprintf(stderr, "screenshots: the main menu did not come\n");
        return 1;
    }
    save(shell.alap(), "main-menu");
    saveScreen("desktop");
    shell.about();
    save(shell.sobre(), "about");
    click(shell.sobre(), "Command1");

    opened(shell, "AniButton1", 1, "exercise-1-opened");
    exercise(shell, "AniButton1", 1, "Command11", "exercise-1");
    exercise(shell, "AniPushButton1", 2, "Command9", "exercise-2");
    exercise(shell, "AniButton4", 3, "Command9", "exercise-3");
    exercise(shell, "AniPushButton3", 5, "Command10", "exercise-5");
    // Last: Plus mode stays with the window.
    exercise(shell, "AniPushButton1", 2, "Command9", "exercise-2-plus", {"Plus"});
    explainedMiss(shell, "explained-miss");
    progress("progress");
    return failures == 0 ? 0 : 1;
}
