#include "app/shared/cleanup.h"

#include "app/shared/module1.h"
#include "app/shared/textbox.h"

#include <QApplication>

namespace Module1 {

namespace {

constexpr QChar Blank = u' ';

bool isClosingMark(QChar ch) {
    return ch == u'.' || ch == u'?' || ch == u'!';
}

} // namespace

QString trimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first) == Blank)
        ++first;
    while (end > first && text.at(end - 1) == Blank)
        --end;
    return text.mid(first, end - first);
}

QString singleSpaces(const QString& text) {
    // Removing the first blank of every pair of blanks until none is left keeps exactly
    // one blank of each run: copy the text once, skipping a blank that follows a blank.
    QString result;
    result.reserve(text.size());
    bool afterBlank = false;
    for (const QChar ch : text) {
        const bool blank = ch == Blank;
        if (!(blank && afterBlank))
            result.append(ch);
        afterBlank = blank;
    }
    return result;
}

Corrected capitalFirst(const QString& text) {
    const QString trimmed = trimBlanks(text);
    if (trimmed.isEmpty())
        return {trimmed, false};
    // The first character is a whole code point (a letter outside the basic plane takes
    // two UTF-16 units); its capital comes from the Unicode simple case mapping.
    const bool pair = trimmed.size() > 1 && trimmed.at(0).isHighSurrogate() && trimmed.at(1).isLowSurrogate();
    const qsizetype length = pair ? 2 : 1;
    const char32_t first =
        pair ? QChar::surrogateToUcs4(trimmed.at(0), trimmed.at(1)) : trimmed.at(0).unicode();
    const char32_t upper = QChar::toUpper(first);
    if (upper == first)
        return {trimmed, false};
    return {QString::fromUcs4(&upper, 1) + trimmed.mid(length), true};
}

Corrected fullStop(const QString& text) {
    QString result = trimBlanks(text);
    const qsizetype size = result.size();
    if (size >= 2 && result.at(size - 2) == Blank && isClosingMark(result.at(size - 1)))
        result.remove(size - 2, 1);
    if (result.isEmpty() || !isClosingMark(result.back()))
        return {result + u'.', true};
    return {result, false};
}

void SingleSpaces(TextBox& box) {
    const QString text = box.text();
    const QString cleaned = singleSpaces(text);
    if (cleaned.size() != text.size())
        box.setText(cleaned);
}

void CapitalFirst(TextBox& box) {
    const Corrected corrected = capitalFirst(box.text());
    box.setText(corrected.text);
    if (corrected.warning) {
        QApplication::beep();
        MsgBox(&box, QMessageBox::Warning, MsgTitle, MsgCapital);
    }
}

void FullStop(TextBox& box) {
    const Corrected corrected = fullStop(box.text());
    // The warning comes first; the full stop appears in the box once it is closed.
    if (corrected.warning)
        MsgBox(&box, QMessageBox::Warning, MsgTitle, MsgFullStop);
    box.setText(corrected.text);
}

} // namespace Module1
