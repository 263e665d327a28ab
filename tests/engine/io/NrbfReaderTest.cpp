// The reader against damaged and hostile streams: every failure is a value with a reason.
#include <gtest/gtest.h>

#include <algorithm>

#include "Data/SaveLoad/GameDataValues.h"
#include "NrbfDescribe.h"
#include "NrbfSample.h"
#include "engine/io/Nrbf.h"
#include "engine/io/NrbfBinder.h"

using namespace engine::nrbf;

namespace {

// A record as an older program wrote it: fewer fields, one that no longer exists, a short array.
struct OldGameDataValues {
    int32_t languageID = 4;
    // The current record has no such member, so loading must pass over it without an error.
    int32_t removedField = 77;
    engine::Array<int32_t> generalIntArray = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
};
// The stream carries this name, so the loader takes the old record for the current one. The
// pointer merely selects the overload by type and is not used.
[[maybe_unused]] const char* NrbfName(OldGameDataValues*) {
    return "GameDataValues";
}
template <class Ar>
void Bind(Ar& ar, OldGameDataValues& v) {
    ar("languageID", v.languageID);
    ar("removedField", v.removedField);
    ar("generalIntArray", v.generalIntArray);
}

struct Node {
    int32_t value = 0;
    std::shared_ptr<Node> next;
    Node* self = nullptr;  // not saved
};
[[maybe_unused]] const char* NrbfName(Node*) {
    return "Node";
}
// Members are saved in this order, and a test below relies on it: next is values[1] of a saved
// node.
template <class Ar>
void Bind(Ar& ar, Node& v) {
    ar("value", v.value);
    ar("next", v.next);
}

// Three levels of arrays, so that a stream can make each level refer many times to one array below
// it.
struct Jag {
    engine::Array<engine::Array<engine::Array<int32_t>>> a;
};
[[maybe_unused]] const char* NrbfName(Jag*) {
    return "Jag";
}
template <class Ar>
void Bind(Ar& ar, Jag& v) {
    ar("a", v.a);
}

struct Holder {  // holds a Node by value: a stream that makes it contain itself must be refused
    Node node;
};
[[maybe_unused]] const char* NrbfName(Holder*) {
    return "Holder";
}
template <class Ar>
void Bind(Ar& ar, Holder& v) {
    ar("node", v.node);
}

// Loads bytes that must fail and returns the reason, for tests that compare the exact text.
std::string LoadError(const std::vector<std::uint8_t>& bytes) {
    SampleLevelData s;
    std::string error;
    EXPECT_FALSE(Load(bytes, s, &error));
    EXPECT_FALSE(error.empty());
    return error;
}

}  // namespace

TEST(NrbfReader, EveryTruncationFailsWithAReason) {
    auto bytes = Save(MakeSample());
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + n);
        SampleLevelData s;
        std::string error;
        ASSERT_FALSE(Load(cut, s, &error)) << n;
        ASSERT_FALSE(error.empty()) << n;
    }
    // A string of 15 bytes that begins around byte 36 needs about 51 bytes, and 40 are left. The
    // length is checked against the data before the text is read.
    EXPECT_EQ(LoadError({bytes.begin(), bytes.begin() + 40}),
              "string of 15 bytes runs past the end (at byte 36)");
}

TEST(NrbfReader, EveryBitFlipEitherLoadsOrFailsWithAReason) {
    auto bytes = Save(GameDataValues{});
    int failures = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        for (int bit = 0; bit < 8; ++bit) {
            // A fresh copy each time, so exactly one bit differs from the good stream. Many flips
            // merely change a stored number and still load; what is asked is that a refusal gives
            // a reason.
            auto bad = bytes;
            bad[i] ^= static_cast<std::uint8_t>(1 << bit);
            GameDataValues v;
            std::string error;
            if (!Load(bad, v, &error)) {
                ++failures;
                ASSERT_FALSE(error.empty());
            }
        }
    // Shows that at least some of the damage is noticed, or the loop would have checked nothing.
    EXPECT_GT(failures, 0);
}

TEST(NrbfReader, OldRecordsKeepWhatTheyHaveAndLeaveTheRestUnset) {
    auto bytes = Save(OldGameDataValues{});
    GameDataValues v;
    std::string error;
    ASSERT_TRUE(Load(bytes, v, &error)) << error;
    EXPECT_EQ(v.languageID, 4);
    // The ten elements stay ten: the array keeps the length it had in the file.
    EXPECT_EQ(v.generalIntArray, (engine::Array<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // as a .NET object that never ran its constructor: zeros and empty arrays
    EXPECT_EQ(v.soundLevelFromZeroToOne, 0.f);
    EXPECT_FALSE(v.firstLaunch);
    EXPECT_TRUE(v.thisLevelIsCompleted.empty());
    EXPECT_TRUE(v.numberOfTimesHumanPlayerLostAtThisDifficulty.Empty());
}

TEST(NrbfReader, RepeatedClassesAndSharedObjectsAreWrittenOnce) {
    SampleLevelData s = MakeSample();
    auto bytes = Save(s);
    std::string text(bytes.begin(), bytes.end());
    auto count = [&](const std::string& needle) {
        int n = 0;
        // Moves on by one character after a hit, so overlapping matches would count as well.
        for (auto p = text.find(needle); p != std::string::npos; p = text.find(needle, p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("cloudRotation"), 1);  // seven cells, one class description
    auto doc = Read(bytes);
    ASSERT_TRUE(doc);
    int bases = 0;
    // ClassOf gives null for objects such as strings and arrays, so it is tested before the name
    // is read.
    for (auto& o : doc->objects)
        if (auto* c = doc->ClassOf(o); c && c->name == "SampleBaseData") ++bases;
    EXPECT_EQ(bases, 3);  // selectedBase is a reference to the second
}

TEST(NrbfReader, WrongShapesAndTypesAreRefusedByName) {
    // A file whose root is a different record
    GameDataValues g;
    std::string error;
    SampleLevelData s;
    EXPECT_FALSE(Load(Save(g), s, &error));
    EXPECT_NE(error.find("expected SampleLevelData, found GameDataValues"), std::string::npos) << error;

    // A member of the wrong type: languageID as a string
    Document doc = *Read(Save(OldGameDataValues{}));
    // The string gets an id that no other object of this small document uses; Write needs it as
    // the target of the reference set below.
    Object str;
    str.kind = Object::Kind::String;
    str.id = 99;
    str.text = "seven";
    doc.Add(str);
    auto& cls = doc.classes[doc.Find(1)->classIndex];
    int i = cls.IndexOf("languageID", 0);
    // The declared type and the stored value are changed together. The stream stays well formed,
    // so it gets through the reader, and the binder is what refuses it, naming the member.
    cls.memberTypes[i] = TypeInfo{BinaryType::String, PrimitiveType::None, {}, 0};
    doc.objects[doc.index[1]].values[i] = Value::Ref(99);
    EXPECT_FALSE(Load(Write(doc), g, &error));
    EXPECT_EQ(error, "member languageID: expected an integer");
}

TEST(NrbfReader, HostileStructuresFailWithoutCrashOrHang) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // The stream header, 17 bytes: record type 0, then four little-endian 32-bit numbers, which
    // are root id 1, header id -1 and format version 1.0.
    std::vector<std::uint8_t> header = {0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0};
    // Puts a body after the header. For example {16, 1,0,0,0, 2,0,0,0, 13, 3, 11} is an object
    // array with id 1 and 2 elements, a run of 3 nulls that overruns it, and the end record. In
    // the empty grid the sides are 2^31-1 and 0: their product is 0, so the side itself has to be
    // limited. The string prefix 0xff, 0xff, 0x03 decodes to 65535 bytes, none of which follow.
    auto with = [&](std::vector<std::uint8_t> tail) {
        auto b = header;
        b.insert(b.end(), tail.begin(), tail.end());
        return b;
    };
    // ArraySingleObject of 2^31-1 elements, then a null run claiming them all
    std::vector<Case> cases = {
        {"huge object array", with({16, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f, 14, 0xff, 0xff, 0xff, 0x7f, 11}),
         "too many members and elements"},
        {"huge primitive array", with({15, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f, 8}), "runs past the end"},
        {"empty grid with a huge side",
         with({7, 1, 0, 0, 0, 2, 2, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f, 0, 0, 0, 0, 0, 8, 11}), "too large"},
        {"negative length", with({15, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 8}), "negative array length"},
        {"null run past the array", with({16, 1, 0, 0, 0, 2, 0, 0, 0, 13, 3, 11}), "overruns its array"},
        {"reference to nothing", with({16, 1, 0, 0, 0, 1, 0, 0, 0, 9, 42, 0, 0, 0, 11}),
         "reference to missing object 42"},
        {"id used twice", with({6, 1, 0, 0, 0, 1, 'a', 6, 1, 0, 0, 0, 1, 'b', 11}), "object id 1 used twice"},
        {"string past the end", with({6, 1, 0, 0, 0, 0xff, 0xff, 0x03}), "runs past the end"},
        {"over-long length prefix", with({6, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}),
         "string length out of range"},
        {"unknown record", with({99}), "unknown record type 99"},
        {"no end", with({6, 1, 0, 0, 0, 1, 'a'}), "unexpected end of data"},
        {"class of unknown library", with({5, 1, 0, 0, 0, 1, 'X', 0, 0, 0, 0, 7, 0, 0, 0, 11}),
         "unknown library 7"},
        {"not a stream", {'P', 'K', 3, 4}, "not a serialization stream"},
        {"unknown version",
         {0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 2, 0, 0, 0, 0, 0, 0, 0, 11},
         "unsupported format version"},
        {"root missing", with({11}), "root object 1 is missing"},
    };
    // Arrays nested in arrays, 100000 deep, all inline
    std::vector<std::uint8_t> deep;
    // Each record takes 9 bytes: type 16, the id and a length of 1, whose single element is the
    // next record. About 900 KB of input would thus cost a recursive reader 100000 stack levels.
    // The ids start at 1 because that is the root the header names.
    for (int i = 1; i <= 100000; ++i) {
        std::vector<std::uint8_t> rec = {16, 0, 0, 0, 0, 1, 0, 0, 0};
        std::memcpy(rec.data() + 1, &i, 4);
        deep.insert(deep.end(), rec.begin(), rec.end());
    }
    deep.push_back(11);
    cases.push_back({"deep nesting", with(deep), "nested too deeply"});

    for (auto& c : cases) {
        std::string error;
        // Read alone is used here, as these streams must fail before any record type comes into
        // play.
        EXPECT_FALSE(Read(c.bytes, &error)) << c.name;
        // Looks for a part of the message, since the text may also give the position or other
        // details.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(NrbfReader, ARecordThatContainsItselfIsRefused) {
    Document doc = *Read(Save(Holder{}));
    // From the root holder, id 1, its first value is a reference to the node; the id leads through
    // the index to the object itself.
    Object& node = doc.objects[doc.index[doc.Find(1)->values[0].id]];
    node.values[1] = Value::Ref(node.id);  // node.next is the node itself
    // The holder keeps its node by value, so there is no shared pointer to that node which next
    // could share. Following the reference would read the same node again without end.
    Holder h;
    std::string error;
    EXPECT_FALSE(Load(Write(doc), h, &error));
    EXPECT_NE(error.find("contains itself"), std::string::npos) << error;
}

TEST(NrbfReader, OneArrayReferencedMillionsOfTimesRunsOutOfBudget) {
    // 2^20 references to one int[][] of 2^20 references to one int[1000]: 4 TB when read by value
    Document doc = *Read(Save(Jag{}));
    Object& root = doc.objects[doc.index[1]];
    // Adds an empty array object; the lines after each call fill in its lengths and contents
    // through objects.back(), which is the array just added.
    auto add = [&](std::int32_t id, TypeInfo element, ArrayShape shape) -> Object& {
        Object a;
        a.kind = Object::Kind::Array;
        a.id = id;
        a.shape = shape;
        a.element = std::move(element);
        return doc.Add(std::move(a));
    };
    add(10, TypeInfo{BinaryType::SystemClass, PrimitiveType::None, "System.Int32[][]", 0},
        ArrayShape::Jagged);
    doc.objects.back().lengths = {1 << 20};
    // Refers to id 11 before that object exists. This is fine as long as it has been added by the
    // time the document is written.
    doc.objects.back().values.assign(1 << 20, Value::Ref(11));
    add(11, TypeInfo{BinaryType::PrimitiveArray, PrimitiveType::Int32, {}, 0}, ArrayShape::Jagged);
    doc.objects.back().lengths = {1 << 20};
    doc.objects.back().values.assign(1 << 20, Value::Ref(12));
    add(12, TypeInfo{BinaryType::Primitive, PrimitiveType::Int32, {}, 0}, ArrayShape::Single);
    doc.objects.back().lengths = {1000};
    // Arrays of primitives keep raw bytes instead of values: 1000 elements of 4 bytes make 4000,
    // which has to agree with the length above.
    doc.objects.back().raw.assign(4000, 7);
    // Adding objects may have moved the others, so the root is looked up again by its id.
    doc.objects[doc.index[1]].values[0] = Value::Ref(10);
    (void)root;
    Jag j;
    std::string error;
    // The stream is well formed and takes only about 10 MB, two times 2^20 references of 5 bytes
    // each. No single length is out of range, so the refusal has to come from adding up what
    // loading would use and holding that against the input's size.
    EXPECT_FALSE(Load(Write(doc), j, &error));
    EXPECT_NE(error.find("more memory than its size allows"), std::string::npos) << error;
}
