// The login settings, the version check and the notices. Control lines:
//
//     maintenance MESSAGE...   closes the game to ordinary accounts
//     tester ACCOUNT           makes that account a test account
//     maintainer ACCOUNT       lets that account in during maintenance
//     outdated                 tells every client that the app must be updated
//     publish PATH [TEXT...]   releases a newer copy of an asset: the text, or else the pack's own file

#include <algorithm>

#include "devserver/Services.h"
#include "devserver/role/Population.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/Md5.h"

namespace devserver {
namespace {

namespace files = platform::files;

constexpr std::string_view kUpdateTime = "updateTime";
// The time of the newest notice; the others are dated back from it by whole days.
constexpr int kNoticeTime = 1'767'225'600;
constexpr int kDay = 24 * 60 * 60;

// A reference into the world's state, so what the control lines set here is what later calls of
// getInfo and getVersion read.
Value& settings(Call& call) {
    return call.world("config");
}

/// By path: {time, text}.
Value& published(Call& call) {
    return call.world("published");
}

// Joins the arguments from `first` up to the first one that is none, with a space between them.
// With "a", "b" and "c" and `first` 1 it gives "b c"; with nothing left it gives an empty text.
std::string wordsFrom(const Call& call, int first) {
    std::string text;
    for (int index = first; !call.arg(index).isNone(); ++index) {
        text += (index == first ? "" : " ") + call.arg(index).asText();
    }
    return text;
}

Value getInfo(Call& call) {
    const Value& config = settings(call);
    const Addresses& addresses = call.addresses();
    // The state hangs on whether the "maintenance" key is there, not on its text, so a closure
    // without a message still counts. Live and test resources share one address.
    return Value::map({
        {"testUser",
         Value::map({{"uid", Value::list(config["testers"].items())}, {"url", addresses.gateway + "test/"}})},
        {"maintain", Value::list(config["maintainers"].items())},
        {"serverState",
         Value::map({{"state", config.has("maintenance") ? 1 : 0}, {"message", config["maintenance"].asText()}})},
        {"resources", Value::map({{"live", addresses.resources}, {"test", addresses.resources}})},
    });
}

/// The version time of every asset, by its path.
Value assetTimes(Call& call) {
    // Starts from the times recorded in the pack. Its update time sits among the paths as if it
    // were an asset, so it is taken out before anything loops over the map.
    Value times = platform::KeyValueStore(files::join(call.assetsFolder(), "md5.json")).data();
    times.erase(kUpdateTime);
    // A published release overrides the pack's time for the same path, and a path that the pack
    // lacks is added.
    for (const auto& [path, release] : published(call).entries()) times.set(path, release["time"]);
    return times;
}

// Gives 0 when there are no assets, which lets publish add 1 to the result without a special case.
int latestOf(const Value& times) {
    int latest = 0;
    for (const Value& time : times.items()) latest = std::max(latest, time.asInt());
    return latest;
}

// None when the path was never published or was published without text; updateEntry then falls
// back to the pack's file. It also serves as the resource handler, so the size and hash in the
// version reply are taken from the same text that is handed out here.
std::optional<std::string> publishedText(Call& call, const std::string& path) {
    const Value& text = published(call)[path]["text"];
    return text.isTrue() ? std::optional(text.asText()) : std::nullopt;
}

Value updateEntry(Call& call, const std::string& path, const Value& time) {
    std::optional<std::string> content = publishedText(call, path);
    // A file that can't be read is described as empty content, so that one bad path doesn't fail
    // the whole version check.
    if (!content) content = files::read(files::join(call.assetsFolder(), path)).value_or("");
    // For "a/b.png" the name is "b.png". A path without a slash is kept whole, since npos + 1
    // wraps round to 0.
    return Value::map({{"name", path.substr(path.rfind('/') + 1)},
                       {"path", path},
                       {"path2", path},
                       {"type", ""},
                       {"time", time},
                       {"size", content->size()},
                       {"md5", platform::md5Hex(*content)}});
}

Value getVersion(Call& call) {
    const int clientUpdateTime = call.arg(3).asInt();
    const Value times = assetTimes(call);
    Value changed = Value::list();
    for (const auto& [path, time] : times.asMap()) {
        // The comparison is strict, so a client that is up to date gets nothing. With assets at
        // 90, 100 and 120, a client at 100 is sent the last one only.
        if (time.asInt() > clientUpdateTime) changed.push(updateEntry(call, path, time));
    }
    const Addresses& addresses = call.addresses();
    // The latest time is taken over all assets, not just the changed ones, so it is right even
    // when the list of changes is empty.
    return Value::map({{"update", settings(call)["outdated"].asInt()},
                       {"updateUrl", addresses.gateway},
                       {"upadteTime", latestOf(times)},
                       {"cppServer", Value::map({{"host", addresses.socketHost}, {"port", addresses.socketPort}})},
                       {"noticeTime", kNoticeTime},
                       {"upadteData", changed}});
}

Value notices(Call&) {
    const auto notice = [](const char* title, const char* content, int daysOld) {
        // A notice 3 days old is dated 3 * 86400 = 259200 seconds before the newest.
        return Value::map({{"Title", title}, {"Content", content}, {"Time", kNoticeTime - daysOld * kDay}});
    };
    return Value::list({
        notice("Welcome to Velmor",
               "Gather your heroes, choose your camp and set out.<br/><br/>"
               "<font color=\"#F5C24E\">Your first steps</font><br/>"
               "Fight through the campaign to win cards and gold. Feed spare cards to your best heroes, and give them "
               "equipment from the smithy.<br/><br/>"
               "<font color=\"#F5C24E\">Every day</font><br/>"
               "Sign in to collect a gift, finish your quests and send stamina to your friends.",
               0),
        notice("The tower has opened", "Eight floors of trials await. Each floor pays better than the last.", 3),
        notice("About this server", "This is a practice server. Payments are only pretended: no money is taken.", 7),
    });
}

// Turns the account named in the control line into its id, which is what the lists of testers and
// maintainers hold.
int namedAccount(Call& call) {
    return accountIdOf(call, call.arg(0).asText());
}

void publish(Call& call) {
    // The new time must be above every time a client may already have, or getVersion would pass
    // the asset over. With the latest asset at 500 and the clock at 400 it becomes 501, and two
    // releases within one second still differ.
    const int time = std::max(platform::toInt(call.now()), latestOf(assetTimes(call)) + 1);
    // Replaces any earlier release of the path as a whole, so publishing again without text brings
    // back the pack's own file under a newer time.
    published(call).set(call.arg(0).asText(), Value::map({{"time", time}, {"text", wordsFrom(call, 1)}}));
}

}  // namespace

void addConfigService(Services& services) {
    services.method(Protocol_AMF::getInitInfo, getInfo);
    services.method(Protocol_AMF::getVersion, getVersion);
    services.method(Protocol_AMF::notice, notices);
    services.resource(publishedText);

    services.control("maintenance", [](Call& call) { settings(call).set("maintenance", wordsFrom(call, 0)); });
    services.control("tester", [](Call& call) { settings(call).edit("testers").push(namedAccount(call)); });
    services.control("maintainer", [](Call& call) { settings(call).edit("maintainers").push(namedAccount(call)); });
    services.control("outdated", [](Call& call) { settings(call).set("outdated", 1); });
    services.control("publish", publish);
}

}  // namespace devserver
