#pragma once

#include "velmor/ui/widget/BaseThumb.h"

namespace velmor::ui {

/// A tile of any frame and picture. Without a size it is as large as its frame.
class Thumb : public BaseThumb {
public:
    static constexpr EventType<> VIEW{"viewThumb"};

    explicit Thumb(double w = 0, double h = 0);

    /// `corner` goes to the bottom right unless it has anchors. Once the tile is shown, only the two names count.
    void initData(std::string_view frame, std::string_view picture = {}, Ref<Control> corner = nullptr);

private:
    void onAddedToStage() override;
    void touch() override { bubble(VIEW); }

    Ref<GImageLoader> picture_;
    Ref<GImageLoader> frame_;
    Ref<Control> corner_;
};

}  // namespace velmor::ui
