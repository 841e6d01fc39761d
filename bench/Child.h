#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace bench {

/// A fresh process, for what cannot be measured in one that has run before. It ends with this object.
class Child {
public:
    /// Starts a program and its arguments.
    explicit Child(std::vector<std::string> command);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    /// Until the process calls `reportReady`. Throws when it ends instead.
    void awaitReady();
    double peakResidentMegabytes() const;

    /// In the child: tells the parent, and returns once that has seen enough.
    static void reportReady() {
        char byte = 0;
        if (write(kChannel, &byte, 1) != 1) return;
        while (read(kChannel, &byte, 1) > 0) {
        }
    }

private:
    static constexpr int kChannel = STDIN_FILENO;

    pid_t id_ = 0;
    int channel_ = -1;
};

}  // namespace bench
