#pragma once

#include "component/GPopup.h"

namespace velmor::model {
class GiftObj;
}

namespace velmor::ui {

/// The offer for a first top-up. Its route loads the picture into the UI library, and leaving the stage frees it.
class FirstTopup : public GPopup {
public:
    FirstTopup();

    void initData(const Ref<model::GiftObj>& gift);

protected:
    void onRemovedFromStage() override;

private:
    void addAmount(int text, int amount, double left);
    void addGoods(const model::GiftObj& gift);
    void addButtons();
};

}  // namespace velmor::ui
