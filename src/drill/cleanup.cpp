#include <drill/cleanup.h>

#include <algorithm>
#include <initializer_list>

namespace Drill {

namespace {

constexpr QChar Blank = u' ';

bool isClosingMark(QChar ch) {
    return ch == u'.' || ch == u'?' || ch == u'!';
}

QStringView withoutOuterBlanks(QStringView text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first) == Blank)
        ++first;
    while (end > first && text.at(end - 1) == Blank)
        --end;
    return text.sliced(first, end - first);
}

// The part as a string of its own; the whole text itself (shared, not copied) when the
// part is all of it.
QString copyOf(const QString& whole, QStringView part) {
    return part.size() == whole.size() ? whole : part.toString();
}

// The parts one after the other, in a string allocated once at its full length.
QString joined(std::initializer_list<QStringView> parts) {
    qsizetype size = 0;
    for (QStringView part : parts)
        size += part.size();
    QString result(size, Qt::Uninitialized);
    QChar* out = result.data();
    for (QStringView part : parts)
        out = std::copy(part.begin(), part.end(), out);
    return result;
}

} // namespace

// The rules below build each result in a single allocation: an answer of any length
// costs one copy of the text, never a chain of intermediate copies.

QString trimBlanks(const QString& text) {
    return copyOf(text, withoutOuterBlanks(text));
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
    const QStringView trimmed = withoutOuterBlanks(text);
    if (trimmed.isEmpty())
        return {QString(), false};
    // The first character is a whole code point (a letter outside the basic plane takes
    // two UTF-16 units); its capital comes from the Unicode simple case mapping.
    const bool pair = trimmed.size() > 1 && trimmed.at(0).isHighSurrogate() && trimmed.at(1).isLowSurrogate();
    const qsizetype length = pair ? 2 : 1;
    const char32_t first =
        pair ? QChar::surrogateToUcs4(trimmed.at(0), trimmed.at(1)) : trimmed.at(0).unicode();
    const char32_t upper = QChar::toUpper(first);
    if (upper == first)
        return {copyOf(text, trimmed), false};
    const auto capital = QChar::fromUcs4(upper);
    return {joined({QStringView(capital), trimmed.sliced(length)}), true};
}

Corrected fullStop(const QString& text) {
    const QStringView trimmed = withoutOuterBlanks(text);
    const qsizetype size = trimmed.size();
    if (size >= 2 && trimmed.at(size - 2) == Blank && isClosingMark(trimmed.at(size - 1))) {
        // The blank before the closing mark goes; the mark stays, so nothing is added.
        return {joined({trimmed.first(size - 2), trimmed.last(1)}), false};
    }
    if (size == 0 || !isClosingMark(trimmed.back()))
        return {joined({trimmed, u"."}), true};
    return {copyOf(text, trimmed), false};
}

Correction capitalCorrection(const QString& text) {
    const Corrected capital = capitalFirst(text);
    return {capital.text, capital.warning ? std::optional(Warning::Capital) : std::nullopt};
}

Corrections sentenceCleanUp(const QString& text) {
    Corrections corrections;
    QString current = text;
    if (const QString single = singleSpaces(current); single.size() != current.size()) {
        corrections.append({single, std::nullopt});
        current = single;
    }
    corrections.append(capitalCorrection(current));
    const Corrected stop = fullStop(corrections.back().text);
    corrections.append({stop.text, stop.warning ? std::optional(Warning::FullStop) : std::nullopt});
    return corrections;
}

} // namespace Drill
