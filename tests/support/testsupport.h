#pragma once

// Helpers for the test programs. Windows and controls are found by objectName,
// message boxes are answered as a learner would (read icon, title and text, press OK),
// and keys are typed through the keyboard.

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace TestSupport {

// Sets up the headless platform and the fonts before and after the application exists.
// The standard folders are the test locations of QStandardPaths, and each run of a test
// program keeps its settings in a folder of its own there (the program's name with a
// suffix of the run; it is the organization of the application), empty when the program
// starts and removed when it ends: the learner's settings are never touched, and test
// programs running side by side, the same program of two builds included, do not share a
// settings file.
void prepareEnvironment();
void prepareApplication();

// The settings file of the program under test (Drill::Options::settingsFile()), and the
// emptying of this run's settings folder and record: the program as first started.
QString settingsFile();
void forgetSettings();

// The beeps of the program (Module1::Beep) since the last reset.
int beeps();
void resetBeeps();

struct ShownBox {
    QMessageBox::Icon icon;
    QString title;
    QString text;
    // The line below the text (empty when the box has none).
    QString informativeText;
};

// While it exists, every modal message box is recorded and answered with OK.
// `whenShown` (optional) runs while the box is still on screen, before OK.
// The box is looked for every `pollMs` milliseconds.
class MessageBoxes : public QObject {
    Q_OBJECT

public:
    explicit MessageBoxes(int pollMs = 5);

    QList<ShownBox> shown;
    std::function<void(QMessageBox*)> whenShown;

    void clear() { shown.clear(); }
    // The text of every box shown so far, in order.
    QStringList texts() const;

private:
    void answer();
    QTimer m_timer;
};

// The top-level window with this objectName, or null.
QWidget* window(const QString& name);

// A control of a window by objectName, or null.
template <typename T = QWidget> T* control(QWidget* window, const QString& name) {
    return window ? window->findChild<T*>(name) : nullptr;
}

// Lets the queued work of the last action run: focus notifications, repaints.
void settle();

// Gives the activation back to a window, as a window manager would after a message
// box over it closed.
void reactivate(QWidget* window);

// A left click in the middle of a control.
void click(QWidget* control);

// The keys of an English keyboard that type `text` through the keyboard map, from a
// table of our own (not from the map under test). Characters no key types (a mapped
// punctuation key, a letter outside the map) are left out and `typeable` becomes false.
QString keysFor(const QString& text, bool* typeable = nullptr);

// Types ASCII keys into the focused control of `target`, one key press each.
void typeKeys(QWidget* target, const QString& keys);
// Types any text, one key event per character (non-ASCII letters included).
void typeText(QWidget* target, const QString& text);
// Presses Enter in a control.
void pressEnter(QWidget* target);

} // namespace TestSupport

// The main function of a test program: headless platform, fonts, then QtTest.
#define MONDO_TEST_MAIN(TestObject)                                                                          \
    int main(int argc, char* argv[]) {                                                                       \
        TestSupport::prepareEnvironment();                                                                   \
        QApplication application(argc, argv);                                                                \
        TestSupport::prepareApplication();                                                                   \
        TestObject test;                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
