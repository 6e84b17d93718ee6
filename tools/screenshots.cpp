// Takes a picture of every window of the program, driven as a learner would, into a
// folder: the splash, the main menu, the whole screen with the main menu over the
// background window, the About window, and each exercise window with a run under way
// and the key legend shown (exercise 2 also in a Plus run, with its sign). Run it at different
// QT_SCALE_FACTORs for pictures at different scales; the pictures are rendered at the screen's device pixel
// ratio.
//
//   screenshots <folder> <suffix>

#include <shell/alap.h>
#include <shell/shell.h>
#include <shell/sobre.h>
#include <widgets/formwindow.h>
#include <widgets/module1.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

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

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: screenshots <folder> <suffix>\n");
        return 2;
    }
    folder = args[1];
    suffix = args[2];
    QDir().mkpath(folder);

    // The same items at every scale and in every run of the tool.
    Shell shell;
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

    exercise(shell, "AniButton1", 1, "Command11", "exercise-1");
    exercise(shell, "AniPushButton1", 2, "Command9", "exercise-2");
    exercise(shell, "AniButton4", 3, "Command9", "exercise-3");
    exercise(shell, "AniPushButton3", 5, "Command10", "exercise-5");
    // Last: Plus mode stays with the window.
    exercise(shell, "AniPushButton1", 2, "Command9", "exercise-2-plus", {"Plus"});
    return failures == 0 ? 0 : 1;
}
