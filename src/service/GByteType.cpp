/*
 * Holds a value with its wire kind and converts it only on writing.
 */
#include "service/GByteType.h"

#include "service/GByteArray.h"

namespace velmor {

GByteType::GByteType(std::string_view kind, platform::Value value) : kind(kind), value(std::move(value)) {
    // `this->` is needed: the parameter of the same name has already been moved from.
    if (this->value.isNone()) throw std::invalid_argument("GByteType值為空");
}

void GByteType::writeTo(GByteArray& bytes) const {
    // The kinds differ, so at most one branch writes.
    if (kind == INT) bytes.writeInt(value.asInt());
    if (kind == UINT) bytes.writeUnsignedInt(static_cast<std::uint32_t>(value.asInt()));
    if (kind == SHORT) bytes.writeShort(value.asInt());
    if (kind == STRING) bytes.writeString(value.asText());
    if (kind == DOUBLE) bytes.writeDouble(value.asNumber());
}

}  // namespace velmor
