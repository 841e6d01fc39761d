#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Platform.h"
#include "platform/display/Geometry.h"

namespace velmor {

namespace model {
class CoefObj;
}

/// The settings of the running app, read and written directly.
class Config {
public:
    Config() = delete;

    /// Puts every setting that a run changes back to its start value, with the gateway at that base URL.
    static void reset(std::string_view gatewayBase);

    // The build. Device kind 3 is the mobile build.
    static constexpr int DEVICE = 3;
    static constexpr char PLATFORM[] = "p_kr_qn_android";
    static constexpr char LANGUAGE[] = "cn";
    static std::string VERSION;
    static std::string MAC;

    // The servers. A test account switches `ROOT_URL` and `RES_URL` from the live to the test addresses.
    static constexpr char GATEWAY_FILE[] = "amf.php";
    static std::string GATEWAY_BASE;
    static std::string LIVE_AMF_URL;
    static std::string TEST_AMF_URL;
    static std::string ROOT_URL;
    static std::string RES_LIVE_URL;
    static std::string RES_TEST_URL;
    static std::string RES_URL;
    static std::string SOCKET_URL;
    static int PORT;

    // The session. The token and the key are secrets: never log or store them.
    static std::string TOKEN;
    static std::string LANDING;
    static std::string SESSIONKEY;

    // The design stage and its fit on the screen.
    static constexpr int SWF_W = 1136;
    static constexpr int SWF_H = 640;
    static constexpr double SCALE = 1;
    static Rect VIEWPORT;  ///< In screen pixels.
    static int FULLSCREEN_W;
    static int FULLSCREEN_H;
    static int PADDING_L;  ///< Design units cut off at each side edge.
    static int PADDING_R;  ///< Design units cut off at both side edges together.

    static constexpr double SFX_VOL = 0.5;
    static constexpr double DUB_VOL = 0.2;
    static constexpr int TrainTotalLevel = 50;  ///< Tower levels in a floor.

    /// A game setting and a coefficient row by key. Both are installed when the tables have been read.
    static std::function<int(std::string_view key)> getGameConfig;
    static std::function<Ref<model::CoefObj>(std::string_view key)> getCoefConfig;

    // Asset folders. Used alone they name the shipped copy; through the resource lookup, the newer copy.
    static constexpr char UI_PATH[] = "assets/image/texture";
    static constexpr char FONT_PATH[] = "assets/font";
    static constexpr char CSS_PATH[] = "assets";
    static constexpr char CONFIG_PATH[] = "assets/config";
    static constexpr char SKILL_PATH[] = "assets/image/skill";
    static constexpr char SOUND_PATH[] = "assets/sound";
    static constexpr char INTERFACE_SOUND_PATH[] = "assets/sound/interface";
    static constexpr char BG_PATH[] = "assets/image/bg";
    static constexpr char MAP_PATH[] = "assets/image/map";
    static constexpr char BUFF_ICON_PATH[] = "assets/image/buff_icon";
    static constexpr char ITEM_URL[] = "assets/image/goods";
    static constexpr char EQUIP_URL[] = "assets/image/equipment";
    static constexpr char CARD_PATH[] = "assets/image/card";
    static constexpr char CARD_HEAD_PATH[] = "assets/image/card/head";
    static constexpr char CARD_BIG_PATH[] = "assets/image/card/big";
};

}  // namespace velmor
