#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// A rectangular grid indexed [column, row]; column-major so that a column's cells sit together,
// which is also the order a two-dimensional .NET array is stored in when read as [x, y].
template <class T>
class Grid2D {
public:
    Grid2D() = default;
    Grid2D(int columns, int rows, const T& fill = T{})
        : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns) * rows, fill) {}

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    bool Empty() const { return cells_.empty(); }
    bool InRange(int c, int r) const { return c >= 0 && r >= 0 && c < columns_ && r < rows_; }

    // Unchecked access; callers test InRange where the index comes from outside.
    typename std::vector<T>::reference operator()(int c, int r) { return cells_[Index(c, r)]; }
    typename std::vector<T>::const_reference operator()(int c, int r) const { return cells_[Index(c, r)]; }

    void Fill(const T& v) { std::fill(cells_.begin(), cells_.end(), v); }
    // Flat storage: index = c * rows + r (the first index varies slowest, as in .NET).
    std::vector<T>& Data() { return cells_; }
    const std::vector<T>& Data() const { return cells_; }
    bool operator==(const Grid2D&) const = default;

private:
    std::size_t Index(int c, int r) const { return static_cast<std::size_t>(c) * rows_ + r; }
    int columns_ = 0, rows_ = 0;
    std::vector<T> cells_;
};

}  // namespace engine
