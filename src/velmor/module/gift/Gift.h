#pragma once

#include "velmor/module/VelmorProxy.h"
#include "velmor/module/gift/GiftObj.h"

namespace velmor::model {

/// The gift table. The server names gifts only by id; this says what each holds.
class Gift : public VelmorProxy {
public:
    static constexpr std::string_view NAME = "gift";

    void reset(std::string_view table, const Definitions& definitions);

    /// Null for an id that the table lacks.
    Ref<GiftObj> getGiftObj(int id) const { return lookUp(gifts_, id); }
    const Dict<GiftObj>& getGiftDict() const { return gifts_; }

private:
    Dict<GiftObj> gifts_;
};

}  // namespace velmor::model
