#pragma once

#include <functional>

#include "core/Platform.h"
#include "platform/event/Owner.h"
#include "platform/mvc/Notifier.h"
#include "velmor/command/enter/RouteFiles.h"
#include "velmor/events/NetEvent.h"

namespace velmor {

class ILibrary;

namespace model {
class RoleObj;
}

/// What a route waits for before it opens.
struct RouteLoad {
    RouteFiles fileArr;  ///< In the order they are queued.
    /// The first request, if there is one.
    std::string_view protocol;
    Value::List data;

    // The rest is for the road into a fight.
    ILibrary* assets = nullptr;  ///< The UI library unless given.
    bool purgesQueue = true;     ///< Whether earlier loads into that library are abandoned.
    /// False when the caller has counted the busy popup up, and counts it down once the route has opened. A route that
    /// does not open always has it counted down by the loader.
    bool isLoading = true;
    std::function<void()> onNeverOpened;
};

/// Loads a route's files while it sends the route's first request, and opens the route once when both are in.
///
/// The route does not open when its request ends without a reply or without data, when another route's load abandons
/// its files, or when the role has logged out meanwhile. The busy popup never stays up for it.
class EnterLoader : public Owner, private Notifier, public std::enable_shared_from_this<EnterLoader> {
public:
    /// `open` takes nothing, or the `const Reply&` of the first request. Nothing owns it, so it captures by value.
    template <class Opening>
    static void load(RouteLoad load, Opening open) {
        start(std::move(load), detached(std::move(open)));
    }
    /// For a first request whose reply is reshaped: `open` takes the method's result.
    template <class Body, class Opening>
    static void load(RouteLoad load, Topic<Body> method, Opening open) {
        load.protocol = method.name;
        start(std::move(load), detached([method, open](const Reply& reply) {
                  if (const Body* result = reply.result(method)) open(*result);
              }));
    }

    /// Whether some route is still waiting for its files or its reply.
    static bool isAnyWaiting();

    EnterLoader(RouteLoad load, Callback<const Reply&> open);

private:
    static void start(RouteLoad load, Callback<const Reply&> open);

    void loadFiles();
    void sendRequest();
    void openWhenReady();
    void giveUp(bool isBusyCountedDown);
    void letGo();

    RouteLoad load_;
    Callback<const Reply&> open_;
    Ref<model::RoleObj> role_;
    Reply retData_;
    bool isFileLoaded_;
    bool isServerLoaded_;
};

}  // namespace velmor
