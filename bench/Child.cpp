/*
 * Runs a program in a new process and talks to it over a socket pair, whose far end becomes the
 * child's standard input. The child sends a kind byte and a body: a request is answered with one
 * byte, 1 for done and 0 for refused, and figures end `awaitReady`. After that the child stays
 * blocked in `reportReady` until the destructor closes the channel, which is the time to read its
 * peak memory.
 */
#include "Child.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <fstream>
#include <stdexcept>

namespace bench {

Child::Child(std::vector<std::string> command) {
    // These point into the strings of `command`, which must stay unchanged until the spawn. The
    // list ends with a null, as exec demands.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps the parent's end out of the child, which would otherwise hold its own
    // channel open and never see it end. The copy that dup2 makes at `kChannel` does not inherit
    // the flag.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket is left");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], kChannel);
    const int error = posix_spawn(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy gone, `receive` sees the end of the stream when the child dies,
    // instead of waiting forever.
    close(ends[1]);
    channel_ = ends[0];
    if (error == 0) return;
    // No destructor runs after a constructor throws, so the channel is closed here.
    close(channel_);
    throw std::runtime_error("cannot start " + command[0]);
}

Child::~Child() {
    // Closing comes first, because it is what releases a child waiting in `reportReady`; waiting
    // first would hang.
    close(channel_);
    waitpid(id_, nullptr, 0);
}

Pair Child::awaitReady(const Request& onRequest) {
    for (char kind = 0;;) {
        receive(&kind, 1);
        if (kind != kRequest) break;
        answer(onRequest);
    }
    Pair figures{};
    receive(&figures, sizeof figures);
    return figures;
}

void Child::ask(const std::string& line) {
    const auto length = static_cast<std::uint32_t>(line.size());
    const std::string message = std::string(reinterpret_cast<const char*>(&length), sizeof length) + line;
    char done = 0;
    if (!send(kRequest, message.data(), message.size()) || read(kChannel, &done, 1) != 1 || !done) {
        throw std::runtime_error("the bench did not do \"" + line + "\"");
    }
}

void Child::receive(void* body, std::size_t size) const {
    // Waits for the full size; a count that falls short means the other end has closed or failed.
    if (recv(channel_, body, size, MSG_WAITALL) != static_cast<ssize_t>(size)) {
        throw std::runtime_error("a measured process has failed");
    }
}

/// A request that fails is refused, and the process fails as it would have against a server of its own.
void Child::answer(const Request& onRequest) const {
    std::uint32_t length = 0;
    receive(&length, sizeof length);
    std::string line(length, '\0');
    receive(line.data(), length);
    char done = 1;
    try {
        if (!onRequest) throw std::runtime_error("nothing can be asked of this bench");
        onRequest(line);
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmor-bench: {}\n", error.what());
        done = 0;
    }
    if (write(channel_, &done, 1) != 1) throw std::runtime_error("a measured process has failed");
}

double Child::peakResidentMegabytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", id_));
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("cannot read a process's memory");
}

}  // namespace bench
