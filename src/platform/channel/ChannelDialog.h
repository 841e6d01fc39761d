#pragma once

#include <string>

#include "platform/display/Sprite.h"

namespace platform {

/// A modal question of the desktop channel, with the buttons "channelYes_btn" and "channelNo_btn". It uses none of the
/// game's art, so it works from the first frame on.
class ChannelDialog : public Sprite {
public:
    /// Raised with true for yes.
    static constexpr EventType<bool> CHOSEN{"chosen"};

    struct Wording {
        std::string title;
        std::string message;
        std::string yes;
        std::string no;
    };

    ChannelDialog(const Wording& wording, Size stage);

private:
    Ref<Sprite> makePanel(const Wording& wording);
    Ref<Sprite> makeButton(const std::string& label, bool isYes);
};

}  // namespace platform
