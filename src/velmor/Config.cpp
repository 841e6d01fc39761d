/*
 * Holds the changeable settings as plain statics and gives them their start values in two places:
 * in the initialisers, and again in `reset`, which can begin a new run in the same process. A
 * setting added to one place belongs in the other too, or the value of the previous run survives
 * the reset.
 */
#include "velmor/Config.h"

#include "velmor/BuildSettings.h"

namespace velmor {
namespace {

constexpr int kDevelopmentSocketPort = 12345;

}  // namespace

std::string Config::VERSION = build::kVersion;
std::string Config::MAC;
std::string Config::GATEWAY_BASE;
std::string Config::LIVE_AMF_URL;
std::string Config::TEST_AMF_URL;
std::string Config::ROOT_URL;
std::string Config::RES_LIVE_URL;
std::string Config::RES_TEST_URL;
std::string Config::RES_URL;
std::string Config::SOCKET_URL = build::kSocketHost;
int Config::PORT = kDevelopmentSocketPort;
std::string Config::TOKEN;
std::string Config::LANDING;
std::string Config::SESSIONKEY;
Rect Config::VIEWPORT{0, 0, SWF_W, SWF_H};
int Config::FULLSCREEN_W = 0;
int Config::FULLSCREEN_H = 0;
int Config::PADDING_L = 0;
int Config::PADDING_R = 0;
std::function<int(std::string_view)> Config::getGameConfig;
std::function<Ref<model::CoefObj>(std::string_view)> Config::getCoefConfig;

void Config::reset(std::string_view gatewayBase) {
    VERSION = build::kVersion;
    GATEWAY_BASE = gatewayBase;
    // The script name is appended without a separator, so the base has to end in a slash:
    // "host/api" becomes "host/api/" and yields "host/api/amf.php".
    if (!GATEWAY_BASE.ends_with('/')) GATEWAY_BASE += '/';
    ROOT_URL = LIVE_AMF_URL = GATEWAY_BASE + GATEWAY_FILE;
    for (auto* text : {&MAC, &TEST_AMF_URL, &RES_LIVE_URL, &RES_TEST_URL, &RES_URL, &TOKEN, &LANDING, &SESSIONKEY}) {
        text->clear();
    }
    SOCKET_URL = build::kSocketHost;
    PORT = kDevelopmentSocketPort;
    VIEWPORT = {0, 0, SWF_W, SWF_H};
    FULLSCREEN_W = FULLSCREEN_H = PADDING_L = PADDING_R = 0;
    getGameConfig = nullptr;
    getCoefConfig = nullptr;
}

}  // namespace velmor
