#pragma once

namespace velmor {

class GameLayer;

/// The shell controller, as the layers below it see it.
class IGameManager {
public:
    virtual ~IGameManager() = default;

    /// Has the channel SDK initialise; the login screen opens when it has.
    virtual void login() = 0;
    /// Both empty every layer, as `removeAllUI` does.
    void again() { removeAllUI(); }
    void logout() { removeAllUI(); }
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    /// Empties every layer. No view sends its back route.
    virtual void removeAllUI() = 0;
    virtual GameLayer& getGameLayer() = 0;
};

}  // namespace velmor
