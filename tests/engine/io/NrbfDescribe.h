/*
 * Turns a record graph into text so that two graphs can be compared and a difference read in the
 * failure message. Of starts the dump at the root; for a record, Put calls its Bind function with
 * the Describer as the archive, and Bind calls back operator() for each field, which leads to Put
 * again.
 */
#pragma once
// Text dump of a record graph through its Bind function, for comparing graphs in tests.
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/io/NrbfBinder.h"

class Describer {
public:
    std::string out;

    template <class T>
    void operator()(const char* name, T& field) {
        out += indent_ + name + " = ";
        Put(field);
        out += "\n";
    }

    template <class T>
    static std::string Of(T& v) {
        Describer d;
        d.Put(v);
        return d.out;
    }

private:
    // The order of the branches matters: bool and the floating types are arithmetic too, so they
    // have to be caught before the integer branch.
    template <class T>
    void Put(T& v) {
        namespace d = engine::nrbf::detail;
        if constexpr (std::is_same_v<T, bool>) {
            out += v ? "true" : "false";
        } else if constexpr (std::is_floating_point_v<T>) {
            // Nine significant digits are enough to tell any two different floats apart.
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
            out += buf;
        } else if constexpr (std::is_arithmetic_v<T>) {
            out += std::to_string(v);
        } else if constexpr (std::is_enum_v<T>) {
            out += engine::nrbf::TypeName<T>() + ":" + std::to_string(static_cast<long long>(v));
        } else if constexpr (std::is_same_v<T, std::string>) {
            out += "\"" + v + "\"";
        } else if constexpr (d::SharedOf<T>::value) {
            // A pointer is followed wherever it occurs, so a shared object is printed in full each
            // time and sharing stays invisible; tests check that by address. A graph with a cycle
            // would never end.
            if (!v)
                out += "null";
            else
                Put(*v);
        } else if constexpr (engine::nrbf::Record<T>) {
            out += engine::nrbf::TypeName<T>() + " {\n";
            std::string saved = indent_;
            indent_ += "  ";
            Bind(*this, v);
            indent_ = saved;
            out += indent_ + "}";
        } else if constexpr (d::GridOf<T>::value) {
            out += "[" + std::to_string(v.Columns()) + "," + std::to_string(v.Rows()) + "](";
            // Column by column: a 2 x 3 grid prints (0,0), (0,1), (0,2), then (1,0).
            for (int c = 0; c < v.Columns(); ++c)
                for (int r = 0; r < v.Rows(); ++r) {
                    typename d::GridOf<T>::Element e = v(c, r);
                    Put(e);
                    out += " ";
                }
            out += ")";
        } else if constexpr (d::ArrayOf<T>::value || d::ListOf<T>::value) {
            out += (d::ArrayOf<T>::value ? "array[" : "list[") + std::to_string(v.size()) + "](";
            for (std::size_t i = 0; i < v.size(); ++i) {
                auto e = static_cast<typename T::value_type>(v[i]);
                Put(e);
                out += " ";
            }
            out += ")";
        } else if constexpr (d::MapOf<T>::value) {
            out += "map(";
            for (auto& [k, val] : v) {
                // Copied because map keys are const, and a const type would miss the is_same_v
                // branches above.
                auto key = k;
                auto value = val;
                Put(key);
                out += ":";
                Put(value);
                out += " ";
            }
            out += ")";
        }
    }
    std::string indent_;
};
