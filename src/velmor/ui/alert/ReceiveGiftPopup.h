#pragma once

#include "velmor/ui/base/SimplePopup.h"

namespace velmor::model {
class GiftObj;
}

namespace velmor::ui {

/// What a gift that the player has just received holds.
class ReceiveGiftPopup : public SimplePopup {
public:
    ReceiveGiftPopup() : SimplePopup(320, 400, {.isShowClose = false}) {}

    void initData(Ref<model::GiftObj> gift) { gift_ = std::move(gift); }

protected:
    Ref<DisplayObject> createBackground() override;
    void initContent() override;

private:
    Ref<model::GiftObj> gift_;
};

}  // namespace velmor::ui
