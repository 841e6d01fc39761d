#include "velmor/command/enter/EnterLoader.h"

#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/events/NotificationEvent.h"

namespace velmor {
namespace {

std::vector<Lifeline> waitingLoaders;

void forgetEndedLoaders() {
    std::erase_if(waitingLoaders, [](const Lifeline& loader) { return !loader.isAlive(); });
}

}  // namespace

bool EnterLoader::isAnyWaiting() {
    forgetEndedLoaders();
    return !waitingLoaders.empty();
}

EnterLoader::EnterLoader(RouteLoad load, Callback<const Reply&> open)
    : load_(std::move(load)),
      open_(std::move(open)),
      role_(playerRole()),
      isFileLoaded_(load_.fileArr.paths().empty()),
      isServerLoaded_(load_.protocol.empty()) {}

void EnterLoader::start(RouteLoad load, Callback<const Reply&> open) {
    const auto loader = make<EnterLoader>(std::move(load), std::move(open));
    forgetEndedLoaders();
    waitingLoaders.push_back(loader->lifeline());
    const bool isLoading = loader->load_.isLoading;
    loader->loadFiles();
    loader->sendRequest();
    if (isLoading) send(NET_LOADING_SHOW_VIEW);
    loader->openWhenReady();
}

void EnterLoader::loadFiles() {
    ILibrary& library = load_.assets ? *load_.assets : Manager::uiLibrary();
    if (load_.purgesQueue) library.purgeQueue();
    if (isFileLoaded_) return;

    listen(library, ILibrary::QUEUE_PURGED, [self = shared_from_this()] {
        if (!self->isFileLoaded_) self->giveUp(false);
    });
    library.enqueue(load_.fileArr.paths());
    library.loadQueue(owned([self = shared_from_this()](double progress) {
        self->isFileLoaded_ = progress >= 1;
        self->openWhenReady();
    }));
}

void EnterLoader::sendRequest() {
    if (isServerLoaded_) return;
    const auto self = shared_from_this();
    const auto takeReply = [self](const Reply* reply) {
        if (!reply) return;  // the failure is told next
        if (reply->data.isNone()) return self->giveUp(false);
        self->retData_ = *reply;
        self->isServerLoaded_ = true;
        self->openWhenReady();
    };
    // A refused call has been counted down already. So has a failed one, but only once for all that failed. A blocked
    // one was counted down as it was sent: that balances the fight road's count, but comes before the loader's own.
    const auto takeFailure = [self](NoReply why) {
        self->giveUp(why == NoReply::refused || (why == NoReply::blocked && !self->load_.isLoading));
    };
    send(WEB_REQUEST, {.protocol = load_.protocol,
                       .data = load_.data,
                       .callback = owned(takeReply),
                       .onNoReply = owned(takeFailure)});
}

void EnterLoader::openWhenReady() {
    if (hasEnded() || !isFileLoaded_ || !isServerLoaded_) return;
    if (role_ && role_ != playerRole()) return giveUp(false);
    end();
    if (load_.isLoading) send(NET_LOADING_REMOVE_VIEW);
    try {
        open_(retData_);
    } catch (...) {
        giveUp(load_.isLoading);
        throw;
    }
    letGo();
}

void EnterLoader::giveUp(bool isBusyCountedDown) {
    end();
    if (!isBusyCountedDown) send(NET_LOADING_REMOVE_VIEW);
    if (load_.onNeverOpened) load_.onNeverOpened();
    letGo();
}

/// The library's listeners may hold an ended loader for a while; it must not keep a role or a reply alive.
void EnterLoader::letGo() {
    load_ = {};
    open_ = nullptr;
    role_ = nullptr;
    retData_ = {};
}

}  // namespace velmor
