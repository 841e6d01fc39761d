/*
 * Runs the services as transactions over one state. Methods, socket packets, downloads and control
 * verbs find their handlers and pass them to transact, which hands them a Call with its own copy
 * of the state. Only when the work ends without an exception does the copy replace the state, and
 * only then are its pushes queued and a new session registered. The state file, if one is named,
 * is rewritten when a commit changes the JSON.
 */
#include "devserver/Backend.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "platform/storage/Files.h"

namespace devserver {
namespace {

namespace files = platform::files;

/// Drops the slots and roles that a service has only looked at.
void prune(State& state) {
    const auto isEmpty = [](const auto& slot) { return slot.second.isNone(); };
    std::erase_if(state.world, isEmpty);
    // Slots go before roles, because a role is dropped only once it has no slot left.
    for (auto& [id, slots] : state.roles) std::erase_if(slots, isEmpty);
    std::erase_if(state.roles, [](const auto& role) { return role.second.empty(); });
}

}  // namespace

// Members are initialised in the order of their declaration, so options_ is filled before the
// tables and the state read it, and savedJson_ starts out equal to the loaded state.
Backend::Backend(Options options, Services services)
    : options_(std::move(options)),
      services_(std::move(services)),
      tables_(options_.assetsFolder),
      state_(State::load(options_.stateFile)),
      savedJson_(state_.toJson()) {}

Backend::Answer Backend::call(std::string_view method, const Value::List& args, std::string& sessionKey) {
    const auto found = services_.methods_.find(method);
    if (found == services_.methods_.end()) throw std::runtime_error(fmt::format("there is no method {}", method));
    Value data;
    const int result = transact(method, args, sessionKey, [&](Call& call) {
        for (const auto& step : services_.beforeEach_) step(call);
        data = found->second(call);
        if (data.isNone()) data = Value::map();
        for (auto [each, end] = services_.after_.equal_range(method); each != end; ++each) each->second(call, data);
        for (const auto& amend : services_.afterEach_) amend(call, data);
    });
    // An after step can refuse when data is already filled, so the data is dropped here for a
    // result other than 0.
    return {result, result == 0 ? data : Value::map()};
}

Backend::Answer Backend::call(std::string_view method, const Value::List& args) {
    // This copy may be thrown away, since a sign-in stores its new key in lastSessionKey_ as well.
    std::string sessionKey = lastSessionKey_;
    return call(method, args, sessionKey);
}

int Backend::receive(const std::string& sessionKey, velmor::Packet packet) {
    const auto found = services_.packets_.find(packet.type);
    if (found == services_.packets_.end()) return 0;
    std::string key = sessionKey;
    return transact(std::to_string(packet.type), {}, key, [&](Call& call) { found->second(call, packet.stream); });
}

std::optional<std::string> Backend::download(const std::string& path) {
    if (!files::staysInside(path)) return std::nullopt;
    std::optional<std::string> content;
    std::string noSession;
    transact("download", {}, noSession, [&](Call& call) {
        for (const auto& provide : services_.resources_) {
            if (!content) content = provide(call, path);
        }
    });
    // The result of transact is not needed: a provider that refuses leaves the content empty, and
    // the path is then looked up among the assets like one that no provider knows.
    return content ? content : files::read(files::join(options_.assetsFolder, path));
}

void Backend::control(std::string_view verb, const Value::List& args) {
    const auto found = services_.controls_.find(verb);
    if (found == services_.controls_.end()) throw std::runtime_error(fmt::format("the server cannot \"{}\"", verb));
    std::string sessionKey = lastSessionKey_;
    if (const int result = transact(verb, args, sessionKey, found->second)) {
        throw std::runtime_error(fmt::format("the server refused \"{}\" with {}", verb, result));
    }
}

const Session* Backend::findSession(const std::string& key) const {
    const auto found = sessions_.find(key);
    return found == sessions_.end() ? nullptr : &found->second;
}

double Backend::now() const {
    return std::floor(options_.clock->wall() / 1000);
}

int Backend::transact(std::string_view name, const Value::List& args, std::string& sessionKey,
                      const Services::Step& work) {
    const Session* session = findSession(sessionKey);
    Call call({tables_, addresses_, options_.assetsFolder}, state_,
              {std::string(name), Value::list(args), session ? std::optional(*session) : std::nullopt, now(),
               nextSeed(name)});
    // Only a refusal becomes a result. Other exceptions pass on to the caller, and both ways skip
    // the commit, the pushes and the session below.
    try {
        work(call);
    } catch (const Refusal& refusal) {
        return refusal.result;
    }
    commit(std::move(call.state_));
    pushes_.insert(pushes_.end(), call.pushes_.begin(), call.pushes_.end());
    if (call.session() && call.session()->key != sessionKey) {
        // The old session must go before sessionKey is overwritten, as that is the key it is found
        // by. On a first sign-in there is nothing to erase.
        sessions_.erase(sessionKey);
        sessionKey = lastSessionKey_ = call.session()->key;
        sessions_.emplace(sessionKey, *call.session());
    }
    return 0;
}

void Backend::commit(State state) {
    prune(state);
    if (!options_.stateFile.empty()) {
        std::string json = state.toJson();
        if (json != savedJson_) files::write(options_.stateFile, json);
        savedJson_ = std::move(json);
    }
    // Replaced last, so that an exception while saving leaves the old state in place.
    state_ = std::move(state);
}

// Calls sent side by side arrive in any order, so they cannot draw from one shared generator.
std::uint64_t Backend::nextSeed(std::string_view name) {
    constexpr std::uint64_t kFnvPrime = 0x100000001B3;
    std::uint64_t seed = options_.seed;
    // Each name has its own counter: the first call of "login" hashes "login#0" and the next
    // "login#1", whatever other methods run in between. A refused call has used up its number too.
    // The product wraps at 64 bits, which is harmless in a hash.
    for (const char letter : fmt::format("{}#{}", name, callCounts_[std::string(name)]++)) {
        seed = (seed ^ static_cast<std::uint8_t>(letter)) * kFnvPrime;
    }
    return seed;
}

}  // namespace devserver
