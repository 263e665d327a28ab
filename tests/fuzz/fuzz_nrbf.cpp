// The save-file reader on arbitrary bytes: it must never crash, hang or exhaust memory, and what
// it accepts must write and read back to the same records.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Data/SaveLoad/GameDataValues.h"
#include "engine/io/Nrbf.h"
#include "engine/io/NrbfBinder.h"
#include "tests/engine/io/NrbfDescribe.h"
#include "tests/engine/io/NrbfSample.h"

namespace {

template <class T>
void RoundTrip(std::span<const std::uint8_t> bytes) {
    T first;
    std::string error;
    if (!engine::nrbf::Load(bytes, first, &error)) {
        if (error.empty()) std::abort();  // a failure always says why
        return;
    }
    auto again = engine::nrbf::Save(first);
    T second;
    if (!engine::nrbf::Load(again, second, &error)) {
        std::fprintf(stderr, "rewritten stream does not load: %s\n", error.c_str());
        std::abort();
    }
    if (Describer::Of(first) != Describer::Of(second)) {
        std::fprintf(stderr, "rewritten stream reads differently\n");
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> bytes(data, size);
    std::string error;
    if (auto doc = engine::nrbf::Read(bytes, &error)) {
        // the document model writes back into a stream that parses again
        auto rewritten = engine::nrbf::Write(*doc);
        if (!engine::nrbf::Read(rewritten, &error)) {
            std::fprintf(stderr, "rewritten document does not parse: %s\n", error.c_str());
            std::abort();
        }
    } else if (error.empty()) {
        std::abort();
    }
    RoundTrip<GameDataValues>(bytes);
    RoundTrip<SampleLevelData>(bytes);
    return 0;
}
