#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "component/BitmapFontFormatUtil.h"
#include "component/ButtonTheme.h"
#include "component/GButton.h"
#include "component/GImage.h"
#include "component/GImageLoader.h"
#include "component/GLabel.h"
#include "component/GList.h"
#include "platform/controls/Check.h"
#include "platform/controls/ProgressBar.h"
#include "platform/display/Scale9Image.h"

namespace velmor {

class GScrollContainer;
class GScrollText;

/// How views make their controls; the qualifier may be left out. Pictures are named textures of the UI library, which
/// reports one that it lacks, and `cid` is a font style id. A length of 0 leaves the control its own.
inline namespace ComponentFactory {

using TouchHandler = Callback<const Touch&>;

inline constexpr double kButtonWidth = 134;
inline constexpr double kButtonHeight = 60;

/// An empty `down` or `selected` shows `up`.
struct IconSkins {
    std::string_view up{};
    std::string_view down{};
    std::string_view selected{};
    std::string_view disabled{};
};

TexturePtr getTexture(std::string_view id);

/// `type` is one of `ButtonTheme`.
Ref<GButton> getButton(std::string label, std::string name, ButtonHandler onTrigger = {}, std::string_view type = {},
                       double w = kButtonWidth, double h = kButtonHeight, const Anchors& layout = {},
                       Ref<DisplayObject> icon = nullptr);
/// As large as its up skin: `getIconButton("help_btn", {"icon_help", "icon_help_2"}, owned(&Mall::showHelp))`.
Ref<GButton> getIconButton(std::string name, const IconSkins& skins, ButtonHandler onTrigger = {},
                           const Anchors& layout = {});
/// `onChange` hears the new state, whoever changed it.
Ref<Check> getCheck(std::string name, std::string label = {}, bool isSelected = false, Callback<bool> onChange = {});

/// In the style's bitmap font, and in the device font. An empty text shows as a blank.
Ref<GLabel> getLabel(std::string label = {}, std::string_view cid = {}, double w = 0, double h = 0,
                     const Anchors& layout = {});
Ref<GLabel> getTrueTypeLabel(std::string label = {}, std::string_view cid = {}, double w = 0, double h = 0,
                             const Anchors& layout = {});
Ref<GScrollText> getScrollText(std::string label = {}, std::string_view cid = {}, double w = 0, double h = 0,
                               const Anchors& layout = {});

Ref<GImage> getImage(std::string_view id, double w = 0, double h = 0, std::string name = {}, TouchHandler onTouch = {});
/// `grid` is the stretchable centre.
Ref<Scale9Image> getScale9Image(std::string_view id, const Rect& grid, double w = 0, double h = 0,
                                std::string name = {}, TouchHandler onTouch = {});
/// `url` is a texture name or an address, as for `GImageLoader::setSource`.
Ref<GImageLoader> getImageLoader(std::string_view url = {}, double w = 0, double h = 0, const Anchors& layout = {},
                                 Callback<> onComplete = {});
/// `argb` is 0xAARRGGBB.
Ref<GImageLoader> getColorImageLoader(std::uint32_t argb, double w, double h, std::string name = {},
                                      TouchHandler onTouch = {});

template <class Item>
Ref<GList<Item>> getList(double w = 0, double h = 0, const ListLayout& layout = {}) {
    auto list = make<GList<Item>>();
    list->setSizeIfGiven(w, h);
    list->setLayout(layout);
    return list;
}
Ref<GScrollContainer> getScrollContainer();
/// `type` is a style name such as "progressBar_A"; without one, give the bar its skins.
Ref<ProgressBar> getProgressBar(std::string_view type = {}, double w = 0);

}  // namespace ComponentFactory
}  // namespace velmor
