#pragma once

// Driving the whole program from its main menu, for the tests that link the shell.

#include <controls/module1.h>
#include <drill/clozetext.h>
#include <shell/shell.h>
#include <support/recordingspeaker.h>
#include <support/testsupport.h>
#include <widgets/formwindow.h>
#include <windows/alap.h>
#include <windows/sobre.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <memory>

namespace TestSupport {

// The main menu, then a click on one of its exercise buttons; the exercise window once it
// is on screen, or null.
inline FormWindow* openFromMainMenu(Shell& shell, const char* button, int exerciseNo) {
    shell.alap()->open();
    settle();
    click(control<QWidget>(shell.alap(), QLatin1String(button)));
    FormWindow* window = shell.exerciseWindow(exerciseNo);
    if (!window || !QTest::qWaitFor([window] { return window->isOpen() && window->isVisible(); }))
        return nullptr;
    settle();
    return window;
}

// A click on a button of a window, then the activation given back to that window.
inline void press(QWidget* window, const char* name) {
    auto* button = control<QAbstractButton>(window, QLatin1String(name));
    QVERIFY2(button, name);
    click(button);
    settle();
    reactivate(window);
}

// A person chosen in the cloze window's drop-down list, as a learner picks it.
inline void chooseFromList(FormWindow* d5, const QString& item) {
    auto* combo = control<QComboBox>(d5, QStringLiteral("Combo1"));
    QVERIFY(combo);
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    list->setCurrentIndex(list->model()->index(combo->findText(item), 0));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    settle();
}

// The states of the windows that the layout, naming and scale checks look at.
enum class Scene {
    Splash,
    About,
    MainMenu,
    Exercise1BeforeRun, // the key legends are shown in every exercise scene
    Exercise1Run,
    Exercise2,
    Exercise2Plus, // a Plus question with its sign
    Exercise3,
    Exercise5Mari, // after Start for the person
    Exercise5En,
    Exercise5Te,
};

// Brings the program into a scene and returns the window it shows, or null.
inline FormWindow* bringUp(Shell& shell, Scene scene) {
    switch (scene) {
    case Scene::Splash:
        shell.start();
        return shell.sobre();
    case Scene::About:
        shell.session().AboutSeen = 1;
        shell.alap()->open();
        shell.about();
        settle();
        return shell.sobre();
    case Scene::MainMenu:
        shell.alap()->open();
        settle();
        return shell.alap();
    case Scene::Exercise1BeforeRun:
    case Scene::Exercise1Run: {
        FormWindow* window = openFromMainMenu(shell, "AniButton1", 1);
        if (!window)
            return nullptr;
        press(window, "Command11"); // Char
        if (scene == Scene::Exercise1Run)
            press(window, "Command1");
        return window;
    }
    case Scene::Exercise2:
    case Scene::Exercise2Plus: {
        FormWindow* window = openFromMainMenu(shell, "AniPushButton1", 2);
        if (!window)
            return nullptr;
        press(window, "Command9"); // Char
        if (scene == Scene::Exercise2Plus)
            press(window, "Plus");
        press(window, "Command1");
        return window;
    }
    case Scene::Exercise3: {
        FormWindow* window = openFromMainMenu(shell, "AniButton4", 3);
        if (!window)
            return nullptr;
        press(window, "Command9"); // Char
        press(window, "Command1");
        return window;
    }
    case Scene::Exercise5Mari:
    case Scene::Exercise5En:
    case Scene::Exercise5Te: {
        FormWindow* window = openFromMainMenu(shell, "AniPushButton3", 5);
        if (!window)
            return nullptr;
        const int person = scene == Scene::Exercise5Mari ? 0 : scene == Scene::Exercise5En ? 1 : 2;
        chooseFromList(window, Drill::text(Cloze::Persons[person].item));
        press(window, "Command10"); // Char
        press(window, "Command1");
        return window;
    }
    }
    return nullptr;
}

// The scene of an exercise (1, 2, 3, 5) in a run: Start pressed, the first item on screen
// (in exercise 5 for Mari).
inline Scene runScene(int exercise) {
    switch (exercise) {
    case 1:
        return Scene::Exercise1Run;
    case 2:
        return Scene::Exercise2;
    case 3:
        return Scene::Exercise3;
    default:
        return Scene::Exercise5Mari;
    }
}

// The rows of a table of every scene, in a column "scene".
inline void addSceneRows() {
    QTest::addColumn<Scene>("scene");
    QTest::newRow("splash") << Scene::Splash;
    QTest::newRow("About window") << Scene::About;
    QTest::newRow("main menu") << Scene::MainMenu;
    QTest::newRow("exercise 1 before Start, key legend shown") << Scene::Exercise1BeforeRun;
    QTest::newRow("exercise 1 in a run, key legend shown") << Scene::Exercise1Run;
    QTest::newRow("exercise 2 in a run, key legend shown") << Scene::Exercise2;
    QTest::newRow("exercise 2 Plus run with its sign") << Scene::Exercise2Plus;
    QTest::newRow("exercise 3 with a sentence") << Scene::Exercise3;
    QTest::newRow("exercise 5 after Start for Mari") << Scene::Exercise5Mari;
    QTest::newRow("exercise 5 after Start for en") << Scene::Exercise5En;
    QTest::newRow("exercise 5 after Start for te") << Scene::Exercise5Te;
}

// The whole program, fresh for each test function: a new shell with a new session whose
// messages are set and whose random source is seeded the same way each time, no beeps
// counted, no settings kept from before, and every message box answered as it comes up. A
// test class derives from it and calls startProgram() from init() and stopProgram() from
// cleanup(); restartProgram() ends the program and starts it again with the settings it
// left.
class ProgramFixture {
protected:
    void startProgram() {
        forgetSettings();
        runProgram();
    }

    void restartProgram() {
        stopProgram();
        runProgram();
    }

    void runProgram() {
        resetBeeps();
        shell = std::make_unique<Shell>();
        session().SetMessages();
        session().random.seed(1);
        boxes = std::make_unique<MessageBoxes>();
    }

    void stopProgram() {
        boxes.reset();
        shell.reset();
        settle();
    }

    Drill::Session& session() { return shell->session(); }

    FormWindow* openFromMainMenu(const char* button, int exerciseNo) {
        return TestSupport::openFromMainMenu(*shell, button, exerciseNo);
    }

    FormWindow* bringUp(Scene scene) { return TestSupport::bringUp(*shell, scene); }

    // Puts a recording speaker in place of the real one, before any exercise window opens.
    RecordingSpeaker* recordSpeech() {
        auto speaker = std::make_unique<RecordingSpeaker>();
        RecordingSpeaker* recording = speaker.get();
        shell->setSpeaker(std::move(speaker));
        return recording;
    }

    std::unique_ptr<Shell> shell;
    std::unique_ptr<MessageBoxes> boxes;
};

} // namespace TestSupport
