#pragma once

// What the content tables are made of. The content comes from the built-in lesson file
// (lesson/builtin.h); every text of a table is a QStringView of a text of that lesson, which
// lives until the program ends, read as a QString by text(). Every table, and every list an
// engine fills from one, is an Indexed: a fixed number of entries indexed by int, as every
// slot, gap, piece and person of the program is counted.

#include <lesson/lesson.h>

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <cstddef>

namespace Drill {

// A text of the content tables.
inline QString text(QStringView view) {
    return view.toString();
}

// The std::array beneath, without a conversion to std::size_t at every index.
template <typename T, int N> struct Indexed : std::array<T, std::size_t(N)> {
    using Array = std::array<T, std::size_t(N)>;

    static constexpr int count() { return N; }
    // The entry at `i`, from 0 to N - 1; any other is a programming error.
    constexpr T& operator[](int i) {
        Q_ASSERT(i >= 0 && i < N);
        return Array::operator[](std::size_t(i));
    }
    constexpr const T& operator[](int i) const {
        Q_ASSERT(i >= 0 && i < N);
        return Array::operator[](std::size_t(i));
    }
};

// A table made from the built-in lesson the first time it is read: `make` builds it. A
// constant of no state, so that a table can be a namespace's object without an order of
// initialisation to mind.
template <typename Row, int N> struct LessonTable {
    const Indexed<Row, N>& (*make)();

    static constexpr int count() { return N; }
    const Row& operator[](int i) const { return make()[i]; }
    auto begin() const { return make().begin(); }
    auto end() const { return make().end(); }
};

// The exercise of the built-in lesson under `number`, which must be of `kind` with `count`
// items: the tables of the drill are sized for it, and a built-in lesson of another shape
// stops the program at once with what differs.
const Lesson::Exercise& builtInExercise(int number, Lesson::Kind kind, int count);

} // namespace Drill
