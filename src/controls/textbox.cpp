/*
 * Holds what the learner enters to MaxTyped by checking room() on each way in: key presses,
 * inserted mime data and input-method commits. Text set by the program goes straight to the
 * document without that check. A key other than Enter is announced through keyDown(), then
 * refused, mapped or handed to the base class. Separately, the box can tie its focus policy to
 * whether its document is empty.
 */
#include <controls/textbox.h>

#include <controls/focus.h>
#include <controls/module1.h>
#include <drill/keyboard.h>

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextOption>

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    document()->setDocumentMargin(1);
}

QString TextBox::text() const {
    // toPlainText() would turn no-break spaces into ordinary ones. The raw text keeps them but
    // marks line breaks with Unicode separators, which are replaced here.
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return raw;
}

void TextBox::setText(const QString& text) {
    // Equal text is left alone, as setPlainText() would reset the caret and the undo history.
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
    // The mask drops vertical flags: AlignRight | AlignVCenter becomes AlignRight.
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
    // Must follow setReadOnly(), which sets the interaction flags itself and would take the
    // keyboard selection away again.
    if (locked)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TextBox::setStopOnlyWithText(bool on) {
    // A repeated call would connect the signal twice and could save an empty box's NoFocus as the
    // policy to restore.
    if (on == m_stopOnlyWithText)
        return;
    m_stopOnlyWithText = on;
    if (on) {
        m_stopPolicy = focusPolicy();
        connect(this, &QPlainTextEdit::textChanged, this, &TextBox::updateStop);
    } else {
        disconnect(this, &QPlainTextEdit::textChanged, this, &TextBox::updateStop);
        setFocusPolicy(m_stopPolicy);
    }
    updateStop();
}

// Runs at each text change while the option is on. After it is switched off this does nothing, as
// the saved policy is already back.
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
    // Inserting over the full selection replaces the text and leaves this cursor behind it, so
    // handing it to the box places the caret at the end.
    cursor.insertText(text);
    setTextCursor(cursor);
    // The replacement is an undoable edit; without this, undo would bring the former text back.
    document()->clearUndoRedoStacks();
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    Focus::afterFocusMove(this, [this] { emit gotFocus(); });
}

qsizetype TextBox::room() const {
    // The document counts a character for its one paragraph's end.
    const qsizetype length = document()->characterCount() - 1;
    const QTextCursor cursor = textCursor();
    // The selection counts as free because typing replaces it: 990 characters with 20 selected
    // leave 1000 - (990 - 20) = 30. Longer text set by the program makes the result negative, so
    // callers that cut to it clamp it to 0.
    return MaxTyped - (length - (cursor.selectionEnd() - cursor.selectionStart()));
}

void TextBox::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString text = source->text();
    // Counted in UTF-16 units: with 3 left, "ab" and an emoji (4 units) would be cut inside the
    // emoji's pair, so only "ab" goes in.
    const qsizetype left = std::max<qsizetype>(0, room());
    if (text.size() > left) {
        text.truncate(left);
        // A pair of surrogates is not split.
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
        Module1::Beep(this);
    }
    if (!text.isEmpty())
        textCursor().insertText(text);
    ensureCursorVisible();
}

// Composed text is committed here, not through keyPressEvent(), so it needs its own check. A
// commit that is too long is sent on as a copy with the same preedit text and replacement range.
void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (!isReadOnly() && event->commitString().size() > std::max<qsizetype>(0, room())) {
        Module1::Beep(this);
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(event->commitString().left(std::max<qsizetype>(0, room())),
                            event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    // Emitted before any edit, so a listener still finds the old text in the box. It gets the
    // key's unmapped text, even for a key refused below.
    emit keyDown(event->key(), event->modifiers(), event->text());
    // A character typed at the most the box takes: a beep, and nothing added.
    const bool typed = !event->text().isEmpty() && event->text().front().isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typed && !isReadOnly() && room() < event->text().size()) {
        Module1::Beep(this);
        event->accept();
        return;
    }
    if (m_hunKeys) {
        const QString mapped = Drill::HunKey(event->text());
        if (mapped != event->text()) {
            // The mapped letter travels in a copy of the event, whose acceptance is copied back
            // because Qt uses it to decide whether the parent gets the key too.
            QKeyEvent replaced(event->type(), event->key(), event->modifiers(), mapped, event->isAutoRepeat(),
                               event->count());
            QPlainTextEdit::keyPressEvent(&replaced);
            event->setAccepted(replaced.isAccepted());
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}
