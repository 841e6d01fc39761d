#pragma once

#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace devserver {

struct Fault {
    enum class Kind { None, Refuse, Status, Fail, Drop, Delay, Garble, Truncate, Omit };

    Kind kind = Kind::None;
    int amount = 0;  ///< The result of a refusal, the milliseconds of a delay, or the seed of what is left out.
};

/// What is to go wrong with the next call of a method. NAME is a method, the path of a download, or `*` for either.
///
///     refuse NAME RESULT   answers with that result, a text id
///     fault NAME           answers with a remoting fault
///     fail NAME            answers with an HTTP error
///     drop NAME            never answers
///     delay NAME MS        serves the call and answers that much later
///     garble NAME          serves the call and answers with other bytes
///     truncate NAME        serves the call and sends half of the answer
///     omit NAME SEED       serves the call and leaves some fields out of the answer, at any depth
class Faults {
public:
    /// Returns false when the first word is none of these verbs, and throws when the others do not fit it.
    bool plan(const std::vector<std::string>& words);
    /// The oldest fault planned for that name, which is then spent.
    Fault take(const std::string& name);

private:
    std::vector<std::pair<std::string, Fault>> planned_;
};

/// The value without some of its maps' fields. The seed decides which, and whether they are few or many.
platform::Value withFieldsLeftOut(platform::Value value, int seed);

}  // namespace devserver
