#pragma once

#include "component/GPopup.h"

namespace velmor::model {
class GiftObj;
}

namespace velmor::ui {

/// The result of a draw: the egg breaks, and the rewards of the gifts won fly out of it.
class EggAnimation : public GPopup {
public:
    static constexpr char kAtlas[] = "egg";

    explicit EggAnimation(std::vector<Ref<model::GiftObj>> gifts);

    /// The centre of one of `count` reward tiles, from the popup's centre.
    static Point placeOf(int index, int count);

private:
    void initialize() override;
    void showRewards();
    void flyOut(const Ref<DisplayObject>& tile, int index, int count);

    std::vector<Ref<model::GiftObj>> gifts_;
};

}  // namespace velmor::ui
