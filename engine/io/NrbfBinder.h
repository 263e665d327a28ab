/*
 * Turns a graph of game records into a Document and back, with the shape of each field chosen at
 * compile time from its C++ type. Save runs a record's Bind with a Writer, which gives objects
 * ids, collects class layouts the first time a class is met, and passes the finished Document to
 * Write. Load parses the bytes with Read and runs the same Bind functions with a Reader, which
 * finds members by name and follows ids to objects. Both directions keep the members of the
 * current record in private state that is saved and restored around nested records, so one call
 * per field is enough in Bind. The Reader stops at its first error, and Load hands over the result
 * only when none occurred.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Grid2D.h"
#include "engine/io/Nrbf.h"
#include "engine/io/NrbfArray.h"

// Typed binding of game records to MS-NRBF. Each record has one function that lists its fields
// in order and serves both directions:
//
//     template <class Ar> void Bind(Ar& ar, UnitData& v) {
//         ar("unitState1", v.unitState1);
//         ...
//         Bind(ar, static_cast<ItemData&>(v));   // inherited members follow the record's own
//     }
//
// C++ shapes and their .NET forms: arithmetic values are primitives; enums are boxed enum records
// of the enum type with a `value__` member; std::string is System.String; engine::Array<T> is T[];
// engine::Grid2D<T> is T[,] ([column, row]); std::vector<T> is List<T>; std::map<K, V> is
// Dictionary<K, V>; a record by value or through std::shared_ptr is a class record (a shared_ptr
// reached twice is written once and referenced; null is a null reference).
//
// Every saved record and enum states its .NET class name beside its declaration, found by
// argument-dependent lookup:
//
//     constexpr const char* NrbfName(UnitData*) { return "UnitData"; }
//
// (a nested .NET type is joined with '+': "CloudCell+CloudType"). The name is part of the file
// format, so it is never taken from the C++ type: renaming a type or moving it into a namespace
// cannot change a save. A record or enum without a name does not compile.
namespace engine::nrbf {

// Used in two places that have to agree: the library entry the Writer registers, and the assembly
// part of generic type arguments built by Qualified.
inline constexpr const char* kLibraryName = "Quorvex";
inline constexpr const char* kMscorlib =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// Shares the number space of object ids, which is why the Writer starts its own ids at 3, after
// the root and this one.
inline constexpr std::int32_t kLibraryId = 2;

namespace detail {

// These traits match the exact type. An engine::Array<T> therefore satisfies ArrayOf but not
// ListOf, although it derives from std::vector, and the T[] and List<T> branches cannot be
// confused.
template <class T>
struct ArrayOf : std::false_type {};
template <class T>
struct ArrayOf<engine::Array<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct GridOf : std::false_type {};
template <class T>
struct GridOf<engine::Grid2D<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct ListOf : std::false_type {};
template <class T, class A>
struct ListOf<std::vector<T, A>> : std::true_type {
    using Element = T;
};
template <class T>
struct SharedOf : std::false_type {};
template <class T>
struct SharedOf<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct MapOf : std::false_type {};
template <class K, class V, class C, class A>
struct MapOf<std::map<K, V, C, A>> : std::true_type {
    using Key = K;
    using Mapped = V;
};

struct Probe {
    template <class U>
    void operator()(const char*, U&) {}
};

// Compares exact types and converts nothing: an enum or a plain char gives None and has to be
// handled by another branch or is rejected at compile time.
template <class T>
constexpr PrimitiveType PrimitiveOf() {
    if constexpr (std::is_same_v<T, bool>)
        return PrimitiveType::Boolean;
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return PrimitiveType::Byte;
    else if constexpr (std::is_same_v<T, std::int8_t>)
        return PrimitiveType::SByte;
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return PrimitiveType::Int16;
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return PrimitiveType::UInt16;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return PrimitiveType::Int32;
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return PrimitiveType::UInt32;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return PrimitiveType::Int64;
    else if constexpr (std::is_same_v<T, std::uint64_t>)
        return PrimitiveType::UInt64;
    else if constexpr (std::is_same_v<T, float>)
        return PrimitiveType::Single;
    else if constexpr (std::is_same_v<T, double>)
        return PrimitiveType::Double;
    else
        return PrimitiveType::None;
}

}  // namespace detail

template <class T>
concept Primitive = detail::PrimitiveOf<T>()
!= PrimitiveType::None;
namespace detail {
template <class T>
constexpr bool IsPrimitiveArray() {
    // The test must be `if constexpr`, since ArrayOf<T>::Element exists only when
    // ArrayOf<T>::value is true.
    if constexpr (ArrayOf<T>::value)
        return Primitive<typename ArrayOf<T>::Element>;
    else
        return false;
}
}  // namespace detail
template <class T>
concept Enum = std::is_enum_v<T>;
// A class counts as a record when a Bind overload accepts it. Strings, vectors and maps are
// classes too, so it is the Bind requirement that keeps them out of the record branches.
template <class T>
concept Record = std::is_class_v<T> && requires(detail::Probe& p, T& t) {
    Bind(p, t);
};
// Holds for enums as well as records, since it asks only for an NrbfName overload that takes a T*.
template <class T>
concept NamedRecord = requires(T* t) {
    { NrbfName(t) } -> std::convertible_to<std::string>;
};

// .NET type name of T, without its assembly.
template <class T>
const std::string& TypeName();
// True when T lives in our library rather than in mscorlib.
template <class T>
constexpr bool IsUser() {
    // Arrays and shared pointers take the answer of their element, so a T[] of a game record
    // belongs to our library. A List or Dictionary gives false even with game records inside: the
    // generic class is a system one, and the record's library appears in its type argument
    // instead.
    if constexpr (Enum<T> || Record<T>)
        return true;
    else if constexpr (detail::SharedOf<T>::value)
        return IsUser<typename detail::SharedOf<T>::Element>();
    else if constexpr (detail::ArrayOf<T>::value)
        return IsUser<typename detail::ArrayOf<T>::Element>();
    else if constexpr (detail::GridOf<T>::value)
        return IsUser<typename detail::GridOf<T>::Element>();
    else
        return false;
}
// The form used inside generic argument brackets, where a type needs its assembly. An int32_t
// gives "System.Int32, " followed by the text of kMscorlib.
template <class T>
std::string Qualified() {
    return TypeName<T>() + ", " + (IsUser<T>() ? kLibraryName : kMscorlib);
}

template <class T>
const std::string& TypeName() {
    // Built once per type and kept for the life of the program, so callers may hold the returned
    // reference. Nested types recurse: a std::vector of std::vector of int32_t gets a List`1 name
    // inside the brackets of another List`1 name. The NamedRecord branch stands before the
    // Enum/Record one, so that one is reached only by types without a name, and its assertion
    // depends on T so that it fires just for them.
    static const std::string name = [] {
        if constexpr (std::is_same_v<T, bool>)
            return std::string("System.Boolean");
        else if constexpr (std::is_same_v<T, std::uint8_t>)
            return std::string("System.Byte");
        else if constexpr (std::is_same_v<T, std::int8_t>)
            return std::string("System.SByte");
        else if constexpr (std::is_same_v<T, std::int16_t>)
            return std::string("System.Int16");
        else if constexpr (std::is_same_v<T, std::uint16_t>)
            return std::string("System.UInt16");
        else if constexpr (std::is_same_v<T, std::int32_t>)
            return std::string("System.Int32");
        else if constexpr (std::is_same_v<T, std::uint32_t>)
            return std::string("System.UInt32");
        else if constexpr (std::is_same_v<T, std::int64_t>)
            return std::string("System.Int64");
        else if constexpr (std::is_same_v<T, std::uint64_t>)
            return std::string("System.UInt64");
        else if constexpr (std::is_same_v<T, float>)
            return std::string("System.Single");
        else if constexpr (std::is_same_v<T, double>)
            return std::string("System.Double");
        else if constexpr (std::is_same_v<T, std::string>)
            return std::string("System.String");
        else if constexpr (NamedRecord<T>)
            return std::string(NrbfName(static_cast<T*>(nullptr)));
        else if constexpr (Enum<T> || Record<T>)
            static_assert(sizeof(T) == 0, "declare NrbfName(T*)");
        else if constexpr (detail::SharedOf<T>::value)
            return TypeName<typename detail::SharedOf<T>::Element>();
        else if constexpr (detail::ArrayOf<T>::value)
            return TypeName<typename detail::ArrayOf<T>::Element>() + "[]";
        else if constexpr (detail::GridOf<T>::value)
            return TypeName<typename detail::GridOf<T>::Element>() + "[,]";
        else if constexpr (detail::ListOf<T>::value)
            return "System.Collections.Generic.List`1[[" + Qualified<typename detail::ListOf<T>::Element>() +
                   "]]";
        else if constexpr (detail::MapOf<T>::value)
            return "System.Collections.Generic.Dictionary`2[[" + Qualified<typename detail::MapOf<T>::Key>() +
                   "],[" + Qualified<typename detail::MapOf<T>::Mapped>() + "]]";
        else
            static_assert(sizeof(T) == 0, "type has no save form");
    }();
    return name;
}

// Built apart from TypeName because no C++ type here maps to KeyValuePair; it exists only as the
// element of a dictionary's pair array.
template <class K, class V>
std::string KeyValuePairName() {
    return "System.Collections.Generic.KeyValuePair`2[[" + Qualified<K>() + "],[" + Qualified<V>() + "]]";
}

// Declared member (or element) type of T.
template <class T>
TypeInfo TypeOf() {
    // The order of the tests matters. Arrays of primitives have a type code of their own and must
    // be caught before the library test, while an array of records falls through to Class with a
    // name such as "UnitData[]". Lists and dictionaries end in the last branch and keep libraryId
    // 0.
    TypeInfo t;
    if constexpr (Primitive<T>) {
        t.type = BinaryType::Primitive;
        t.primitive = detail::PrimitiveOf<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        t.type = BinaryType::String;
    } else if constexpr (detail::IsPrimitiveArray<T>()) {
        t.type = BinaryType::PrimitiveArray;
        t.primitive = detail::PrimitiveOf<typename detail::ArrayOf<T>::Element>();
    } else if constexpr (IsUser<T>()) {
        t.type = BinaryType::Class;
        t.className = TypeName<T>();
        t.libraryId = kLibraryId;
    } else {
        t.type = BinaryType::SystemClass;
        t.className = TypeName<T>();
    }
    return t;
}

// ---------------------------------------------------------------------------------------------
// Writing: builds a Document from a record graph.
class Writer {
public:
    // The library is registered before any object exists, because record classes refer to it by
    // kLibraryId.
    Writer() { doc.libraries.emplace_back(kLibraryId, kLibraryName); }

    template <class T>
    void Root(const T& root) {
        // Call this once per Writer: the root takes the fixed id 1, and the id counters and class
        // table carry on from whatever was written before.
        static_assert(Record<T>, "the root of a stream is a record");
        doc.rootId = 1;
        PutRecord(root, 1);
    }
    std::vector<std::uint8_t> Bytes() const { return Write(doc); }
    const Document& document() const { return doc; }

    template <class T>
    void operator()(const char* name, const T& field) {
        // While the first object of a class is written, each field also adds its name and declared
        // type, which keeps names, types and values in step. Later objects of that class add
        // values only, so a Bind has to list the same fields in the same order for every instance,
        // whatever the fields contain.
        if (collecting_) {
            collecting_->memberNames.emplace_back(name);
            collecting_->memberTypes.push_back(TypeOf<T>());
        }
        // Put may write whole nested objects and redirect values_ meanwhile. PutClass restores it
        // before returning, so the push afterwards lands in the record that owns this field.
        Value v = Put(field);
        values_->push_back(v);
    }

private:
    std::int32_t NewId() { return nextId_++; }

    // A class object; `fill` pushes its member values, in the order of its names and types.
    template <class F>
    Value PutClass(const std::string& className, std::int32_t libraryId, std::int32_t id, bool inlineValue,
                   F&& fill) {
        Object o;
        o.kind = Object::Kind::Class;
        o.id = id;
        o.inlineValue = inlineValue;
        // The size is taken before the new class is appended, so it is the index the class will
        // have. Classes are told apart by name alone.
        auto [it, isNew] = classIndex_.try_emplace(className, static_cast<std::int32_t>(doc.classes.size()));
        o.classIndex = it->second;
        if (isNew) {
            ClassInfo c;
            c.name = className;
            c.libraryId = libraryId;
            doc.classes.push_back(std::move(c));
        }
        // Keep the slot number and not a reference: filling the members adds further objects, and
        // the growing vector may move its elements. Adding the object first also places it ahead
        // of the objects it refers to.
        std::uint32_t slot = static_cast<std::uint32_t>(doc.objects.size());
        doc.Add(std::move(o));
        // Values gather in a local vector because nested calls to PutClass each need a list of
        // their own; the saved pointers bring the outer object's lists back.
        std::vector<Value> values;
        ClassInfo collected;
        auto* savedValues = values_;
        auto* savedCollecting = collecting_;
        values_ = &values;
        // A class that contains itself, for example through a shared_ptr, meets its own entry
        // while the first object is still open. The inner object then finds isNew false and
        // collects nothing, so the layout comes from the outer object alone.
        collecting_ = isNew ? &collected : nullptr;
        fill();
        values_ = savedValues;
        collecting_ = savedCollecting;
        if (isNew) {
            doc.classes[it->second].memberNames = std::move(collected.memberNames);
            doc.classes[it->second].memberTypes = std::move(collected.memberTypes);
        }
        doc.objects[slot].values = std::move(values);
        return Value::Ref(id);
    }

    template <class T>
    Value PutRecord(const T& v, std::int32_t id) {
        // Bind takes a mutable reference because it also serves reading. The Writer's operator()
        // takes fields as const, but Bind itself must not assign to the record, since it may
        // really be const here.
        return PutClass(TypeName<T>(), kLibraryId, id, false, [&] { Bind(*this, const_cast<T&>(v)); });
    }

    template <class E>
    Value PutEnum(E e) {
        using U = std::underlying_type_t<E>;
        // An enum is a class record with one member of its underlying type: a value 3 of a uint8_t
        // enum becomes value__ = Byte 3. Every occurrence makes a new inline object, the first
        // boxed value with id -1, the next with -2.
        return PutClass(TypeName<E>(), kLibraryId, nextValueId_--, true,
                        [&] { (*this)("value__", static_cast<U>(e)); });
    }

    // Elements of an array object; C is any sized range of T.
    template <class T, class C>
    Value PutArray(const C& items, std::vector<std::int32_t> lengths, ArrayShape shape) {
        // Arrays of primitives store their bytes in `raw`, others store one Value per element in
        // `values`; the Reader relies on the same split.
        Object o;
        o.kind = Object::Kind::Array;
        o.id = NewId();
        o.shape = shape;
        o.lengths = std::move(lengths);
        o.element = TypeOf<T>();
        // Taken now because `o` is moved into the document below.
        std::int32_t id = o.id;
        if constexpr (Primitive<T>) {
            constexpr std::size_t size = sizeof(T);
            o.raw.resize(items.size() * size);
            std::size_t i = 0;
            // Each element is copied to a variable first, which also works for std::vector<bool>,
            // whose elements have no address. The bytes go out as they lie in memory, so the host
            // has to be little-endian: {1, 2} as int32_t gives 01 00 00 00 02 00 00 00.
            for (const T x : items) std::memcpy(o.raw.data() + size * i++, &x, size);
            doc.Add(std::move(o));
        } else {
            // The same precaution as in PutClass: elements may add objects and move the vector's
            // storage, so the array is found again by index.
            std::uint32_t slot = static_cast<std::uint32_t>(doc.objects.size());
            doc.Add(std::move(o));
            std::vector<Value> values;
            values.reserve(items.size());
            for (const auto& x : items) values.push_back(Put(x));
            doc.objects[slot].values = std::move(values);
        }
        return Value::Ref(id);
    }

    template <class T>
    static constexpr ArrayShape ShapeFor() {
        // T is the element type. An array of arrays is Jagged, whereas an array of lists is Single
        // because a List is an ordinary class object.
        return (detail::ArrayOf<T>::value || detail::GridOf<T>::value) ? ArrayShape::Jagged
                                                                       : ArrayShape::Single;
    }

    template <class T>
    Value Put(const T& v) {
        if constexpr (Primitive<T>) {
            // Value::Of copies the raw bytes of its argument, so a bool is first made an explicit
            // 0 or 1 byte.
            if constexpr (std::is_same_v<T, bool>)
                return Value::Of(PrimitiveType::Boolean, static_cast<std::uint8_t>(v ? 1 : 0));
            else
                return Value::Of(detail::PrimitiveOf<T>(), v);
        } else if constexpr (Enum<T>) {
            return PutEnum(v);
        } else if constexpr (std::is_same_v<T, std::string>) {
            // Each string field gets its own object and id, even when the text was written before.
            // It is marked inline, so it is written where it is referenced.
            Object o;
            o.kind = Object::Kind::String;
            o.id = NewId();
            o.inlineValue = true;
            o.text = v;
            return Value::Ref(doc.Add(std::move(o)).id);
        } else if constexpr (detail::SharedOf<T>::value) {
            // Identity is the address of the pointee, so the graph must stay alive and unchanged
            // while it is being written; a freed and reused address would be taken for the earlier
            // object.
            if (!v) return Value::Null();
            auto it = shared_.find(v.get());
            if (it != shared_.end()) return Value::Ref(it->second);
            std::int32_t id = NewId();
            // The id is recorded before the record is written. A pointer that leads back to this
            // record then finds the id and becomes a reference, which ends the recursion.
            shared_[v.get()] = id;
            return PutRecord(*v, id);
        } else if constexpr (Record<T>) {
            // A record held by value gets a new id each time, so two equal records stay two
            // objects.
            return PutRecord(v, NewId());
        } else if constexpr (detail::ArrayOf<T>::value) {
            using E = typename detail::ArrayOf<T>::Element;
            return PutArray<E>(v, {static_cast<std::int32_t>(v.size())}, ShapeFor<E>());
        } else if constexpr (detail::GridOf<T>::value) {
            using E = typename detail::GridOf<T>::Element;
            // Data() is written in its own order under the lengths {columns, rows}. The Reader
            // puts element i at column i / rows and row i % rows, so the storage has to hold a
            // whole column before the next one starts.
            return PutArray<E>(v.Data(), {v.Columns(), v.Rows()}, ArrayShape::Rectangular);
        } else if constexpr (detail::ListOf<T>::value) {
            using E = typename detail::ListOf<T>::Element;
            return PutClass(TypeName<T>(), 0, NewId(), false, [&] {
                // A list's members are pushed by hand and not through operator(), so their names
                // and types must be supplied here, in the order of the three pushes below.
                if (collecting_) {
                    collecting_->memberNames = {"_items", "_size", "_version"};
                    collecting_->memberTypes = {TypeOf<engine::Array<E>>(), TypeOf<std::int32_t>(),
                                                TypeOf<std::int32_t>()};
                }
                // The items array is cut to the exact element count, so _size equals its length.
                // Files may hold a longer array with spare capacity, which the Reader accepts.
                values_->push_back(PutArray<E>(v, {static_cast<std::int32_t>(v.size())}, ShapeFor<E>()));
                values_->push_back(Value::Of(PrimitiveType::Int32, static_cast<std::int32_t>(v.size())));
                values_->push_back(Value::Of(PrimitiveType::Int32, std::int32_t{0}));
            });
        } else if constexpr (detail::MapOf<T>::value) {
            return PutMap(v);
        } else {
            static_assert(sizeof(T) == 0, "type has no save form");
        }
    }

    template <class K, class V, class C, class A>
    Value PutMap(const std::map<K, V, C, A>& m) {
        using M = std::map<K, V, C, A>;
        const std::string pairName = KeyValuePairName<K, V>();
        // The comparer's type name depends on the key: enum keys use a different generic class
        // from other keys.
        std::string comparerName = std::string("System.Collections.Generic.") +
                                   (Enum<K> ? "EnumEqualityComparer`1[[" : "GenericEqualityComparer`1[[") +
                                   Qualified<K>() + "]]";
        return PutClass(TypeName<M>(), 0, NewId(), false, [&] {
            // As with lists, the layout is stated by hand and has to match the order of the four
            // pushes that follow.
            if (collecting_) {
                collecting_->memberNames = {"Version", "Comparer", "HashSize", "KeyValuePairs"};
                TypeInfo comparer{BinaryType::SystemClass, PrimitiveType::None, comparerName, 0};
                TypeInfo pairs{BinaryType::SystemClass, PrimitiveType::None, pairName + "[]", 0};
                collecting_->memberTypes = {TypeOf<std::int32_t>(), comparer, TypeOf<std::int32_t>(), pairs};
            }
            auto count = static_cast<std::int32_t>(m.size());
            values_->push_back(Value::Of(PrimitiveType::Int32, count));
            // One comparer object serves all dictionaries with the same key type. The first
            // dictionary writes it, as a class without members, and later ones refer to its id.
            auto c = comparers_.find(comparerName);
            if (c == comparers_.end()) {
                std::int32_t id = NewId();
                c = comparers_.emplace(comparerName, id).first;
                PutClass(comparerName, 0, id, false, [] {});
            }
            values_->push_back(Value::Ref(c->second));
            values_->push_back(Value::Of(PrimitiveType::Int32, HashSize(count)));
            // The pairs: an array of inline KeyValuePair structs.
            Object arr;
            arr.kind = Object::Kind::Array;
            arr.id = NewId();
            arr.lengths = {count};
            arr.element = TypeInfo{BinaryType::SystemClass, PrimitiveType::None, pairName, 0};
            // The id is needed after `arr` has been moved away, and the slot because the pairs add
            // objects of their own.
            std::int32_t arrId = arr.id;
            std::uint32_t slot = static_cast<std::uint32_t>(doc.objects.size());
            doc.Add(std::move(arr));
            std::vector<Value> pairs;
            // Entries go out in the map's key order, so equal maps give the same sequence of
            // pairs. Each pair is an inline object with a negative id whose two members pass
            // through operator(), which records their types at the first pair. An empty map writes
            // an empty array and adds no pair class.
            for (const auto& entry : m)
                pairs.push_back(PutClass(pairName, 0, nextValueId_--, true, [&] {
                    (*this)("key", entry.first);
                    (*this)("value", entry.second);
                }));
            doc.objects[slot].values = std::move(pairs);
            values_->push_back(Value::Ref(arrId));
        });
    }

    // A prime bucket count that holds the entries, as the .NET dictionary keeps it.
    static std::int32_t HashSize(std::int32_t count) {
        // Tries numbers upwards from the count, but not below 3. A count of 0 gives 3; a count of
        // 8 rejects 8, 9 (divisible by 3) and 10, and gives 11.
        for (std::int32_t n = std::max(count, 3);; ++n) {
            bool prime = true;
            for (std::int32_t d = 2; d * d <= n; ++d)
                if (n % d == 0) {
                    prime = false;
                    break;
                }
            if (prime) return n;
        }
    }

    Document doc;
    std::int32_t nextId_ = 3;        // 1 is the root, 2 the library
    std::int32_t nextValueId_ = -1;  // boxed values get negative ids, as .NET gives them
    // The member list of the class object being filled. It points to a local of PutClass and is
    // null outside of one, so operator() may be called only from within a fill.
    std::vector<Value>* values_ = nullptr;
    // Null when the current class already has its layout or is getting it from an object further
    // out.
    ClassInfo* collecting_ = nullptr;
    // Class name to index in doc.classes.
    std::unordered_map<std::string, std::int32_t> classIndex_;
    // Address of a shared record to the id it was given.
    std::unordered_map<const void*, std::int32_t> shared_;
    // Comparer type name to the id of its single object.
    std::unordered_map<std::string, std::int32_t> comparers_;
};

// ---------------------------------------------------------------------------------------------
// Reading: fills a record graph from a Document, checking every value against the record's form.
class Reader {
public:
    // Keeps a reference to the document, which has to outlive the Reader. The budget is in bytes
    // and is reduced by Spend.
    Reader(const Document& d, std::int64_t budget) : doc(d), budget_(budget) {}

    // The error text is also the failure flag, so a failure needs a message that is not empty.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    template <class T>
    bool Root(T& out) {
        const Object* root = doc.Find(doc.rootId);
        if (!root) return Fail("no root object");
        // The root is read like any other reference, so its class name is checked too. On failure
        // `out` may be partly filled.
        Get(Value::Ref(doc.rootId), out, "root");
        return ok();
    }

    template <class T>
    void operator()(const char* name, T& field) {
        // Bind has no way to stop early. After a failure its remaining calls come through here and
        // do nothing.
        if (!ok()) return;
        // Members are matched by name, so a file may hold them in another order, hold extra ones
        // or lack some. The hint is the place after the last match, which is right when the file
        // follows the record's own order.
        int i = cls_->IndexOf(name, hint_);
        if (i < 0) {
            field = T{};  // absent: as a .NET object that never ran its constructor
            return;
        }
        // An absent member leaves the hint alone. With a, b in the file and a, x, b in the record,
        // x is not found and b is still looked up with hint 1.
        hint_ = i + 1;
        const char* saved = member_;
        member_ = name;
        Get(obj_->values[i], field, name);
        member_ = saved;
    }

private:
    bool Fail(const std::string& why) {
        // The first reason is kept, since later failures tend to follow from it. The false result
        // lets callers write `return Fail(...)`.
        if (error_.empty()) error_ = why;
        return false;
    }
    std::string Where() const {
        return (cls_ ? cls_->name : std::string("?")) + "." + (member_ ? member_ : "?");
    }
    bool Mismatch(const char* what, const std::string& expected) {
        return Fail(std::string("member ") + what + ": expected " + expected);
    }
    // Called before memory is taken, so a count read from the file is charged before anything is
    // allocated for it. The budget is not given back when an object is finished.
    bool Spend(std::int64_t bytes) {
        budget_ -= bytes;
        if (budget_ < 0) return Fail("the file asks for more memory than its size allows");
        return true;
    }

    // Null is a mismatch here, so callers for which null has a meaning test for it first. A
    // reference to an id that is not in the document gets its own message.
    const Object* Deref(const Value& v, const char* what, const char* expected) {
        if (v.kind != Value::Kind::Object) {
            Mismatch(what, expected);
            return nullptr;
        }
        const Object* o = doc.Find(v.id);
        if (!o) Fail(std::string("member ") + what + ": missing object " + std::to_string(v.id));
        return o;
    }

    static Value Element(const Object& arr, std::int64_t i) {
        // Makes both array forms look alike to Get. Primitive elements are cut out of `raw`:
        // element 2 of an Int16 array is the two bytes at offset 4, copied into bits that start as
        // zero.
        if (arr.element.type != BinaryType::Primitive) return arr.values[i];
        Value v;
        v.kind = Value::Kind::Primitive;
        v.primitive = arr.element.primitive;
        int size = PrimitiveSize(v.primitive);
        std::memcpy(&v.bits, arr.raw.data() + i * size, size);
        return v;
    }

    // An integer from a primitive, or from a boxed value record (enum or primitive box).
    bool Integer(const Value& v, const char* what, const std::string& enumName, std::int64_t& out) {
        if (v.kind == Value::Kind::Primitive) {
            // AsInt64 would also read a Boolean, so that case is turned away here to keep true and
            // false from becoming 1 and 0 in a number field.
            if (v.primitive == PrimitiveType::Boolean || !v.AsInt64(out)) return Mismatch(what, "an integer");
            return true;
        }
        if (v.kind == Value::Kind::Object) {
            const Object* o = doc.Find(v.id);
            const ClassInfo* c = o ? doc.ClassOf(*o) : nullptr;
            // A box is recognised by its form: a class with exactly one member, named value__ for
            // enums or m_value for boxed primitives.
            if (c && c->memberNames.size() == 1 &&
                (c->memberNames[0] == "value__" || c->memberNames[0] == "m_value")) {
                // An enum field insists on its own enum's name. A plain integer field passes an
                // empty name and accepts a box of either kind.
                if (!enumName.empty() && c->name != enumName)
                    return Fail(std::string("member ") + what + ": expected " + enumName + ", found " +
                                c->name);
                const Value& inner = o->values[0];
                if (inner.kind != Value::Kind::Primitive || inner.primitive == PrimitiveType::Boolean ||
                    !inner.AsInt64(out))
                    return Mismatch(what, "an integer in " + c->name);
                return true;
            }
        }
        return Mismatch(what, enumName.empty() ? "an integer" : enumName);
    }

    template <class T>
    void Get(const Value& v, T& out, const char* what) {
        // The branches follow the C++ type of the field, and each checks that the value in the
        // file has a form that type can take.
        if (!ok()) return;
        if constexpr (std::is_same_v<T, bool>) {
            // Strict both ways: numbers are not accepted as a bool, and Integer refuses a Boolean
            // for a number.
            if (v.kind != Value::Kind::Primitive || v.primitive != PrimitiveType::Boolean) {
                Mismatch(what, "a Boolean");
                return;
            }
            out = (v.bits & 0xff) != 0;
        } else if constexpr (std::is_floating_point_v<T>) {
            double d;
            // Goes through double whatever the field's width, so a float field can also take a
            // value stored as Double.
            if (!v.AsDouble(d)) {
                Mismatch(what, "a number");
                return;
            }
            out = static_cast<T>(d);
        } else if constexpr (Primitive<T>) {
            std::int64_t i;
            if (!Integer(v, what, {}, i)) return;
            // The stored type may be wider than the field, so the value is checked before it is
            // narrowed: 200 stored as Int32 is refused for an int8_t. For uint64_t the upper test
            // is left out, because its maximum cast to int64_t is -1 and would refuse everything.
            if (i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                (std::is_same_v<T, std::uint64_t>
                     ? false
                     : i > static_cast<std::int64_t>(std::numeric_limits<T>::max()))) {
                Fail(std::string("member ") + what + ": value " + std::to_string(i) + " out of range");
                return;
            }
            out = static_cast<T>(i);
        } else if constexpr (Enum<T>) {
            using U = std::underlying_type_t<T>;
            std::int64_t i;
            // Passing the type name makes a box of another enum fail. A bare integer primitive is
            // accepted as well, and no check is made that the number is one of the named
            // enumerators.
            if (!Integer(v, what, TypeName<T>(), i)) return;
            if (i < static_cast<std::int64_t>(std::numeric_limits<U>::min()) ||
                i > static_cast<std::int64_t>(std::numeric_limits<U>::max())) {
                Fail(std::string("member ") + what + ": enum value out of range");
                return;
            }
            out = static_cast<T>(static_cast<U>(i));
        } else if constexpr (std::is_same_v<T, std::string>) {
            // Null and the empty string both arrive as an empty std::string, so a null read from a
            // file is written back as a string object.
            if (v.kind == Value::Kind::Null) {
                out.clear();
                return;
            }
            const Object* o = Deref(v, what, "a string");
            if (!o) return;
            if (o->kind != Object::Kind::String) {
                Mismatch(what, "a string");
                return;
            }
            out = o->text;
        } else if constexpr (detail::SharedOf<T>::value) {
            using R = typename detail::SharedOf<T>::Element;
            if (v.kind == Value::Kind::Null) {
                out = nullptr;
                return;
            }
            if (v.kind != Value::Kind::Object) {
                Mismatch(what, TypeName<R>());
                return;
            }
            auto it = shared_.find(v.id);
            if (it != shared_.end()) {
                // The cast back from shared_ptr<void> is valid only for the type that was stored,
                // so an id first read as one record type must not be handed out as another.
                if (it->second.first != std::type_index(typeid(R))) {
                    Fail(std::string("member ") + what + ": object " + std::to_string(v.id) +
                         " is used as two types");
                    return;
                }
                out = std::static_pointer_cast<R>(it->second.second);
                return;
            }
            auto p = std::make_shared<R>();
            // Registered before its members are read, so that a reference back to this object
            // finds the same pointer. Without this a cycle would be reported by Enter as an object
            // that contains itself.
            shared_.insert_or_assign(
                v.id, std::pair<std::type_index, std::shared_ptr<void>>(std::type_index(typeid(R)), p));
            GetRecord(v, *p, what);
            out = ok() ? p : nullptr;
        } else if constexpr (Record<T>) {
            // A value record cannot be null, so a null reference leaves it in its default state.
            if (v.kind == Value::Kind::Null) {
                out = T{};
                return;
            }
            GetRecord(v, out, what);
        } else if constexpr (detail::ArrayOf<T>::value) {
            using E = typename detail::ArrayOf<T>::Element;
            // Cleared first, so old contents do not survive a null or a failure.
            out.clear();
            if (v.kind == Value::Kind::Null) return;
            const Object* a = Array(v, what, 1, TypeName<T>());
            if (!a) return;
            GetElements<E>(
                *a, a->ElementCount(), what, [&](std::int64_t n) { out.resize(n); },
                [&](std::int64_t i) -> decltype(auto) { return out[i]; },
                [&]() -> void* {
                    // std::vector<bool> has no data(). GetElements leaves the block copy out for
                    // bool, so this null is not used.
                    if constexpr (std::is_same_v<E, bool>)
                        return nullptr;
                    else
                        return out.data();
                });
        } else if constexpr (detail::GridOf<T>::value) {
            using E = typename detail::GridOf<T>::Element;
            out = T{};
            if (v.kind == Value::Kind::Null) return;
            const Object* a = Array(v, what, 2, TypeName<T>());
            if (!a) return;
            // For 3 columns and 2 rows, element 3 lands at column 3 / 2 = 1, row 3 % 2 = 1. With 0
            // rows there are no elements, so the division is not reached.
            int rows = a->lengths[1];
            GetElements<E>(
                *a, a->ElementCount(), what, [&](std::int64_t) { out = T(a->lengths[0], rows); },
                [&](std::int64_t i) -> decltype(auto) {
                    return out(static_cast<int>(i / rows), static_cast<int>(i % rows));
                },
                [&]() -> void* {
                    if constexpr (std::is_same_v<E, bool>)
                        return nullptr;
                    else
                        return out.Data().data();
                });
        } else if constexpr (detail::ListOf<T>::value) {
            using E = typename detail::ListOf<T>::Element;
            out.clear();
            if (v.kind == Value::Kind::Null) return;
            // Only the start of the generic name is compared. The type argument is not looked at;
            // wrong contents show up when the elements are read.
            const Object* o = Class(v, what, "System.Collections.Generic.List`1");
            if (!o) return;
            const ClassInfo& c = *doc.ClassOf(*o);
            int iItems = c.IndexOf("_items", 0), iSize = c.IndexOf("_size", 1);
            if (iItems < 0 || iSize < 0) {
                Mismatch(what, "a list with _items and _size");
                return;
            }
            std::int32_t size = 0;
            Get(o->values[iSize], size, "_size");
            if (!ok()) return;
            if (o->values[iItems].kind == Value::Kind::Null) {
                // A list without an items array is accepted as empty, but not when it claims a
                // size.
                if (size != 0)
                    Fail(std::string("member ") + what + ": list of " + std::to_string(size) +
                         " without items");
                return;
            }
            const Object* a = Array(o->values[iItems], what, 1, TypeName<engine::Array<E>>());
            if (!a) return;
            // The array may be longer than the list, since .NET keeps spare capacity: with _size 3
            // and 4 items, the first 3 are read. A size beyond the array would read past its end.
            if (size < 0 || size > a->ElementCount()) {
                Fail(std::string("member ") + what + ": list size " + std::to_string(size) +
                     " exceeds its items");
                return;
            }
            GetElements<E>(
                *a, size, what, [&](std::int64_t n) { out.resize(n); },
                [&](std::int64_t i) -> decltype(auto) { return out[i]; },
                [&]() -> void* {
                    if constexpr (std::is_same_v<E, bool>)
                        return nullptr;
                    else
                        return out.data();
                });
        } else if constexpr (detail::MapOf<T>::value) {
            using K = typename detail::MapOf<T>::Key;
            using M = typename detail::MapOf<T>::Mapped;
            out.clear();
            if (v.kind == Value::Kind::Null) return;
            const Object* o = Class(v, what, "System.Collections.Generic.Dictionary`2");
            if (!o) return;
            const ClassInfo& c = *doc.ClassOf(*o);
            int iPairs = c.IndexOf("KeyValuePairs", 3);
            // Version, Comparer and HashSize are not consulted, as std::map orders its keys
            // itself.
            if (iPairs < 0 || o->values[iPairs].kind == Value::Kind::Null) return;  // an empty dictionary
            const Object* a = Array(o->values[iPairs], what, 1, "key/value pairs");
            // A primitive array keeps its elements in `raw` and not in `values`, so it has to be
            // refused before values[i] is used below.
            if (!a || a->element.type == BinaryType::Primitive) {
                if (a) Mismatch(what, "key/value pairs");
                return;
            }
            std::int64_t n = a->ElementCount();
            // Charges the entries together before the first is built. Ten pairs of int32_t to
            // int32_t cost 10 * (4 + 4 + 32) + 16 = 416.
            if (!Spend(n * static_cast<std::int64_t>(sizeof(K) + sizeof(M) + 32) + 16)) return;
            for (std::int64_t i = 0; i < n && ok(); ++i) {
                const Object* pair = Class(a->values[i], what, "System.Collections.Generic.KeyValuePair`2");
                if (!pair) return;
                const ClassInfo& pc = *doc.ClassOf(*pair);
                int ik = pc.IndexOf("key", 0), iv = pc.IndexOf("value", 1);
                if (ik < 0 || iv < 0) {
                    Mismatch(what, "a pair with key and value");
                    return;
                }
                K key{};
                M mapped{};
                Enter(pair->id, what);
                Get(pair->values[ik], key, "key");
                Get(pair->values[iv], mapped, "value");
                Leave();
                if (!ok()) return;
                // A repeated key fails the load, so that neither of the two values is dropped
                // silently.
                if (!out.emplace(std::move(key), std::move(mapped)).second) {
                    Fail(std::string("member ") + what + ": the same key twice");
                    return;
                }
            }
        } else {
            static_assert(sizeof(T) == 0, "type has no save form");
        }
    }

    // Elements 0..count-1 of an array into a container: resize(n), at(i) gives the slot, raw()
    // gives contiguous storage for a straight copy of matching primitives (or null).
    template <class E, class Resize, class At, class RawPtr>
    void GetElements(const Object& a, std::int64_t count, const char* what, Resize resize, At at,
                     RawPtr raw) {
        // Paid before resize, so a huge count fails here and not in the allocator. A thousand
        // int32_t cost 1000 * 4 + 16 = 4016.
        if (!Spend(count * static_cast<std::int64_t>(sizeof(E)) + 16)) return;
        if constexpr (Primitive<E>) {
            // Numbers and bools may come from a primitive array or from an array of Object that
            // holds boxes; other element types are refused.
            if (a.element.type != BinaryType::Primitive && a.element.type != BinaryType::Object) {
                Mismatch(what, TypeName<E>() + " elements");
                return;
            }
        } else {
            // A record, string, enum or container element has to be a Value in the array, which
            // primitive arrays do not have.
            if (a.element.type == BinaryType::Primitive) {
                Mismatch(what, TypeName<E>() + " elements");
                return;
            }
        }
        resize(count);
        if constexpr (Primitive<E> && !std::is_same_v<E, bool>) {
            // With the same primitive type on both sides the bytes need no conversion. Otherwise,
            // say Int16 in the file and int32_t in the record, the loop below converts and
            // range-checks each element. The callers keep `count` within ElementCount, so the copy
            // has that many elements to read.
            if (a.element.type == BinaryType::Primitive && a.element.primitive == detail::PrimitiveOf<E>()) {
                // An empty vector may return a null data(), which memcpy must not be given even
                // for zero bytes.
                if (count > 0) std::memcpy(raw(), a.raw.data(), static_cast<std::size_t>(count) * sizeof(E));
                return;
            }
        }
        Enter(a.id, what);
        for (std::int64_t i = 0; i < count && ok(); ++i) {
            // Read into a local and then moved, because at(i) can be a std::vector<bool> proxy
            // that does not bind to an E&.
            E e{};
            Get(Element(a, i), e, what);
            at(i) = std::move(e);
        }
        Leave();
    }

    const Object* Array(const Value& v, const char* what, std::size_t rank, const std::string& expected) {
        const Object* a = Deref(v, what, expected.c_str());
        if (!a) return nullptr;
        // The rank is the number of lengths, 1 for T[] and 2 for T[,]. Within this class the
        // method's name hides engine::Array, so the template is written with its namespace.
        if (a->kind != Object::Kind::Array || a->lengths.size() != rank) {
            Mismatch(what, expected);
            return nullptr;
        }
        return a;
    }

    const Object* Class(const Value& v, const char* what, const std::string& namePrefix) {
        const Object* o = Deref(v, what, namePrefix.c_str());
        if (!o) return nullptr;
        const ClassInfo* c = doc.ClassOf(*o);
        // A prefix is enough for generic classes, whose names go on with their type arguments.
        // GetRecord compares the full name afterwards, otherwise a class whose name merely begins
        // the same way would pass.
        if (!c || c->name.compare(0, namePrefix.size(), namePrefix) != 0) {
            Mismatch(what, namePrefix + (c ? ", found " + c->name : std::string()));
            return nullptr;
        }
        return o;
    }

    void Enter(std::int32_t id, const char* what) {
        // path_ holds the ids being read between the root and this point. Meeting one again would
        // recurse without end. The same object may still occur twice side by side, because Leave
        // has removed it by then. Items arrays and key/value pairs count towards the 64 levels
        // too: a record in a list in a record takes three.
        if (std::find(path_.begin(), path_.end(), id) != path_.end())
            Fail(std::string("member ") + what + ": object " + std::to_string(id) + " contains itself");
        else if (path_.size() >= 64)
            Fail(std::string("member ") + what + ": objects nested too deeply");
        // Pushed even after a failure, so that callers can pair Enter with Leave without looking
        // at the result.
        path_.push_back(id);
    }
    void Leave() { path_.pop_back(); }

    template <class R>
    void GetRecord(const Value& v, R& out, const char* what) {
        const Object* o = Class(v, what, TypeName<R>());
        if (!o) return;
        if (doc.ClassOf(*o)->name != TypeName<R>()) {
            Mismatch(what, TypeName<R>() + ", found " + doc.ClassOf(*o)->name);
            return;
        }
        // Charged on each read by value, so an object referenced from many places pays for each
        // copy. A shared_ptr pays once, since later references reuse the object.
        if (!Spend(static_cast<std::int64_t>(sizeof(R)) + 16)) return;
        Enter(o->id, what);
        if (ok()) {
            // Bind of the outer record is still running and goes on with its next field after this
            // one, so its object, class and hint have to be put back.
            auto savedObj = obj_;
            auto savedCls = cls_;
            auto savedHint = hint_;
            obj_ = o;
            cls_ = doc.ClassOf(*o);
            // The hint belongs to one class's member list and starts again for the nested record.
            hint_ = 0;
            Bind(*this, out);
            obj_ = savedObj;
            cls_ = savedCls;
            hint_ = savedHint;
        }
        Leave();
    }

    const Document& doc;
    // Bytes that may still be charged; below zero the load has failed.
    std::int64_t budget_;
    std::string error_;
    // The record whose Bind is running, with its class and lookup hint; GetRecord sets them and
    // restores them together. The object and class are null until the root is entered.
    const Object* obj_ = nullptr;
    const ClassInfo* cls_ = nullptr;
    int hint_ = 0;
    const char* member_ = nullptr;
    // Ids of the objects that are open at the moment, outermost first.
    std::vector<std::int32_t> path_;
    // Object id to the shared record made for it, with the type it was made as. Objects read by
    // value are not entered here.
    std::unordered_map<std::int32_t, std::pair<std::type_index, std::shared_ptr<void>>> shared_;
};

// The stream for a record graph rooted in `root`.
template <class T>
std::vector<std::uint8_t> Save(const T& root) {
    // The Document is built in full before a byte is written, so the graph, its Document and the
    // output all exist in memory for a moment.
    Writer w;
    w.Root(root);
    return w.Bytes();
}

// Reads a stream whose root is a T. `root` is replaced only on success; on failure *error says why.
// Never throws.
template <class T>
bool Load(std::span<const std::uint8_t> bytes, T& root, std::string* error = nullptr) {
    // Allocation and the constructors of record fields can throw, and the handlers turn that into
    // the same false result and message as a refused file.
    try {
        std::string why;
        auto doc = Read(bytes, &why);
        if (!doc) {
            if (error) *error = why;
            return false;
        }
        // Member and element slots count towards the budget beside the file size. A file of 10,000
        // bytes with 500 slots may use 16 * 10,500 + 1,048,576 = 1,216,576 bytes.
        std::int64_t slots = 0;
        for (auto& o : doc->objects) slots += static_cast<std::int64_t>(o.values.size());
        // Bytes the records may take in memory: generous for real files, bounded for hostile ones
        // (values referenced many times are copied each time they are read by value).
        Reader r(*doc, 16 * (static_cast<std::int64_t>(bytes.size()) + slots) + (1 << 20));
        // Filled apart from `root`, because a member that fails late leaves the earlier ones
        // already changed.
        T result{};
        if (!r.Root(result)) {
            if (error) *error = r.error();
            return false;
        }
        root = std::move(result);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = std::string("read failed: ") + e.what();
    } catch (...) {
        if (error) *error = "read failed";
    }
    return false;
}

}  // namespace engine::nrbf
