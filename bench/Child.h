#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Measure.h"

namespace bench {

/// A fresh process, for what cannot be measured in one that has run before. It ends with this object.
class Child {
public:
    /// What the process asks of the parent, answered before it goes on; the parent throws to refuse.
    using Request = std::function<void(const std::string&)>;

    /// Starts a program and its arguments.
    explicit Child(std::vector<std::string> command);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    /// Until the process calls `reportReady`, and answers the figures it sent, after `onRequest` has done what the
    /// process asked for meanwhile. Throws when it ends instead.
    Pair awaitReady(const Request& onRequest = {});
    double peakResidentMegabytes() const;

    /// In the child: tells the parent, with figures of its own, and returns once that has seen enough.
    static void reportReady(Pair figures = {}) {
        if (!send(kFigures, &figures, sizeof figures)) return;
        for (char byte = 0; read(kChannel, &byte, 1) > 0;) {
        }
    }
    /// In the child: has the parent do what the line says, and returns once it has. Throws when it has not.
    static void ask(const std::string& line);

private:
    /// The first byte of each message.
    static constexpr char kFigures = 'F';
    static constexpr char kRequest = 'R';
    static constexpr int kChannel = STDIN_FILENO;

    static bool send(char kind, const void* body, std::size_t size) {
        return write(kChannel, &kind, 1) == 1 && write(kChannel, body, size) == static_cast<ssize_t>(size);
    }
    void receive(void* body, std::size_t size) const;
    void answer(const Request& onRequest) const;

    pid_t id_ = 0;
    int channel_ = -1;
};

}  // namespace bench
