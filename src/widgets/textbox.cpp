/*
 * Turns a QPlainTextEdit into a form field that reads and writes plain strings. A key goes through
 * keyPressEvent in a fixed order: Enter is left to the window, keyDown() reports the key as it
 * came, and then the optional mapping may change what is typed. Focus can depend on content too:
 * setStopOnlyWithText ties the focus policy to textChanged, so edits by code and by the user both
 * update it.
 */
#include <widgets/textbox.h>

#include <drill/keyboard.h>
#include <widgets/focus.h>

#include <QKeyEvent>
#include <QTextOption>

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    document()->setDocumentMargin(1);
}

QString TextBox::text() const {
    // toRawText() keeps no-break spaces, which toPlainText() would turn into ordinary ones, but it
    // marks line ends with Unicode separators that have to be replaced.
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return raw;
}

void TextBox::setText(const QString& text) {
    // setPlainText() resets the caret and the undo history even for equal text, so that case is
    // skipped.
    if (text != this->text())
        setPlainText(text);
}

void TextBox::append(const QString& more) {
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(more);
}

void TextBox::setAlignment(Qt::Alignment alignment) {
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment & Qt::AlignHorizontal_Mask);
    document()->setDefaultTextOption(option);
}

void TextBox::setVerticalScrollBar(bool on) {
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TextBox::setSingleLine(bool on) {
    setLineWrapMode(on ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TextBox::setLocked(bool locked) {
    setReadOnly(locked);
    // setReadOnly() chooses interaction flags itself, so selection by keyboard has to be added
    // after it.
    if (locked)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TextBox::setStopOnlyWithText(bool on) {
    if (on == m_stopOnlyWithText)
        return;
    m_stopOnlyWithText = on;
    if (on) {
        // Saved before updateStop can set NoFocus. The early return above keeps a repeated call
        // from saving that NoFocus as the policy to restore.
        m_stopPolicy = focusPolicy();
        connect(this, &QPlainTextEdit::textChanged, this, &TextBox::updateStop);
    } else {
        disconnect(this, &QPlainTextEdit::textChanged, this, &TextBox::updateStop);
        setFocusPolicy(m_stopPolicy);
    }
    updateStop();
}

void TextBox::updateStop() {
    if (m_stopOnlyWithText)
        setFocusPolicy(document()->isEmpty() ? Qt::NoFocus : m_stopPolicy);
}

void TextBox::moveCaretToEnd() {
    moveCursor(QTextCursor::End);
}

void TextBox::setTextCaretAtEnd(const QString& text) {
    if (text == this->text()) {
        moveCaretToEnd();
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    // textCursor() gave a copy, so the caret is placed by handing it back.
    setTextCursor(cursor);
    document()->clearUndoRedoStacks();
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    Focus::afterFocusMove(this, [this] { emit gotFocus(); });
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    emit keyDown(event->key(), event->modifiers(), event->text());
    if (m_hunKeys) {
        const QString mapped = Drill::HunKey(event->text());
        if (mapped != event->text()) {
            QKeyEvent replaced(event->type(), event->key(), event->modifiers(), mapped, event->isAutoRepeat(),
                               event->count());
            QPlainTextEdit::keyPressEvent(&replaced);
            // Qt checks the original event to decide whether the parent gets the key, so the
            // copy's answer is carried over.
            event->setAccepted(replaced.isAccepted());
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}
