#pragma once
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

// MS-NRBF, the published .NET binary object format: a document model, a writer and a hardened
// reader. NrbfBinder.h maps game records onto documents.
namespace engine::nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class ArrayShape : std::uint8_t { Single = 0, Jagged = 1, Rectangular = 2 };

// Byte size of a fixed-size primitive, 0 for the ones this code does not carry (Char, Decimal, ...).
int PrimitiveSize(PrimitiveType t);
bool IsIntegerPrimitive(PrimitiveType t);
const char* PrimitiveName(PrimitiveType t);

// Declared type of a member or of an array's elements, with its additional information.
struct TypeInfo {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
    std::string className;                          // SystemClass, Class
    std::int32_t libraryId = 0;                     // Class
};

// One member value or array element: a primitive, a null, or a reference to an object by id.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Object };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    std::uint64_t bits = 0;  // the primitive's little-endian bytes
    std::int32_t id = 0;

    static Value Null() { return {}; }
    static Value Ref(std::int32_t id) {
        Value v;
        v.kind = Kind::Object;
        v.id = id;
        return v;
    }
    template <class T>
    static Value Of(PrimitiveType t, T x) {
        static_assert(sizeof(T) <= 8);
        Value v;
        v.kind = Kind::Primitive;
        v.primitive = t;
        std::memcpy(&v.bits, &x, sizeof(T));
        return v;
    }
    // Integer reading of an integer or boolean primitive, sign- or zero-extended.
    bool AsInt64(std::int64_t& out) const;
    bool AsDouble(double& out) const;
};

struct ClassInfo {
    std::string name;
    std::int32_t libraryId = 0;  // 0: a system class (mscorlib)
    std::vector<std::string> memberNames;
    std::vector<TypeInfo> memberTypes;
    int IndexOf(std::string_view member, int hint) const;
};

struct Object {
    enum class Kind : std::uint8_t { Class, String, Array };
    Kind kind = Kind::Class;
    std::int32_t id = 0;
    bool inlineValue = false;      // writer: write in place where referenced (value types, strings)
    std::int32_t classIndex = -1;  // Class: index into Document::classes
    std::vector<Value> values;     // Class members; elements of arrays of non-primitives
    std::string text;              // String
    ArrayShape shape = ArrayShape::Single;
    std::vector<std::int32_t> lengths;
    TypeInfo element;               // Array: element type
    std::vector<std::uint8_t> raw;  // Array of primitives: elements, little-endian, in .NET order

    std::int64_t ElementCount() const;
};

struct Document {
    std::int32_t rootId = 0;
    std::vector<std::pair<std::int32_t, std::string>> libraries;
    std::vector<ClassInfo> classes;
    std::vector<Object> objects;
    std::unordered_map<std::int32_t, std::uint32_t> index;  // object id -> objects[]

    const Object* Find(std::int32_t id) const;
    Object& Add(Object o);  // registers o.id
    const std::string* LibraryName(std::int32_t id) const;
    const ClassInfo* ClassOf(const Object& o) const {
        return o.kind == Object::Kind::Class && o.classIndex >= 0 ? &classes[o.classIndex] : nullptr;
    }
};

// Writes the document: header, libraries, the root and every other object as top-level records
// (inline objects at their first use), then MessageEnd.
std::vector<std::uint8_t> Write(const Document& doc);

// Limits of the reader; a stream that needs more is refused.
struct ReadLimits {
    int maxNesting = 64;              // records nested inside records
    std::int64_t maxSlots = 1 << 22;  // member and object-array element slots in total
    int maxRank = 8;
};

// Parses a whole stream. On failure returns nothing and sets *error to a readable reason.
std::optional<Document> Read(std::span<const std::uint8_t> bytes, std::string* error = nullptr,
                             const ReadLimits& limits = {});

}  // namespace engine::nrbf
