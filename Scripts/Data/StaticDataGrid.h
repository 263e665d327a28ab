#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"

// Fixed balance tables, indexed directly by enumeration values or ints. They are constant data, so
// they exist before anything can read them and nothing can write them. A bad index (an enum value
// read from a save, say) logs one error and reads as the element's zero value instead of running
// off the end of the table.
namespace static_data_detail {

template <class I>
constexpr long long ToIndex(I index) {
    static_assert(std::is_enum_v<I> || std::is_integral_v<I>, "rules tables are indexed by enums or ints");
    return static_cast<long long>(index);
}

inline void ReportIndexOutsideTable(long long index, std::size_t length) {
    engine::Log::Error("Rules table index " + std::to_string(index) + " is outside 0.." +
                       std::to_string(static_cast<long long>(length) - 1));
}

}  // namespace static_data_detail

template <class T, std::size_t N>
struct StaticDataArray {
    std::array<T, N> values{};

    static constexpr T outsideValue{};

    template <class I>
    constexpr const T& operator[](I index) const {
        const long long i = static_data_detail::ToIndex(index);
        if (i < 0 || i >= static_cast<long long>(N)) {
            static_data_detail::ReportIndexOutsideTable(i, N);
            return outsideValue;
        }
        return values[static_cast<std::size_t>(i)];
    }
    static constexpr int Length() { return static_cast<int>(N); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
};

// Rows by the first index, columns by the second: grid[unitType][level] or grid(unitType, level).
template <class T, std::size_t Rows, std::size_t Columns>
struct StaticDataGrid {
    using Row = StaticDataArray<T, Columns>;
    std::array<Row, Rows> rows{};

    static constexpr Row outsideRow{};

    template <class I>
    constexpr const Row& operator[](I index) const {
        const long long i = static_data_detail::ToIndex(index);
        if (i < 0 || i >= static_cast<long long>(Rows)) {
            static_data_detail::ReportIndexOutsideTable(i, Rows);
            return outsideRow;
        }
        return rows[static_cast<std::size_t>(i)];
    }
    template <class I, class J>
    constexpr const T& operator()(I row, J column) const {
        return (*this)[row][column];
    }
    // Length along a dimension, 0 for rows and 1 for columns, as a two-dimensional array reports it.
    static constexpr int GetLength(int dimension) {
        return dimension == 0 ? static_cast<int>(Rows) : static_cast<int>(Columns);
    }
    // Used only while a table is being built.
    constexpr void SetRow(std::size_t row, const std::array<T, Columns>& values) {
        rows[row].values = values;
    }
    constexpr void FillRow(std::size_t row, const T& value) { rows[row].values.fill(value); }
};
