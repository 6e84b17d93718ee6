#pragma once

#include <QPlainTextEdit>

// A text box of the layout: plain text, optionally locked, with the two
// notifications the windows rely on.
//
// - gotFocus() arrives after the handler that moved the focus has finished (it is
//   queued), never from inside setFocus().
// - keyDown() is emitted for every key pressed in the box except Enter and Tab,
//   which belong to the window (default button and focus order), with the facts of the
//   key event (key, modifiers, the text it carries), for a window that tells typing
//   from commands.
//
// Enter never inserts a line break: the key goes on to the window, which presses the
// focused or the default button. With setHunKeys(true), a typed punctuation key is
// replaced by its Hungarian letter (Drill::HunKey) at the caret; pasted text is
// not mapped.
class TextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    // The most characters the learner can type or paste into a box: far above any answer,
    // and far below the length whose layout would keep the window from answering (a paste
    // of a million characters on one line takes Qt about a minute). A longer paste is cut
    // to it, with a beep; a key typed at it beeps and adds nothing. The program's own
    // texts (setText, append: the transcripts) are not held to it.
    static constexpr qsizetype MaxTyped = 1000;

    explicit TextBox(QWidget* parent = nullptr);

    // The text as typed: line breaks as "\n", every other character as it is (a
    // no-break space stays a no-break space).
    QString text() const;
    void setText(const QString& text);
    // Adds text at the end; the same as setText(text() + more), without rebuilding the
    // whole document, so that a growing transcript stays cheap.
    void append(const QString& more);

    void setAlignment(Qt::Alignment alignment);
    void setHunKeys(bool on) { m_hunKeys = on; }
    bool hunKeys() const { return m_hunKeys; }
    void setVerticalScrollBar(bool on);
    void setSingleLine(bool on);
    // Locked: nothing can be typed or pasted into the box; its text can still be read
    // with the caret, line by line, as a screen reader follows it.
    void setLocked(bool locked);
    // A box that is a stop of the tab order (and takes a click's focus) only while it
    // holds text: an empty one is passed over.
    void setStopOnlyWithText(bool on);
    void moveCaretToEnd();
    // The same text as setText() gives, and the caret at its end, in one change: the box
    // reports a single caret move, to the end, and nothing is left to undo.
    void setTextCaretAtEnd(const QString& text);

signals:
    void gotFocus();
    void keyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void updateStop();
    // How many characters the learner may still add in place of the selection.
    qsizetype room() const;

    bool m_hunKeys = false;
    bool m_stopOnlyWithText = false;
    Qt::FocusPolicy m_stopPolicy = Qt::StrongFocus;
};
