#pragma once

#include <string>

#include "drive/Session.h"

namespace drive {

struct MonkeyOptions {
    int seed = 1;
    int steps = 5000;
    bool hasFaults = false;
    std::string account = "veteran";

    std::string name() const {
        return "monkey_" + std::to_string(seed) + (account == "veteran" ? "" : "_" + account) +
               (hasFaults ? "_faults" : "");
    }
};

/// Lets the monkey play in a process of its own, so that even after a crash its last actions can be told. Returns
/// whether all went well.
bool runMonkey(const MonkeyOptions& monkey, Options options);

}  // namespace drive
