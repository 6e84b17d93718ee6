#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSize>

class Announcer;
class QAction;
class QMenu;
namespace Drill {
class Options;
}
namespace Speech {
class Speaker;
}

// A window of the program. The object is created the first time the window is opened
// and lives until the program ends; it owns the window's state. Its controls are
// built from the layout each time the window opens and destroyed each time it
// closes, so a window opened again shows its controls as the layout gives them while
// its members keep their values.
//
// Opening a window that is not open builds its controls, runs its load step and shows
// it; opening it while it is open only brings it to the front.
class FormWindow : public QMainWindow {
    Q_OBJECT

public:
    // `name` is the window's objectName; `clientTwips` is the size of its client area.
    FormWindow(const QString& name, QSize clientTwips, QWidget* parent = nullptr);

    void open();
    bool isOpen() const { return m_client != nullptr; }

    // The container of the controls while the window is open, else null.
    QWidget* client() const { return m_client; }

    // The button that Enter presses when no button has the focus.
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const { return m_default; }

    // The speaker through which the window says its item and accepted answers aloud;
    // without one (null) the speech entries of the Options menu are not built.
    void setSpeaker(Speech::Speaker* speaker);

    // Says `text` to a screen reader, whatever has the focus (an Announcer of the window,
    // made when first needed and kept while the window object lives); nothing is shown.
    void announce(const QString& text);
    // The last text announced, empty before the first.
    QString lastAnnouncement() const;

signals:
    void opened();
    void closed();

protected:
    // Builds the controls of the layout inside `client`.
    virtual void createControls(QWidget* client) = 0;
    // The load step: runs after the controls are built, before the window shows.
    virtual void formLoad() {}
    // The unload step: runs when the window closes, before its controls go.
    virtual void formUnload() {}

    // The menu "&Options" with its entry "On&Top": the always-on-top toggle. The
    // check mark is the toggle's only state; choosing the entry flips it. Below it the
    // entry "&Explain mistakes", whose check mark shows the learner's choice in
    // `options` (shared by every window) and sets it when chosen. With a speaker, then
    // "&Speak answers" (the same, for speaking accepted answers; ticking it loads speech)
    // and "Say it &again" (F5, the item on screen); both are disabled, with the speaker's
    // reason as their status tip, once it is known that the speaker cannot speak.
    QAction* addOnTopMenu(Drill::Options& options);
    // Runs the toggle as if the learner had chosen the entry.
    void mnuOntop_Click();
    // A checkable entry of `menu` for one of the learner's choices in `options`: its check
    // mark read from them when the menu is built and whenever it drops down, so that
    // every window shows the same; choosing the entry sets the choice.
    static QAction* addChoiceEntry(QMenu* menu, const QString& caption, const QString& name,
                                   Drill::Options& options, bool (Drill::Options::*get)() const,
                                   void (Drill::Options::*set)(bool));

    // What "Say it again" says: the item on screen, as the window's engine words it.
    virtual QString spokenItem() const { return QString(); }
    // Hands `text` to the speaker; with no speaker, or nothing to say, it does nothing.
    void say(const QString& text);

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void destroyControls();
    // The entries "&Speak answers" (checkable, the learner's choice in `options`) and
    // "Say it &again" (F5) at the end of `menu`.
    void addSpeechEntries(QMenu* menu, Drill::Options& options);
    // Says the item on screen ("Say it again").
    void sayItAgain();
    // The speech entries enabled while the speaker can speak, else disabled with its
    // reason; and the news of the speaker's availability followed from now on.
    void followSpeaker();

    QSize m_clientSize;
    QWidget* m_client = nullptr;
    QPointer<QPushButton> m_default;
    QPointer<QAction> m_onTop;
    bool m_toggleOfLoad = false; // On Top run by the load step, not chosen by the learner
    // The speaker may be replaced (and the old one deleted) while the window is open:
    // everything reads it here, when it is used.
    QPointer<Speech::Speaker> m_speaker;
    QPointer<QAction> m_speak;
    QPointer<QAction> m_sayAgain;
    QString m_speakCaption;
    QMetaObject::Connection m_availability;
    QPointer<Announcer> m_announcer;
};
