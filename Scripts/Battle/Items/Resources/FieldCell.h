#pragma once
#include <compare>

// A cell of the field, [column, row]. (777, 777) is "no cell" wherever a resource cell is expected.
struct FieldCell {
    int column = 777;
    int row = 777;

    static constexpr FieldCell None() { return {777, 777}; }
    bool IsNone() const { return column == 777 && row == 777; }
    auto operator<=>(const FieldCell&) const = default;
};
