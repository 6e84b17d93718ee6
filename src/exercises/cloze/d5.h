#pragma once

#include <drill/clozedrill.h>
#include <drill/clozetext.h>
#include <widgets/exercisewindow.h>

#include <QComboBox>
#include <QHash>
#include <QPointer>

#include <array>

class Navigator;
class QLabel;
class QPushButton;
class TextBox;
namespace Drill {
class Session;
}

// The person list of the cloze window: an editable combo box whose person is chosen
// from its list (the drop-down, or moving through the items with the arrow keys or the
// wheel). A name typed into its field chooses nothing, even when it spells an item.
class PersonCombo : public QComboBox {
    Q_OBJECT

public:
    explicit PersonCombo(QWidget* parent = nullptr);

    void showPopup() override;
    void hidePopup() override;

signals:
    // An item of the list has been chosen; the combo text is that item.
    void itemChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // True while a choice from the list is under way.
    bool m_fromList = false;
};

// Exercise 5: the cloze text. The text stands in six lines of small text boxes, 24 gaps
// the learner rewrites for the chosen person and 19 fixed pieces between them. A gap
// is compared with its answer when the learner confirms it (Enter, Next) and when the
// learner leaves it for another gap after typing in it.
class D5 : public ExerciseWindow {
    Q_OBJECT

public:
    D5(Drill::Session& session, Navigator& navigator);
    ~D5() override;

    // The tab position of a control of the window (the gap n has the position n), or
    // -1 for anything else.
    int tabIndexOf(const QWidget* control) const;

    // The drill: the state the window keeps while it is closed.
    const Drill::ClozeDrill& engine() const { return m_drill; }
    // Start has been pressed since the window last opened.
    bool startedSinceOpening() const { return m_startedSinceOpening; }

protected:
    void createControls(QWidget* client) override;
    void formLoad() override;
    void formUnload() override;
    QString spokenItem() const override;
    Drill::Exercise exercise() const override { return Drill::Exercise::Cloze; }
    bool startPractice(const Drill::ItemKeys& items) override;
    int practiceLeft() const override;

private:
    // Handlers.
    void Combo1_Click();
    void Command1_Click(); // Start, and Restart
    // Start, Restart and a practice run: the gaps as the step shows them.
    void beginRun(const Drill::ClozeDrill::Step& step);
    void Command2_Click();  // Next
    void Command4_Click();  // Solution
    void Command9_Click();  // Help
    void Command10_Click(); // Char
    void Command3_Click();  // Exit
    void Command5_Click();  // go to exercise 1
    void Command6_Click();  // go to exercise 2
    void Command7_Click();  // go to exercise 3
    void Text1_GotFocus(int index, bool movedByComparison);
    void Text1_KeyDown(int index, int key, Qt::KeyboardModifiers modifiers, const QString& typed);

    // Procedures.
    void Next();                                         // confirms the current gap
    void lockGap(int index);                             // the mark of an accepted gap
    void showPieces(const Drill::ClozeDrill::Screen& s); // pieces 0 and 1, where written
    void describeGaps();                                 // the gaps' accessible names and sentences

    // Puts the focus into a gap on behalf of the comparison (dodo, Hiba).
    void focusGapForComparison(int index);
    // Every change of the application's focus, as it happens.
    void focusChanged(QWidget* now);
    // The control of this window that holds `widget` (the combo box for its field).
    QWidget* controlOf(QWidget* widget) const;
    int gapNumber(const QWidget* control) const;

    // Window state, kept while the window is closed: the drill, and whether Start has
    // been pressed since the window opened.
    Drill::ClozeDrill m_drill;
    bool m_startedSinceOpening = false;

    // Focus bookkeeping. The holder is the control of this window that last got the
    // focus; a gap that gets the focus while it is the holder (its window active again
    // after a message box, a menu closed) has not been entered. The target is the gap
    // into which the comparison itself has just put the focus: entering it starts no
    // comparison.
    QPointer<QWidget> m_focusHolder;
    QPointer<QWidget> m_comparisonTarget;
    // True while a comparison runs, its message boxes included.
    bool m_comparing = false;
    // The window follows every focus change of the application until it is destroyed;
    // the watch is dropped first, so that the focus changes its own closing causes never
    // reach a half-destroyed window.
    QMetaObject::Connection m_focusWatch;

    // The controls while the window is open; null once they are gone.
    Drill::Indexed<QPointer<TextBox>, Cloze::GapCount> Text1;
    Drill::Indexed<QPointer<TextBox>, Cloze::PieceCount> Text2;
    QPointer<PersonCombo> Combo1;
    QPointer<QPushButton> Command1;
    QPointer<QLabel> Label2;
    QPointer<QLabel> Label3;
    // The tab positions of the controls that have one, while the window is open.
    QHash<const QWidget*, int> m_tabIndex;
};
