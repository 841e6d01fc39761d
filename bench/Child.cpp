#include "Child.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <fstream>
#include <stdexcept>

namespace bench {

Child::Child(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket is left");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], kChannel);
    const int error = posix_spawn(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    channel_ = ends[0];
    if (error == 0) return;
    close(channel_);
    throw std::runtime_error("cannot start " + command[0]);
}

Child::~Child() {
    close(channel_);
    waitpid(id_, nullptr, 0);
}

Pair Child::awaitReady() {
    Pair figures{};
    if (recv(channel_, &figures, sizeof figures, MSG_WAITALL) != sizeof figures) {
        throw std::runtime_error("a measured process has failed");
    }
    return figures;
}

double Child::peakResidentMegabytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", id_));
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("cannot read a process's memory");
}

}  // namespace bench
