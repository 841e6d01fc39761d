#include <cstdint>

#include "velmor/module/gift/Gift.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmor::model;
    const Dict<ConfigItemObj> items;
    try {
        Gift().reset({reinterpret_cast<const char*>(data), size}, {.items = &items});
    } catch (const DataFault&) {
        // The clear error that a broken table must give.
    }
    return 0;
}
