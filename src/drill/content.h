#pragma once

// What the content tables are made of. Every text in them is a QStringView of a u""
// literal, read as a QString by text(). Every table, and every list an engine fills from
// one, is an Indexed: a fixed number of entries indexed by int, as every slot, gap, piece
// and person of the program is counted.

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

} // namespace Drill
