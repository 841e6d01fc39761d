/*
 * Brings the assets up to date after the account login, as a chain of callbacks: choose a folder
 * and manifest, ask for the version, download the changed files, load the common art, read the
 * tables and ask for the server list. `filesDone_` walks through `entries_`, and the chosen
 * manifest decides what is requested. The steps check whether the same account is still signed in
 * before they go on. A refused file, a failed load or an unreadable table ends the chain with an
 * exit alert.
 */
#include "velmor/command/login/MLoadAssetsCommand.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/IGameManager.h"
#include "core/Manager.h"
#include "core/resource/FileDirectory.h"
#include "core/resource/FileUtil.h"
#include "core/resource/FlashError.h"
#include "core/resource/GetResourcePath.h"
#include "core/resource/ILibrary.h"
#include "core/resource/LoaderUtils.h"
#include "core/text/Langage.h"
#include "core/utils/SystemUtil.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Md5.h"
#include "velmor/Config.h"
#include "velmor/command/enter/RouteFiles.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/CommandEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/user/User.h"

namespace velmor {
namespace {

constexpr int kTextNoConnection = 2018;
constexpr int kTextConfirmDownload = 3457;
constexpr int kTextRestartForFont = 3466;
constexpr int kTextAppOutdated = 3556;
constexpr int kTextBadFile = 3666;

// 200 * 1024 = 204800 bytes. A total of exactly that much is fetched without asking; one byte more
// brings up the question.
constexpr double kBytesFetchedUnasked = 200 * 1024;
constexpr double kPauseBeforeTables = 500;

// Each name serves twice: "gift" is read from "gift.dat" and stored under the key "gift".
constexpr const char* kTables[] = {"name",       "config",       "coef",  "rankhonour",    "tower",     "rankroom",
                                   "equipment",  "equipmentexp", "exp",   "equipmentrate", "effect",    "gift",
                                   "money",      "race",         "skill", "item",          "buffskill", "buff",
                                   "card",       "barrier",      "shop",  "quest",         "guide",     "activity",
                                   "bossreward", "luckyhammer",  "vip",   "time",          "boss"};

model::StaticObj& flags() {
    return *Notifier::proxy<model::StaticData>().staticObj();
}

/// The version name without its first two dots.
std::string versionDigits() {
    std::string digits = Config::VERSION;
    for (int removed = 0; removed < 2 && digits.find('.') != digits.npos; ++removed) digits.erase(digits.find('.'), 1);
    return digits;
}

RouteFiles commonAssets() {
    return RouteFiles()
        .plainAtlas(Config::UI_PATH, "guide")
        .plainFile(Config::INTERFACE_SOUND_PATH, "hallMusic.mp3")
        .plainFile(Config::INTERFACE_SOUND_PATH, "victory.mp3")
        .plainFile(Config::INTERFACE_SOUND_PATH, "sell.mp3")
        .atlas(Config::ITEM_URL, "goods")
        .atlas(Config::CARD_HEAD_PATH, "head")
        .atlas(Config::BUFF_ICON_PATH, "buff_icon")
        .atlas(Config::EQUIP_URL, "equipment");
}

/// What the update keeps in its folder for itself, which no entry may replace.
constexpr std::string_view kOwnFiles[] = {"md5.json", "log.json", AssetManifest::kUpdateTime,
                                          AssetManifest::kNoticeTime};

/// Whether a downloaded file may stand at `localPath` in `folder`: inside it, none of the update's own files, no folder
/// that holds files, and below nothing that the shipped pack has as a file. A file that an earlier update left where
/// the shipped pack has a folder is removed, so that the files below it can be stored, and so is a folder where the
/// shipped pack has a file. Throws when that cannot be done.
bool makeRoomFor(const std::string& folder, std::string_view localPath) {
    // The path is tested for leaving the folder before anything is joined or removed. The later
    // checks use the normalized form, so that another spelling of an own file's name is still
    // recognized.
    if (!files::staysInside(localPath)) return false;
    const std::string path = files::normalized(localPath);
    if (std::ranges::find(kOwnFiles, path) != std::end(kOwnFiles)) return false;
    const std::string shipped = files::join(FileDirectory::ASSETS, path);
    if (files::isFolder(shipped)) return false;
    // Visits each parent from the top: for "ui/icons/a.png" first "ui", then "ui/icons".
    for (std::size_t slash = path.find('/'); slash != path.npos; slash = path.find('/', slash + 1)) {
        const std::string above = path.substr(0, slash);
        if (files::exists(files::join(FileDirectory::ASSETS, above))) return false;
        if (!files::exists(files::join(folder, above))) continue;
        // A stored file in the way is removed only where the shipped pack has a folder of that
        // name; otherwise the entry is refused and the file stays.
        if (!files::isFolder(files::join(FileDirectory::ASSETS, above))) return false;
        files::removeAll(files::join(folder, above));
    }
    if (const std::string target = files::join(folder, path); files::isFolder(target)) {
        // A folder gives way only to a path that the shipped pack has as a file, since `removeAll`
        // takes everything below it too.
        if (!files::exists(shipped)) return false;
        files::removeAll(target);
    }
    return true;
}

/// A byte count: a finite number of at least 0, small enough to count bytes exactly.
bool isSize(double bytes) {
    constexpr double kLargestExact = 9007199254740992.0;  // 2^53
    // NaN fails the first comparison and infinity the second, so neither needs a test of its own.
    return bytes >= 0 && bytes <= kLargestExact;
}

WebRequest serverListRequest() {
    return {.protocol = Protocol_AMF::getServerList, .data = {Config::TOKEN, Config::LANDING}};
}

}  // namespace

void MLoadAssetsCommand::execute() {
    // `readTables` sets this flag, so a later login in the same run goes straight to the server
    // list.
    if (flags().isLoadAssets) {
        WebRequest request = serverListRequest();
        request.isLoading = true;
        return send(WEB_REQUEST, request);
    }
    // Kept to be compared in `isAbandoned`, so it must be set before the first request goes out.
    account_ = proxy<model::User>().userObj();
    Manager::gameManager().removeAllUI();
    send(MAIN_LOADING_SHOW_VIEW);
    // Has to precede the version request, which sends the `updateTime_` found here.
    chooseFolderAndManifest();
    askVersion();
}

void MLoadAssetsCommand::chooseFolderAndManifest() {
    const std::string shippedManifest = AssetManifest::pathIn(FileDirectory::ASSETS);
    const std::string storedManifest = AssetManifest::pathIn(FileDirectory::STORAGE_ASSETS);
    const bool hasShippedManifest = files::exists(shippedManifest);
    // On this branch `manifest_` stays empty and `updateTime_` stays 0, so the version request
    // names no earlier update.
    if (!hasShippedManifest && Device::current().isDesktopRun()) {
        // A developer's checkout: everything is fetched, straight into the shipped folder.
        updateDirectory_ = FileDirectory::ASSETS;
        FileUtil::tryWriting([] { files::removeAll(FileDirectory::STORAGE_ASSETS); });
        return GetResourcePath::readManifests();
    }

    updateDirectory_ = FileDirectory::STORAGE_ASSETS;
    // The stored manifest starts as a copy of the shipped one and is never overwritten here. This
    // must happen before the manifests are read.
    FileUtil::tryWriting([&] {
        if (!files::exists(FileDirectory::errorLog())) FileUtil::writeString(FileDirectory::errorLog(), "");
        if (hasShippedManifest && !files::exists(storedManifest)) FileUtil::copyTo(shippedManifest, storedManifest);
    });
    GetResourcePath::readManifests();

    // With a shipped time of 200 and a stored time of 150, the shipped manifest is the base for
    // the comparison. With equal times the stored one is, as it also lists the files downloaded
    // since.
    const bool wasAppUpgraded = GetResourcePath::localMd5.updateTime() > GetResourcePath::storageMd5.updateTime();
    manifest_ = wasAppUpgraded ? GetResourcePath::localMd5 : GetResourcePath::storageMd5;
    updateTime_ = manifest_->updateTime();
    // Brings the stored time level with the shipped one, so that the next start does not take the
    // same app for an upgrade again.
    if (wasAppUpgraded) noteTime(AssetManifest::kUpdateTime, std::to_string(updateTime_));
}

void MLoadAssetsCommand::noteTime(std::string_view key, const std::string& time) const {
    // Needs `updateDirectory_`, so it may be called only once the folder has been chosen.
    FileUtil::tryWriting([&] { AssetManifest::record(updateDirectory_, key, time); });
}

void MLoadAssetsCommand::askVersion() {
    if (isAbandoned()) return;
    const std::string designSize = fmt::format("{}x{}", Config::SWF_W, Config::SWF_H);
    send(WEB_REQUEST, {.protocol = Protocol_AMF::getVersion,
                       .data = {Config::PLATFORM, Config::DEVICE, designSize, updateTime_, versionDigits()},
                       .callback = onReply(retained(&MLoadAssetsCommand::onVersion)),
                       .onRetry = retained(&MLoadAssetsCommand::askVersion)});
}

void MLoadAssetsCommand::onVersion(const Value& reply) {
    if (isAbandoned()) return;
    // An outdated app stops here, before any state is changed or any file is chosen.
    if (reply["update"].asInt() != 0) {
        return showAlert(
            {.kind = AlertEvent::UPDATEGAME, .text = tr(kTextAppOutdated), .address = reply["updateUrl"].asText()});
    }
    // Changes only the copy in memory. The time reaches the disk in `finishUpdate`, so an update
    // that is cut short asks again with the old time.
    updateTime_ = reply["upadteTime"].asInt();
    Config::SOCKET_URL = reply["cppServer"]["host"].asText();
    Config::PORT = reply["cppServer"]["port"].asInt();
    noteNoticeTime(reply["noticeTime"]);
    entries_ = selectUpdates(reply["upadteData"], manifest_, Config::LANGUAGE);
    confirmDownload();
}

void MLoadAssetsCommand::noteNoticeTime(const Value& noticeTime) {
    // Without a manifest every notice counts as new. Otherwise it is new when the manifest does
    // not list this time, and the same result decides whether the notice is shown.
    const bool isNew = !manifest_ || !manifest_->lists(AssetManifest::kNoticeTime, noticeTime);
    if (isNew) noteTime(AssetManifest::kNoticeTime, noticeTime.asText());
    flags().isShowNotice = isNew;
}

void MLoadAssetsCommand::confirmDownload() {
    // Checks all entries before adding up: a single NaN would make the sum NaN, and the comparison
    // with the limit would then be false.
    const auto unsized = std::ranges::find_if(entries_, [](const UpdateEntry& entry) { return !isSize(entry.size); });
    if (unsized != entries_.end()) return refuse(*unsized, "size=" + unsized->sizeText);
    double bytes = 0;
    for (const UpdateEntry& entry : entries_) bytes += entry.size;
    // An empty list adds up to 0 and passes through `downloadNext` straight to `finishUpdate`.
    if (bytes <= kBytesFetchedUnasked) return downloadNext();
    showAlert({.kind = AlertEvent::WHETHER,
               .text = tr(kTextConfirmDownload, SystemUtil::getFileSize(bytes)),
               .onYes = retained(&MLoadAssetsCommand::downloadNext),
               .onNo = detached([] { send(EXIT_GAME); }),
               .isShowClose = false});
}

void MLoadAssetsCommand::downloadNext() {
    if (isAbandoned()) return;
    // `filesDone_` is both the count of stored files and the index of the next entry, so reaching
    // the size means that nothing is left.
    if (filesDone_ == entries_.size()) return finishUpdate();

    const Ref<Loader> loader = LoaderUtils::getLoaderByte(Config::RES_URL + entries_[filesDone_].path);
    listen(*loader, LoadEvent::LOAD_PROCESS, [this](const LoadProgress& progress) {
        // Kept in a member because `onDownloaded` reports once more, with the last byte counts and
        // the raised file count.
        progress_ = progress;
        reportProgress(entries_[filesDone_]);
    });
    listen(*loader, LoadEvent::LOAD_ERROR, [] { showAlert({AlertEvent::EXIT, tr(kTextNoConnection)}); });
    // This listener keeps the command alive for as long as the download runs.
    listen(*loader, LoadEvent::LOAD_COMPLETE,
           [this, self = shared_from_this(), &bytes = loader->data()] { onDownloaded(bytes); });
}

void MLoadAssetsCommand::onDownloaded(const std::string& bytes) {
    const UpdateEntry& entry = entries_[filesDone_];
    const std::string digest = md5Hex(bytes);
    // The file is stored only when its digest matches. If the reported digest equals the listed
    // one, it was the storing that failed.
    if (digest != entry.md5 || !store(entry, bytes)) return refuse(entry, "md5=" + digest);
    // Must be raised before `downloadNext`, which would otherwise fetch the same entry again.
    // `entry` stays valid, as the list itself does not change.
    ++filesDone_;
    reportProgress(entry);
    downloadNext();
}

bool MLoadAssetsCommand::store(const UpdateEntry& entry, const std::string& bytes) {
    // Turns true only after the last step, so an early return or a failed write both count as not
    // stored.
    bool stored = false;
    FileUtil::tryWriting([&] {
        if (!makeRoomFor(updateDirectory_, entry.localPath)) return;
        FileUtil::writeByte(files::join(updateDirectory_, entry.localPath), bytes);
        // Recorded after the file is written. In the other order, an interruption could leave the
        // manifest listing a file that is not there.
        AssetManifest::record(updateDirectory_, entry.localPath, entry.time);
        stored = true;
    });
    return stored;
}

void MLoadAssetsCommand::refuse(const UpdateEntry& entry, const std::string& why) {
    // The raised error carries the reason; the player's alert names just the file.
    raiseFlashError(tr(kTextBadFile, entry.name + "    " + why));
    showAlert({AlertEvent::EXIT, tr(kTextBadFile, entry.name)});
}

void MLoadAssetsCommand::reportProgress(const UpdateEntry& entry) {
    send(MAIN_LOADING_PROESS_VIEW, {.filesDone = static_cast<int>(filesDone_),
                                    .filesTotal = static_cast<int>(entries_.size()),
                                    .bytesLoaded = progress_.loadedBytes,
                                    .bytesTotal = progress_.totalBytes,
                                    .path = entry.localPath});
}

bool MLoadAssetsCommand::hasFetched(std::string_view namePart) const {
    // Matches any part of the name, so "font" also finds an entry that merely contains it. Entries
    // count whether or not they are stored yet; the callers ask after the downloads are finished.
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const UpdateEntry& entry) { return entry.name.find(namePart) != entry.name.npos; });
}

void MLoadAssetsCommand::finishUpdate() {
    // A time of 0 is not recorded, so the manifest keeps the time it has.
    if (updateTime_ != 0) noteTime(AssetManifest::kUpdateTime, std::to_string(updateTime_));
    // Fonts are loaded only at start-up.
    if (hasFetched("font")) return showAlert({AlertEvent::EXIT, tr(kTextRestartForFont)});
    // Read again before the common art, not only before the tables: after an app upgrade the stored manifest of
    // the start still holds the times of the older downloads, and art fetched in this run would lose to the shipped
    // copy until the next start while the tables read a moment later are the new ones.
    GetResourcePath::readManifests();
    loadCommonAssets();
}

void MLoadAssetsCommand::loadCommonAssets() {
    ILibrary& library = Manager::uiLibrary();
    library.enqueue(commonAssets().paths());
    library.loadQueue(retained([this](double progress) {
        if (progress == 1) after(kPauseBeforeTables, [this, self = shared_from_this()] { readTables(); });
    }));
}

void MLoadAssetsCommand::readTables() {
    if (isAbandoned()) return;
    std::vector<std::string> names(std::begin(kTables), std::end(kTables));
    // The start-up has already installed a language table, so it is read again only if this update
    // brought one.
    if (hasFetched("language")) names.push_back("language");

    ConfigTables tables;
    for (const std::string& name : names) {
        const std::string file = name + ".dat";
        std::optional<std::string> text =
            FileUtil::readText(GetResourcePath::getFile(files::join(Config::CONFIG_PATH, file)));
        // The tables are handed out together or not at all: one that cannot be read ends the
        // update with nothing sent and `isLoadAssets` still false.
        if (!text) return showAlert({AlertEvent::EXIT, tr(kTextBadFile, file)});
        tables.config[name] = std::move(*text);
    }
    flags().isLoadAssets = true;
    send(INIT_CONFIG, tables);
    askServerList();
    SystemUtil::doClearance();
}

void MLoadAssetsCommand::askServerList() {
    if (isAbandoned()) return;
    WebRequest request = serverListRequest();
    // Only this path sets a retry; the shortcut in `execute` sends the same request with the
    // loading sign instead.
    request.onRetry = retained(&MLoadAssetsCommand::askServerList);
    send(WEB_REQUEST, request);
}

bool MLoadAssetsCommand::isAbandoned() const {
    // Compares which record is held, not what it contains, so a new record counts as another
    // login.
    return proxy<model::User>().userObj() != account_;
}

}  // namespace velmor
