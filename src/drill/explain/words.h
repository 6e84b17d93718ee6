#pragma once

// The word helpers every rule of a miss uses: the words and letters of a text, its
// accents, the vowels, and the diagnosis a rule returns.

#include <drill/explain.h>

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace Drill::Explain {

// The sign or the person the context holds, else `otherwise`.
template <typename T> T inContext(const Context& context, T otherwise) {
    const T* value = std::get_if<T>(&context);
    return value ? *value : otherwise;
}

QString u(QStringView text);
QString u(const char16_t* text);

// The text in Unicode's composed form (NFC).
QString composed(const QString& text);

// The text cut into letters as they are seen: a character with the combining marks that
// follow it (a character outside the basic plane is one letter too).
QStringList clusters(const QString& text);

// The runs of letters of a text, in order: blanks and punctuation only separate them.
QStringList letterWords(const QString& text);
// The words in small letters.
QStringList lowered(const QStringList& words);
// The answer's words are the key's except, perhaps, the one at `index`.
bool sameBut(const QStringList& answer, const QStringList& key, qsizetype index);

// The text without accents: every letter decomposed and its combining marks dropped.
QString foldAccents(const QString& text);

// Whether a letter is a back vowel (a á o ó u ú) or a front vowel (e é i í ö ő ü ű), in
// either case; i and í are the neutral ones, the other front vowels the rounded or open.
bool isBackVowel(QChar letter);
bool isFrontVowel(QChar letter);
bool isNeutralVowel(QChar letter);
bool isFrontRounded(QChar letter);
// The vowels of `text` for which `is` holds, in small letters, in order, each once.
QStringList vowels(const QString& text, bool (*is)(QChar));

bool validItem(int item, int count);

// The text as the end of a line: with a full stop unless it ends with one, a "!" or a "?".
QString closing(const QString& text);

Diagnosis found(Kind kind, const QString& line, std::optional<Fix> fix = std::nullopt);

} // namespace Drill::Explain
