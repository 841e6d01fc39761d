#pragma once

#include <functional>
#include <map>
#include <optional>

#include "core/Hub.h"
#include "platform/mvc/Notification.h"
#include "velmor/events/MediatorEvent.h"

namespace platform {
class DisplayObjectContainer;
class Mediator;
}  // namespace platform

namespace velmor {

class GameLayer;
class GScreen;

/// What a screen or framed popup sends when it leaves the stage of its own accord.
using BackRoute = std::optional<Notification>;

/// The hub through which every view is opened. The view's base class decides where it goes: a `GScreen` replaces the
/// active screen and closes the popups that are not kept, a `GPopup` goes on the popup layer, anything else on the top
/// layer.
class ScreenRegistry {
public:
    /// Asked at each request; false means that nothing is built.
    using Guard = bool (*)();

    template <class MediatorClass, class View = typename MediatorClass::View, class Args>
    void add(MediatorName<Args> name, Guard guard = nullptr) {
        const Row row{
            .makeView = []() -> Ref<DisplayObjectContainer> { return make<View>(); },
            .initData = [](DisplayObjectContainer& view,
                           const void* args) { static_cast<View&>(view).initData(*static_cast<const Args*>(args)); },
            .makeMediator = [](std::string_view name, Ref<DisplayObjectContainer> view) -> Ref<Mediator> {
                return make<MediatorClass>(name, std::move(view));
            },
            .guard = guard,
            .isScreen = std::is_base_of_v<GScreen, View>,
        };
        requireNewRow(rows_.emplace(name, row).second, "screen registry", name);
    }
    bool has(std::string_view name) const { return rows_.contains(name); }
    /// Takes the name's row away, so that another may be added under it.
    void remove(std::string_view name) { rows_.erase(name); }

    /// Without a root, as in a test of the models, nothing opens.
    void setRoot(GameLayer& root) { root_ = &root; }
    /// Use the typed `createMediator` below.
    Ref<Mediator> createMediator(std::string_view name, const void* args, const BackRoute& backRoute);
    /// Raises the lifecycle event of a mediator that has gone.
    void deleteMediator(std::string_view name);

    /// The mediator name of the active screen, or empty.
    std::string_view activeScreen() const;
    /// Whether a popup is up that the next screen would close.
    bool hasPassingPopup() const;
    /// The screens for which others are being cleared away right now. Their art must not be freed.
    const std::vector<std::string_view>& incoming() const { return incoming_; }

private:
    struct Row {
        Ref<DisplayObjectContainer> (*makeView)();
        void (*initData)(DisplayObjectContainer&, const void* args);
        Ref<Mediator> (*makeMediator)(std::string_view, Ref<DisplayObjectContainer>);
        Guard guard;
        bool isScreen;
    };

    void build(std::string_view name, const Row& row, const void* args, const BackRoute& backRoute);
    void makeRoomFor(std::string_view screenName);
    void clearScreen();
    void removePopups();

    std::map<std::string_view, Row> rows_;
    GameLayer* root_ = nullptr;
    std::vector<std::string_view> incoming_;
};

/// Opens a view. Gives the mediator that is registered under the name afterwards, or null.
template <class Args>
Ref<Mediator> createMediator(MediatorName<Args> name, const std::type_identity_t<Args>& args,
                             const BackRoute& backRoute = {}) {
    return hub<ScreenRegistry>().createMediator(name, &args, backRoute);
}

/// Takes a mediator away with its view. Does nothing when none has that name.
void removeMediator(std::string_view name);

}  // namespace velmor
