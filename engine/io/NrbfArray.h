#pragma once
#include <vector>

namespace engine {

// A one-dimensional .NET array (T[]) in a saved record. It is a std::vector in every way; the
// separate type tells the save format apart from a List<T>, which records hold as std::vector.
template <class T>
class Array : public std::vector<T> {
public:
    using std::vector<T>::vector;
    Array() = default;
    Array(const std::vector<T>& v) : std::vector<T>(v) {}
    Array(std::vector<T>&& v) : std::vector<T>(std::move(v)) {}
};

}  // namespace engine
