/*
 * Turns a .NET binary serialization stream into a Document and back. A Document keeps its objects
 * in one list with an index by id, beside the class layouts and library names, and objects refer
 * to each other by id. The reader takes record after record, filling the object on top of a stack
 * of unfinished ones, and checks references after the end, since they may point forward. The
 * writer starts at the root, nests inline objects at their first use and writes a class layout
 * once, with later objects of that class pointing back to it.
 */
#include "engine/io/Nrbf.h"

#include <limits>
#include <unordered_set>

namespace engine::nrbf {

// 0 means the type is not supported: Prim and PrimType in the reader refuse it. Char and Decimal
// end up there, although PrimitiveName knows them. A size may not exceed 8, because a value is
// held in 64 bits.
int PrimitiveSize(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        default:
            return 0;
    }
}

// Boolean counts as an integer here, as it does in AsInt64; TimeSpan and DateTime do not, though
// they also take 8 bytes.
bool IsIntegerPrimitive(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
            return true;
        default:
            return false;
    }
}

// Used in error texts, so it also answers for types the reader refuses and for codes that are no
// type at all.
const char* PrimitiveName(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        default:
            return "unknown primitive";
    }
}

// The value sits in the low bytes of bits; the cast to its own width restores the sign before it
// is widened. 0xfffe gives -2 as Int16 and 65534 as UInt16. When this returns false, out is
// untouched.
bool Value::AsInt64(std::int64_t& out) const {
    if (kind != Kind::Primitive) return false;
    switch (primitive) {
        case PrimitiveType::Boolean:
            out = (bits & 0xff) != 0;
            return true;
        case PrimitiveType::Byte:
            out = static_cast<std::uint8_t>(bits);
            return true;
        case PrimitiveType::SByte:
            out = static_cast<std::int8_t>(bits);
            return true;
        case PrimitiveType::Int16:
            out = static_cast<std::int16_t>(bits);
            return true;
        case PrimitiveType::UInt16:
            out = static_cast<std::uint16_t>(bits);
            return true;
        case PrimitiveType::Int32:
            out = static_cast<std::int32_t>(bits);
            return true;
        case PrimitiveType::UInt32:
            out = static_cast<std::uint32_t>(bits);
            return true;
        case PrimitiveType::Int64:
            out = static_cast<std::int64_t>(bits);
            return true;
        case PrimitiveType::UInt64:
            // Values above the signed maximum are refused, as the cast would turn them negative.
            if (bits > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
            out = static_cast<std::int64_t>(bits);
            return true;
        default:
            return false;
    }
}

// Floating types are rebuilt from their bit pattern: 0x3f800000 as Single gives 1.0. Integers go
// through AsInt64, so a UInt64 too large for that fails here too, and those beyond 2^53 may be
// rounded.
bool Value::AsDouble(double& out) const {
    if (kind != Kind::Primitive) return false;
    if (primitive == PrimitiveType::Single) {
        float f;
        std::uint32_t b = static_cast<std::uint32_t>(bits);
        std::memcpy(&f, &b, 4);
        out = f;
        return true;
    }
    if (primitive == PrimitiveType::Double) {
        std::memcpy(&out, &bits, 8);
        return true;
    }
    std::int64_t i;
    // Boolean is kept out because AsInt64 would accept it and give 0 or 1.
    if (primitive != PrimitiveType::Boolean && AsInt64(i)) {
        out = static_cast<double>(i);
        return true;
    }
    return false;
}

// The hint saves the search when the caller can guess the position. A wrong one, even out of
// range, does no harm: the name there is compared first, and the search then starts from 0.
int ClassInfo::IndexOf(std::string_view member, int hint) const {
    int n = static_cast<int>(memberNames.size());
    if (hint >= 0 && hint < n && memberNames[hint] == member) return hint;
    for (int i = 0; i < n; ++i)
        if (memberNames[i] == member) return i;
    return -1;
}

// Sides of 3 and 4 give 12, and a side of 0 gives 0. With no lengths at all the result is 1, so
// arrays must have theirs set before this is asked.
std::int64_t Object::ElementCount() const {
    std::int64_t n = 1;
    for (auto l : lengths) n *= l;
    return n;
}

// The index holds positions in objects, not pointers. Do not keep the result across an Add, which
// grows the list.
const Object* Document::Find(std::int32_t id) const {
    auto it = index.find(id);
    return it == index.end() ? nullptr : &objects[it->second];
}

// The position is noted before the push, when the size is still the place the new object will
// take. Adding an id twice keeps both objects but leads Find to the newer; the reader refuses
// repeated ids before it gets here.
Object& Document::Add(Object o) {
    index[o.id] = static_cast<std::uint32_t>(objects.size());
    objects.push_back(std::move(o));
    return objects.back();
}

const std::string* Document::LibraryName(std::int32_t id) const {
    for (auto& [lid, name] : libraries)
        if (lid == id) return &name;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Writer

namespace {

class ByteWriter {
public:
    std::vector<std::uint8_t> out;
    void U8(std::uint8_t b) { out.push_back(b); }
    // Copies the value as it lies in memory, so the little-endian order of the format comes from
    // the machine.
    void I32(std::int32_t v) { Raw(&v, 4); }
    void Raw(const void* p, std::size_t n) {
        auto* b = static_cast<const std::uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    }
    // The length goes first, 7 bits per byte from the low end, with the top bit set while more
    // follow: 300 becomes 0xac 0x02. The loop runs at least once, so an empty string still writes
    // its 0.
    void Str(const std::string& s) {
        std::uint32_t n = static_cast<std::uint32_t>(s.size());
        do {
            std::uint8_t b = n & 0x7f;
            n >>= 7;
            if (n) b |= 0x80;
            U8(b);
        } while (n);
        Raw(s.data(), s.size());
    }
};

// Good for one Run, which moves the finished bytes out. It holds a reference to the Document,
// which must outlive it.
class DocWriter {
public:
    explicit DocWriter(const Document& d) : doc(d) {}

    std::vector<std::uint8_t> Run() {
        w.U8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
        // The header is the root id, a header id, then the major and minor version; the reader
        // accepts nothing but 1 and 0 for those two.
        w.I32(doc.rootId);
        w.I32(-1);
        w.I32(1);
        w.I32(0);
        // Libraries go before the objects because the reader refuses a class whose library it has
        // not met yet.
        for (auto& [id, name] : doc.libraries) {
            w.U8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
            w.I32(id);
            w.Str(name);
        }
        if (const Object* root = doc.Find(doc.rootId)) WriteObject(*root);
        // Objects that were not reached inline from the root follow at the top level. Inline ones
        // are passed over for now, as an object written in this loop may still nest them.
        for (const Object& o : doc.objects)
            if (!o.inlineValue && !written.count(o.id)) WriteObject(o);
        // Picks up inline objects that no written value has nested, so they are not lost.
        for (const Object& o : doc.objects)
            if (!written.count(o.id)) WriteObject(o);
        w.U8(static_cast<std::uint8_t>(RecordType::MessageEnd));
        return std::move(w.out);
    }

private:
    void TypeByte(const TypeInfo& t) { w.U8(static_cast<std::uint8_t>(t.type)); }
    // What follows a type byte depends on the type, and for the rest nothing does. This must match
    // the reader's TypeExtra field for field, or the reader loses its place.
    void TypeExtra(const TypeInfo& t) {
        switch (t.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                w.U8(static_cast<std::uint8_t>(t.primitive));
                break;
            case BinaryType::SystemClass:
                w.Str(t.className);
                break;
            case BinaryType::Class:
                w.Str(t.className);
                w.I32(t.libraryId);
                break;
            default:
                break;
        }
    }

    // Writes the low bytes of the 64-bit value, which come first on a little-endian machine: an
    // Int16 takes the first 2 of the 8.
    void PrimitiveBits(PrimitiveType t, std::uint64_t bits) { w.Raw(&bits, PrimitiveSize(t)); }

    // A member or element that is not of a primitive declared type.
    void WriteValue(const Value& v) {
        if (v.kind == Value::Kind::Null) {
            w.U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
        } else if (v.kind == Value::Kind::Primitive) {
            // The declared type does not say which primitive is held, so the record carries a type
            // code before the bits.
            w.U8(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
            w.U8(static_cast<std::uint8_t>(v.primitive));
            PrimitiveBits(v.primitive, v.bits);
        } else {
            const Object* o = doc.Find(v.id);
            // An inline object is written in place at its first use; later uses, and objects not
            // marked inline, become references by id.
            if (o && o->inlineValue && !written.count(o->id)) {
                WriteObject(*o);
            } else {
                w.U8(static_cast<std::uint8_t>(RecordType::MemberReference));
                w.I32(v.id);
            }
        }
    }

    // Packs neighbouring nulls into one record: for A, null, null, null, B the index jumps from 1
    // to 4 after a run of 3. Class members do not come through here, since the reader refuses null
    // runs outside arrays.
    void WriteElements(const std::vector<Value>& values) {
        for (std::size_t i = 0; i < values.size();) {
            if (values[i].kind == Value::Kind::Null) {
                std::size_t j = i;
                while (j < values.size() && values[j].kind == Value::Kind::Null) ++j;
                std::size_t run = j - i;
                // One null takes 1 byte, a run of 2 to 255 takes 2, and a longer one takes 5. The
                // middle form holds its count in a single byte, hence the limit.
                if (run == 1) {
                    w.U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
                } else if (run < 256) {
                    w.U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
                    w.U8(static_cast<std::uint8_t>(run));
                } else {
                    w.U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
                    w.I32(static_cast<std::int32_t>(run));
                }
                i = j;
            } else {
                WriteValue(values[i++]);
            }
        }
    }

    void WriteObject(const Object& o) {
        // Marked before the contents are written, so an inline object that leads back to itself
        // gets a reference instead of being written again without end.
        written.insert(o.id);
        switch (o.kind) {
            case Object::Kind::String:
                w.U8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
                w.I32(o.id);
                w.Str(o.text);
                break;
            case Object::Kind::Class:
                WriteClass(o);
                break;
            case Object::Kind::Array:
                WriteArray(o);
                break;
        }
    }

    // The first object of a class carries the names and types of the members, and later ones name
    // that object's id instead. If objects 5 and 9 share a class, 5 writes the layout and 9 writes
    // just the ids 9 and 5 before its values.
    void WriteClass(const Object& o) {
        const ClassInfo& c = doc.classes[o.classIndex];
        auto meta = metadata.find(o.classIndex);
        if (meta != metadata.end()) {
            w.U8(static_cast<std::uint8_t>(RecordType::ClassWithId));
            w.I32(o.id);
            w.I32(meta->second);
        } else {
            // Set before the members are written: one of them may nest an object of the same
            // class, which must already refer back to this one.
            metadata[o.classIndex] = o.id;
            // Library id 0 marks a system class, whose record has no library field.
            bool system = c.libraryId == 0;
            w.U8(static_cast<std::uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                                  : RecordType::ClassWithMembersAndTypes));
            w.I32(o.id);
            w.Str(c.name);
            w.I32(static_cast<std::int32_t>(c.memberNames.size()));
            for (auto& n : c.memberNames) w.Str(n);
            for (auto& t : c.memberTypes) TypeByte(t);
            // The format puts the type bytes together first and their extra data after them, so
            // these two loops cannot be merged.
            for (auto& t : c.memberTypes) TypeExtra(t);
            if (!system) w.I32(c.libraryId);
        }
        // Needs a value for each member type, in the same order. Primitive members are bare bytes
        // with no record type in front, because the layout already tells the reader what they are.
        for (std::size_t i = 0; i < c.memberTypes.size(); ++i) {
            const Value& v = o.values[i];
            if (c.memberTypes[i].type == BinaryType::Primitive)
                PrimitiveBits(c.memberTypes[i].primitive, v.bits);
            else
                WriteValue(v);
        }
    }

    // Primitive elements come from raw, others from values. One-dimensional arrays of primitives,
    // objects or strings have short records of their own; other arrays take the general record,
    // which spells out shape, sides and element type.
    void WriteArray(const Object& o) {
        bool primitive = o.element.type == BinaryType::Primitive;
        if (o.shape == ArrayShape::Single && o.lengths.size() == 1) {
            if (primitive) {
                w.U8(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
                w.I32(o.id);
                w.I32(o.lengths[0]);
                w.U8(static_cast<std::uint8_t>(o.element.primitive));
                // The bytes go out as they are, so raw must hold exactly the length times the
                // element size.
                w.Raw(o.raw.data(), o.raw.size());
                return;
            }
            if (o.element.type == BinaryType::Object || o.element.type == BinaryType::String) {
                w.U8(static_cast<std::uint8_t>(o.element.type == BinaryType::Object
                                                   ? RecordType::ArraySingleObject
                                                   : RecordType::ArraySingleString));
                w.I32(o.id);
                w.I32(o.lengths[0]);
                WriteElements(o.values);
                return;
            }
        }
        w.U8(static_cast<std::uint8_t>(RecordType::BinaryArray));
        w.I32(o.id);
        // Lower bounds are not written. The reader folds the forms that carry them into the plain
        // shapes, so a Document it made needs none.
        w.U8(static_cast<std::uint8_t>(o.shape));
        w.I32(static_cast<std::int32_t>(o.lengths.size()));
        for (auto l : o.lengths) w.I32(l);
        TypeByte(o.element);
        TypeExtra(o.element);
        if (primitive)
            w.Raw(o.raw.data(), o.raw.size());
        else
            WriteElements(o.values);
    }

    const Document& doc;
    ByteWriter w;
    std::unordered_set<std::int32_t> written;
    std::unordered_map<std::int32_t, std::int32_t> metadata;  // class index -> id of its first object
};

}  // namespace

// The Document is taken as consistent: class indexes in range, a value for each member, and
// lengths that agree with the elements. Nothing here verifies that.
std::vector<std::uint8_t> Write(const Document& doc) {
    return DocWriter(doc).Run();
}

// ---------------------------------------------------------------------------------------------
// Reader. Iterative: records nested in members and elements are parsed with an explicit stack
// of objects still waiting for values, so a hostile file cannot exhaust the call stack.

namespace {

struct Failure {
    std::string reason;
};

// Good for one Run. It views the input without copying it, so the bytes must stay alive until Run
// returns.
class DocReader {
public:
    DocReader(std::span<const std::uint8_t> b, const ReadLimits& l) : bytes(b), limits(l) {}

    // Changes out only after both steps succeed. A parse error names the byte where it arose; an
    // error from Check concerns the whole document and has no position.
    bool Run(Document& out, std::string& error) {
        if (!Parse()) {
            error = failure + " (at byte " + std::to_string(failAt) + ")";
            return false;
        }
        if (!Check()) {
            error = failure;
            return false;
        }
        out = std::move(doc);
        return true;
    }

private:
    struct Frame {
        // A position in doc.objects rather than a pointer, because the list grows while this
        // object waits for its values.
        std::uint32_t object;
        // The first slot not yet filled; the frame is done when it reaches total.
        std::int64_t next = 0;
        std::int64_t total = 0;
    };

    // Keeps the first reason and its position, so a later failure cannot hide the cause. It
    // returns false so that callers can fail and return in one statement.
    bool Fail(std::string why) {
        if (failure.empty()) {
            failure = std::move(why);
            failAt = pos;
        }
        return false;
    }
    // Cannot wrap, since pos moves forward only after the bytes it passes have been checked.
    std::size_t Left() const { return bytes.size() - pos; }
    bool Need(std::size_t n) {
        if (Left() < n) return Fail("unexpected end of data");
        return true;
    }
    bool U8(std::uint8_t& v) {
        if (!Need(1)) return false;
        v = bytes[pos++];
        return true;
    }
    bool I32(std::int32_t& v) {
        if (!Need(4)) return false;
        std::memcpy(&v, bytes.data() + pos, 4);
        pos += 4;
        return true;
    }
    // Reads a number that must not be negative; what names it in the error text.
    bool Count(std::int32_t& v, const char* what) {
        if (!I32(v)) return false;
        if (v < 0) return Fail(std::string("negative ") + what + " " + std::to_string(v));
        return true;
    }
    bool Str(std::string& s) {
        std::uint32_t n = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t b;
            if (!U8(b)) return false;
            // The fifth byte starts at bit 28, so just its low 3 bits may be set to keep the
            // length within 31 bits. The mask also covers the continuation bit, so there is never
            // a sixth byte.
            if (shift == 28 && (b & 0xf8)) return Fail("string length out of range");
            n |= static_cast<std::uint32_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        // Compared with the data present before any memory is taken for the string.
        if (n > Left()) return Fail("string of " + std::to_string(n) + " bytes runs past the end");
        s.assign(reinterpret_cast<const char*>(bytes.data() + pos), n);
        pos += n;
        return true;
    }
    bool Prim(PrimitiveType t, std::uint64_t& bits) {
        int size = PrimitiveSize(t);
        if (size == 0) return Fail(std::string("unsupported primitive type ") + PrimitiveName(t));
        if (!Need(size)) return false;
        // Clears the bytes above the value's size: an Int16 of -2 is held as 0xfffe, and AsInt64
        // restores its sign.
        bits = 0;
        std::memcpy(&bits, bytes.data() + pos, size);
        pos += size;
        return true;
    }
    bool PrimType(PrimitiveType& t) {
        std::uint8_t b;
        if (!U8(b)) return false;
        t = static_cast<PrimitiveType>(b);
        // Refused as soon as the code is read, so later size calculations never meet a size of 0.
        if (PrimitiveSize(t) == 0) return Fail("unsupported primitive type code " + std::to_string(b));
        return true;
    }
    // One budget for the whole stream, not per object. It must be charged before the slots are
    // allocated, so that a huge claimed count fails without costing memory.
    bool Slots(std::int64_t n) {
        slots += n;
        if (slots > limits.maxSlots) return Fail("too many members and elements");
        return true;
    }

    bool TypeExtra(TypeInfo& t) {
        switch (t.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                return PrimType(t.primitive);
            case BinaryType::SystemClass:
                return Str(t.className);
            case BinaryType::Class:
                if (!Str(t.className) || !I32(t.libraryId)) return false;
                // Noted for Check, as the library may be defined later in the stream. The library
                // of a class record itself must already be known.
                usedLibraries.push_back(t.libraryId);
                return true;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                return true;
        }
        return Fail("unknown binary type " + std::to_string(static_cast<int>(t.type)));
    }
    bool TypeByte(TypeInfo& t) {
        std::uint8_t b;
        if (!U8(b)) return false;
        // Lets TypeExtra switch over known types only.
        if (b > 7) return Fail("unknown binary type " + std::to_string(b));
        t.type = static_cast<BinaryType>(b);
        return true;
    }

    // The common end of the records that create objects: stores the object, links it into its
    // parent if nested, and pushes a frame if it still has slots to fill. Strings, primitive
    // arrays, empty arrays and classes without members are complete at once.
    bool NewObject(Object o, bool nested) {
        if (o.id == 0) return Fail("object id 0");
        if (doc.index.count(o.id)) return Fail("object id " + std::to_string(o.id) + " used twice");
        // Copied because o is moved from before the id is needed again.
        std::int32_t id = o.id;
        if (!nested && !rootSeen && id == doc.rootId) rootSeen = true;
        std::int64_t total = 0;
        if (o.kind == Object::Kind::Class) total = static_cast<std::int64_t>(o.values.size());
        if (o.kind == Object::Kind::Array && o.element.type != BinaryType::Primitive)
            total = o.ElementCount();
        doc.Add(std::move(o));
        // Must come before the push: PutSlot writes to the top of the stack, which is still the
        // parent here and would be the new object afterwards.
        if (nested) PutSlot(Value::Ref(id));
        if (total > 0) {
            if (static_cast<int>(stack.size()) >= limits.maxNesting) return Fail("records nested too deeply");
            stack.push_back({doc.index[id], 0, total});
        }
        return true;
    }
    // Needs a frame with a free slot on top. Parse ensures that by popping full frames before it
    // reads the next record.
    void PutSlot(const Value& v) {
        Frame& f = stack.back();
        doc.objects[f.object].values[f.next++] = v;
    }

    bool ClassRecord(RecordType rt, bool nested) {
        Object o;
        o.kind = Object::Kind::Class;
        ClassInfo c;
        if (!I32(o.id) || !Str(c.name)) return false;
        std::int32_t n;
        if (!Count(n, "member count")) return false;
        // A member name takes at least one byte, so a count above the bytes left cannot be true
        // and is refused before the names are allocated.
        if (static_cast<std::size_t>(n) > Left())
            return Fail("member count " + std::to_string(n) + " exceeds the data");
        if (!Slots(n)) return false;
        c.memberNames.resize(n);
        for (auto& name : c.memberNames)
            if (!Str(name)) return false;
        c.memberTypes.resize(n);
        bool typed =
            rt == RecordType::SystemClassWithMembersAndTypes || rt == RecordType::ClassWithMembersAndTypes;
        // Without types the reader could not tell bare primitive members from records, so it
        // cannot go on past such a class.
        if (!typed) return Fail("class records without member types are not supported");
        for (auto& t : c.memberTypes)
            if (!TypeByte(t)) return false;
        for (auto& t : c.memberTypes)
            if (!TypeExtra(t)) return false;
        if (rt == RecordType::ClassWithMembersAndTypes) {
            if (!I32(c.libraryId)) return false;
            if (!doc.LibraryName(c.libraryId))
                return Fail("class " + c.name + " names unknown library " + std::to_string(c.libraryId));
        }
        // Taken before the push, when the size is the position the class will get. The class must
        // be stored before NewObject returns to Parse, which looks up the member types there.
        o.classIndex = static_cast<std::int32_t>(doc.classes.size());
        doc.classes.push_back(std::move(c));
        o.values.resize(n);
        return NewObject(std::move(o), nested);
    }

    // The second id names an earlier object of the same class, not the class itself, and the
    // layout is shared through its index. Objects are stored before their members are read, so an
    // object can serve as the pattern for one nested in it.
    bool ClassWithIdRecord(bool nested) {
        Object o;
        o.kind = Object::Kind::Class;
        std::int32_t meta;
        if (!I32(o.id) || !I32(meta)) return false;
        const Object* m = doc.Find(meta);
        if (!m || m->kind != Object::Kind::Class)
            return Fail("class metadata id " + std::to_string(meta) + " is unknown");
        o.classIndex = m->classIndex;
        std::int64_t n = static_cast<std::int64_t>(doc.classes[o.classIndex].memberNames.size());
        // This record is short whatever the number of members, so the slot budget, not the data
        // size, is what bounds it.
        if (!Slots(n)) return false;
        o.values.resize(n);
        return NewObject(std::move(o), nested);
    }

    bool ArrayRecord(RecordType rt, bool nested) {
        Object o;
        o.kind = Object::Kind::Array;
        if (!I32(o.id)) return false;
        std::int32_t rank = 1;
        if (rt == RecordType::BinaryArray) {
            std::uint8_t shape;
            if (!U8(shape)) return false;
            if (shape > 5) return Fail("unknown array type " + std::to_string(shape));
            if (!Count(rank, "array rank")) return false;
            if (rank < 1 || rank > limits.maxRank)
                return Fail("array rank " + std::to_string(rank) + " not supported");
            o.lengths.resize(rank);
            std::int64_t total = 1;
            for (auto& l : o.lengths) {
                if (!Count(l, "array length")) return false;
                // An empty array may still claim huge sides; code that walks them would hang.
                if (l > limits.maxSlots) return Fail("array side " + std::to_string(l) + " too large");
                total *= l;
                // Checked after each side. Both factors stay below 2^31, so the 64-bit product
                // cannot overflow before it is looked at.
                if (total > std::numeric_limits<std::int32_t>::max()) return Fail("array too large");
            }
            if (shape >= 3) {  // the offset forms carry lower bounds
                for (int i = 0; i < rank; ++i) {
                    std::int32_t lb;
                    if (!I32(lb)) return false;
                    if (lb != 0) return Fail("arrays with lower bounds are not supported");
                }
                // With the bounds known to be 0, the offset forms mean the same as the plain ones:
                // 3, 4 and 5 become 0, 1 and 2.
                shape -= 3;
            }
            o.shape = static_cast<ArrayShape>(shape);
            if (o.shape == ArrayShape::Single && rank != 1)
                return Fail("single array of rank " + std::to_string(rank));
            if (!TypeByte(o.element) || !TypeExtra(o.element)) return false;
        } else {
            o.lengths.resize(1);
            if (!Count(o.lengths[0], "array length")) return false;
            if (rt == RecordType::ArraySinglePrimitive) {
                o.element.type = BinaryType::Primitive;
                if (!PrimType(o.element.primitive)) return false;
            } else {
                o.element.type =
                    rt == RecordType::ArraySingleObject ? BinaryType::Object : BinaryType::String;
            }
        }
        std::int64_t count = o.ElementCount();
        // Primitive elements are copied as one block of bytes and not charged to the slot budget,
        // since the data itself bounds them: 1000 Int32 values need 4000 bytes to be present.
        if (o.element.type == BinaryType::Primitive) {
            std::int64_t size = count * PrimitiveSize(o.element.primitive);
            if (static_cast<std::uint64_t>(size) > Left())
                return Fail("array of " + std::to_string(count) + " " + PrimitiveName(o.element.primitive) +
                            " runs past the end");
            o.raw.assign(bytes.begin() + pos, bytes.begin() + pos + size);
            pos += size;
        } else {
            if (!Slots(count)) return false;
            o.values.resize(count);
        }
        return NewObject(std::move(o), nested);
    }

    // Each round first reads the bare primitives that are due and drops finished objects, then
    // takes one record, which creates an object, fills slots, defines a library or ends the
    // stream.
    bool Parse() {
        std::uint8_t rt;
        if (!U8(rt)) return false;
        if (rt != 0) return Fail("not a serialization stream (no header)");
        std::int32_t headerId, major, minor;
        // headerId is read to step over it; its value is not used.
        if (!I32(doc.rootId) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
        if (major != 1 || minor != 0)
            return Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        for (;;) {
            // Primitive members of the object being filled come raw, without a record.
            while (!stack.empty()) {
                // These references hold through the inner loop because nothing in it adds an
                // object or a frame.
                Frame& f = stack.back();
                Object& o = doc.objects[f.object];
                if (o.kind == Object::Kind::Class) {
                    const ClassInfo& c = doc.classes[o.classIndex];
                    // Stops at the first member that needs a record. With members Int32, String
                    // and Boolean it reads 4 bytes and stops; the string's record fills the second
                    // slot; the next round reads 1 byte and the object is complete.
                    while (f.next < f.total && c.memberTypes[f.next].type == BinaryType::Primitive) {
                        Value v;
                        v.kind = Value::Kind::Primitive;
                        v.primitive = c.memberTypes[f.next].primitive;
                        if (!Prim(v.primitive, v.bits)) return false;
                        o.values[f.next++] = v;
                    }
                }
                // An object still short of a value waits for a record. A full one is popped and
                // its parent looked at next, as that may have bare primitives due as well.
                if (f.next < f.total) break;
                stack.pop_back();
            }
            bool nested = !stack.empty();
            if (!U8(rt)) return false;
            auto type = static_cast<RecordType>(rt);
            switch (type) {
                case RecordType::MessageEnd:
                    if (nested) return Fail("stream ends inside an object");
                    return true;
                // Fills no slot, so it may stand between the members of an unfinished object.
                case RecordType::BinaryLibrary: {
                    std::int32_t id;
                    std::string name;
                    if (!I32(id) || !Str(name)) return false;
                    if (doc.LibraryName(id)) return Fail("library id " + std::to_string(id) + " used twice");
                    // LibraryName walks the list one by one, so this cap also bounds the time each
                    // lookup takes.
                    if (doc.libraries.size() >= 4096) return Fail("too many libraries");
                    doc.libraries.emplace_back(id, std::move(name));
                    break;
                }
                case RecordType::ClassWithMembersAndTypes:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembers:
                case RecordType::SystemClassWithMembers:
                    if (!ClassRecord(type, nested)) return false;
                    break;
                case RecordType::ClassWithId:
                    if (!ClassWithIdRecord(nested)) return false;
                    break;
                case RecordType::BinaryObjectString: {
                    Object o;
                    o.kind = Object::Kind::String;
                    if (!I32(o.id) || !Str(o.text)) return false;
                    if (!NewObject(std::move(o), nested)) return false;
                    break;
                }
                case RecordType::BinaryArray:
                case RecordType::ArraySinglePrimitive:
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString:
                    if (!ArrayRecord(type, nested)) return false;
                    break;
                case RecordType::MemberReference: {
                    std::int32_t id;
                    if (!I32(id)) return false;
                    if (!nested) return Fail("member reference outside an object");
                    // Checked after the stream has ended, because the object may come later.
                    refs.push_back(id);
                    PutSlot(Value::Ref(id));
                    break;
                }
                case RecordType::ObjectNull:
                    if (!nested) return Fail("null outside an object");
                    PutSlot(Value::Null());
                    break;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    std::int32_t n;
                    if (type == RecordType::ObjectNullMultiple256) {
                        std::uint8_t b;
                        if (!U8(b)) return false;
                        n = b;
                    } else if (!Count(n, "null count")) {
                        return false;
                    }
                    // In a class, a run could step over primitive members, whose bytes would then
                    // be taken for records.
                    if (!nested || doc.objects[stack.back().object].kind != Object::Kind::Array)
                        return Fail("null run outside an array");
                    Frame& f = stack.back();
                    // With 3 of 5 elements filled, a run may cover at most 2. A run of 0 is
                    // refused as well.
                    if (n < 1 || n > f.total - f.next)
                        return Fail("null run of " + std::to_string(n) + " overruns its array");
                    f.next += n;  // slots are null already
                    break;
                }
                case RecordType::MemberPrimitiveTyped: {
                    Value v;
                    v.kind = Value::Kind::Primitive;
                    if (!PrimType(v.primitive) || !Prim(v.primitive, v.bits)) return false;
                    if (!nested) return Fail("primitive value outside an object");
                    PutSlot(v);
                    break;
                }
                default:
                    return Fail("unknown record type " + std::to_string(rt));
            }
        }
    }

    // Runs after the whole stream is parsed, when references that pointed forward can be resolved.
    // The order decides which error is reported if several apply: objects, then libraries, then
    // the root.
    bool Check() {
        for (auto id : refs)
            if (!doc.index.count(id)) return Fail("reference to missing object " + std::to_string(id));
        for (auto id : usedLibraries)
            if (!doc.LibraryName(id)) return Fail("reference to unknown library " + std::to_string(id));
        if (!doc.Find(doc.rootId)) return Fail("root object " + std::to_string(doc.rootId) + " is missing");
        return true;
    }

    std::span<const std::uint8_t> bytes;
    ReadLimits limits;
    std::size_t pos = 0;
    Document doc;
    std::vector<Frame> stack;
    // Ids from member references, which Check looks up. Nested objects are not listed, since
    // NewObject stores them as it links them.
    std::vector<std::int32_t> refs;
    std::vector<std::int32_t> usedLibraries;
    std::int64_t slots = 0;
    bool rootSeen = false;
    std::string failure;
    std::size_t failAt = 0;
};

}  // namespace

std::optional<Document> Read(std::span<const std::uint8_t> bytes, std::string* error,
                             const ReadLimits& limits) {
    // Standard exceptions, such as a failed allocation, become an error text, so callers meet one
    // kind of failure: an empty result, with the reason in error if they passed one.
    try {
        Document doc;
        std::string why;
        if (DocReader(bytes, limits).Run(doc, why)) return doc;
        if (error) *error = why;
    } catch (const std::exception& e) {
        if (error) *error = std::string("read failed: ") + e.what();
    }
    return std::nullopt;
}

}  // namespace engine::nrbf
