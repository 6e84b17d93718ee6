#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSize>

class Announcer;
class QAction;
class QMenu;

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
    // check mark is the toggle's only state; choosing the entry flips it. A screen reader
    // hears every checkable entry of the menu ticked or cleared by the learner, whoever adds
    // it. The menu, for the window to add its own entries below.
    QMenu* addOnTopMenu();
    // Runs the toggle as if the learner had chosen the entry.
    void mnuOntop_Click();

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void destroyControls();

    QSize m_clientSize;
    QWidget* m_client = nullptr;
    QPointer<QPushButton> m_default;
    QPointer<QAction> m_onTop;
    bool m_toggleOfLoad = false; // On Top run by the load step, not chosen by the learner
    QPointer<Announcer> m_announcer;
};
