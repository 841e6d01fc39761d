#include "velmor/facade/Velmor.h"

#include <fmt/format.h>

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include "component/GScale.h"
#include "core/IGameManager.h"
#include "core/Manager.h"
#include "core/resource/FileDirectory.h"
#include "core/resource/FileUtil.h"
#include "core/resource/GetResourcePath.h"
#include "core/utils/CookieStore.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Device.h"
#include "platform/display/Window.h"
#include "platform/loop/Diagnostics.h"
#include "platform/loop/Loop.h"
#include "platform/net/Http.h"
#include "platform/text/Fonts.h"
#include "velmor/Config.h"
#include "velmor/GameLayer.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/facade/Facade_ANDROID.h"
#include "velmor/facade/StageFit.h"
#include "velmor/module/role/RoleObj.h"

namespace velmor {
namespace {

/// Pictures are decoded into buffers of megabytes that live only until the GPU has them. The heap would keep such a
/// buffer once freed, and would raise the size it maps apart each time it frees a larger one; a fixed size returns
/// every picture's buffer to the system as it is freed.
constexpr int kMappedApartBytes = 256 * 1024;

void returnPictureBuffersWhenFreed() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, kMappedApartBytes);
#endif
}

IGameManager* gameManager() {
    return Factory::getInstance().getObj(ManagerType::gameManager);
}

}  // namespace

Velmor::Velmor(Window& window, std::string_view gatewayBase)
    : window_(window), facade_(std::make_unique<Facade_ANDROID>(gatewayBase)) {
    returnPictureBuffersWhenFreed();
    listen(Loop::current(), UNCAUGHT_ERROR, &Velmor::logError);
    // Nothing is asked of the server and no sound is loaded before the first half second has passed, which covers
    // loading the libraries of both.
    http::loadAhead();
    Mixer::loadAhead();
    CookieStore::init(Config::PLATFORM);
    fonts::loadDeviceFont(GetResourcePath::shipped(fmt::format("{}/device.ttc", Config::FONT_PATH)));

    listen(window, Window::RESIZE, &Velmor::fit);
    listen(window, Window::ACTIVATE, &Velmor::activate);
    listen(window, Window::DEACTIVATE, &Velmor::deactivate);
    fit();
    Loop::current().post(owned(&Velmor::createRoot));
}

Velmor::~Velmor() {
    // The mediators go quietly first, so that the views' leaving starts nothing.
    facade_->shutDown();
    if (root_) root_->removeFromParent(true);
}

void Velmor::createRoot() {
    root_ = window_.stage().addChildAt(make<GameLayer>(), 0);
    facade_->startup(*root_);
}

void Velmor::fit() {
    const Size screen = window_.size();
    const StageFit fit = fitStage(screen, Device::current().isTablet());
    window_.setViewport(fit.viewport);
    Config::VIEWPORT = fit.viewport;
    Config::FULLSCREEN_W = toInt(screen.width);
    Config::FULLSCREEN_H = toInt(screen.height);
    Config::PADDING_L = fit.paddingLeft;
    Config::PADDING_R = fit.paddingRight;
    GScale::VALUE = static_cast<int>(Config::SCALE);
}

void Velmor::activate() {
    window_.setRendering(true);
    if (gameManager()) gameManager()->activate();
}

void Velmor::deactivate() {
    window_.setRendering(false);
    if (gameManager()) gameManager()->deactivate();
}

void Velmor::logError(const UncaughtError& error) {
    const auto role = playerRole();
    const std::string report =
        fmt::format("roleID:{}    errorID:{}      name:{}     message:{}   stacktrace:", role ? role->Rid : 0, error.id,
                    error.name, error.message);
    trace(report);
    FileUtil::tryWriting([&] { FileUtil::writeString(FileDirectory::errorLog(), report); });
}

}  // namespace velmor
