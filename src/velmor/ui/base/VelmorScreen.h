#pragma once

#include "component/GImageLoader.h"
#include "component/GScreen.h"
#include "component/layout/AnchorBox.h"

namespace velmor::ui {

/// A full screen with a background picture.
class VelmorScreen : public GScreen {
public:
    /// The title picture of that name on its plate, as a `GImageLoader` named "title_img". The caller places the box.
    static Ref<AnchorBox> getTitle(std::string_view str);

protected:
    /// The background fills the screen's height, keeps its proportions and is centred across. Null shows none.
    void setData(const TexturePtr& background);
    void draw() override;

private:
    Ref<GImageLoader> background_;
};

}  // namespace velmor::ui
