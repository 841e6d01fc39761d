#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/resource/LoadEvent.h"
#include "velmor/command/VelmorCommand.h"
#include "velmor/command/login/UpdateEntry.h"

namespace velmor {

namespace model {
class UserObj;
}

/// The asset update, between the account login and the server list: it asks which files have changed, downloads and
/// checks them one at a time, loads the common assets and hands the tables out. Each file is recorded as soon as it is
/// written, so an update that is cut short goes on where it stopped. It runs once in a run of the app.
class MLoadAssetsCommand : public VelmorCommand {
public:
    void execute();

private:
    void chooseFolderAndManifest();
    /// Sets one of the manifest's own times. They only save work at the next start, so a failed write stops nothing.
    void noteTime(std::string_view key, const std::string& time) const;
    void askVersion();
    void onVersion(const Value& reply);
    void noteNoticeTime(const Value& noticeTime);
    void confirmDownload();

    void downloadNext();
    void onDownloaded(const std::string& bytes);
    bool store(const UpdateEntry& entry, const std::string& bytes);
    /// Stops the update for an entry that cannot be stored; the report says why.
    void refuse(const UpdateEntry& entry, const std::string& why);
    void reportProgress(const UpdateEntry& entry);
    bool hasFetched(std::string_view namePart) const;

    void finishUpdate();
    void loadCommonAssets();
    void readTables();
    void askServerList();
    /// The channel may sign the account out at any time; the next login then starts the update anew.
    bool isAbandoned() const;

    static constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

    Ref<model::UserObj> account_;
    std::string updateDirectory_;
    std::optional<AssetManifest> manifest_;
    int updateTime_ = 0;
    std::vector<UpdateEntry> entries_;
    std::size_t filesDone_ = 0;
    LoadProgress progress_{kUnknown, kUnknown};
};

}  // namespace velmor
