/*
 * Pairs a picture with its address, which can be observed.
 */
#pragma once

#include <string>

#include "core/Platform.h"
#include "platform/event/Observable.h"

namespace platform {
// Declared only, as a Ref member does not need the full type here.
class Texture;
}

namespace velmor::model {

/// A picture and its address.
class ResObj : public Record {
public:
    explicit ResObj(std::string address = {}) : url(*this, "url", std::move(address)) {}

    Observable<std::string> url;
    // Does not follow url by itself: whoever changes the address must renew the picture too.
    Ref<Texture> content;
};

}  // namespace velmor::model
