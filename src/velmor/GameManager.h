#pragma once

#include <optional>

#include "core/IGameManager.h"
#include "core/Platform.h"
#include "platform/event/Owner.h"
#include "platform/mvc/Notifier.h"

namespace velmor {

/// The shell controller. Views never send notifications; the events that concern the whole app bubble up to it, and it
/// turns them into notifications. It also starts the login road and mutes the game while it is paused.
class GameManager : public IGameManager, public Owner, private Notifier {
public:
    /// The root is on the stage and outlives the controller.
    void init(GameLayer& root);

    void login() override;
    void activate() override;
    void deactivate() override;
    void removeAllUI() override;
    GameLayer& getGameLayer() override { return *root_; }

    /// Sets both channels to the volumes that the player chose.
    static void applyStoredVolumes();

private:
    void routeAlerts();
    void routeSounds();
    void routeNavigation();
    void routeDetails();
    template <class Data>
    void forward(EventDispatcher& source, EventType<Data> event, Topic<Data> topic);

    void loadBackground();
    void loadAssets();
    void openLoginScreen();

    GameLayer* root_ = nullptr;
};

}  // namespace velmor
