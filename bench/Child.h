#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "Measure.h"

namespace bench {

/// A fresh process, for what cannot be measured in one that has run before. It ends with this object.
class Child {
public:
    /// Starts a program and its arguments.
    explicit Child(std::vector<std::string> command);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    /// Until the process calls `reportReady`, and answers the figures it sent. Throws when it ends instead.
    Pair awaitReady();
    double peakResidentMegabytes() const;

    /// In the child: tells the parent, with figures of its own, and returns once that has seen enough.
    static void reportReady(Pair figures = {}) {
        if (write(kChannel, &figures, sizeof figures) != sizeof figures) return;
        for (char byte = 0; read(kChannel, &byte, 1) > 0;) {
        }
    }

private:
    static constexpr int kChannel = STDIN_FILENO;

    pid_t id_ = 0;
    int channel_ = -1;
};

}  // namespace bench
