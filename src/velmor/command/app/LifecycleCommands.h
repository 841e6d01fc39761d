#pragma once

#include <vector>

#include "velmor/command/VelmorCommand.h"
#include "velmor/events/CommandEvent.h"

/// The app's life outside the game's features: pause and resume, logout, restart, exit, update and sharing.
namespace velmor {

/// The hub of what views remember from one visit to the next, such as a map's position, and forget at logout.
class ViewMemories {
public:
    ~ViewMemories() { logout(); }

    void add(void (*forget)()) { forgetters_.push_back(forget); }
    void logout() const;

private:
    std::vector<void (*)()> forgetters_;
};

/// On pause asks for the full-stamina reminder; on resume withdraws it and reconnects the socket.
class GameProcessCommand : public VelmorCommand {
public:
    void execute(GameProcess process);

private:
    static void remindOfFullStamina(int stamina);
};

/// The logout clean-up.
class RemoveAllDataCommand : public VelmorCommand {
public:
    void execute();
};

class RestartGameCommand : public RemoveAllDataCommand {
public:
    void execute();
};

class ExitGameCommand : public VelmorCommand {
public:
    void execute();
};

class UpdateGameCommand : public VelmorCommand {
public:
    void execute(const std::string& address);
};

/// After the role login: opens the daily check-in, once the first tutorial is done.
class ShowAnnouncementCommand : public VelmorCommand {
public:
    void execute();
};

class ShareCommand : public VelmorCommand {
public:
    void execute(const ShareRequest& request);
};

}  // namespace velmor
