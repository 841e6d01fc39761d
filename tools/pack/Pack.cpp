/*
 * Brings the assets up to date by comparing digests with those of the last finished run. If the
 * inputs are unchanged and no file is gone, it stops before interpreting the sources. Otherwise it
 * works out every output, removes files that are no longer wanted and writes only those that
 * differ. The ledger is written before and after that work, and this order lets an interrupted run
 * be taken up again.
 */
#include "Pack.h"

#include <algorithm>

#include "ContactSheet.h"
#include "Content.h"
#include "Digest.h"
#include "Files.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

/// What the last finished run read and wrote. It is kept beside the assets folder.
struct Ledger {
    std::string sources;
    /// Digests by path.
    std::map<std::string, std::string> files;

    // The first line is the digest of the sources, and the others are "DIGEST PATH". A line that
    // does not split into exactly two parts is skipped, and an empty text gives an empty ledger.
    static Ledger parse(const std::string& text) {
        Ledger ledger;
        for (const std::string& line : split(text, '\n')) {
            const std::vector<std::string> parts = split(line, ' ');
            if (parts.size() == 2) ledger.files[parts[1]] = parts[0];
        }
        ledger.sources = text.substr(0, text.find('\n'));
        return ledger;
    }

    std::string text() const {
        std::string text = sources + "\n";
        for (const auto& [path, digest] : files) text += digest + " " + path + "\n";
        return text;
    }
};

/// Covers the tool too: a new build of it may read the same sources differently.
std::string digestOfInputs(const std::vector<SourceFile>& sources) {
    std::error_code unknown;
    std::string all = std::to_string(fs::last_write_time("/proc/self/exe", unknown).time_since_epoch().count());
    // The zero bytes mark where a path or text ends, so moving characters from one to the next
    // changes the digest.
    for (const SourceFile& source : sources) all += source.path + '\0' + source.text + '\0';
    return digest(all);
}

}  // namespace

size_t build(const Folders& folders) {
    const fs::path ledgerFile = folders.assets.string() + ".ledger";
    const fs::path columnsFile = folders.assets.parent_path() / "columns.json";
    const std::vector<SourceFile> sources = readSources(folders.content);
    Ledger before = Ledger::parse(readFile(ledgerFile).value_or(""));
    // Files missing from the assets folder are also forgotten here, so they stay among the outputs
    // and are written again.
    const size_t lost =
        std::erase_if(before.files, [&](const auto& file) { return !fs::exists(folders.assets / file.first); });
    Ledger after{digestOfInputs(sources), {}};
    if (after.sources == before.sources && lost == 0 && fs::exists(columnsFile)) return 0;

    const Content content(sources);
    Outputs outputs = content.outputs();
    for (const auto& [path, output] : outputs) after.files[path] = output.digest;
    Ledger kept;
    for (const auto& [path, digest] : before.files) {
        if (!outputs.contains(path)) {
            fs::remove(folders.assets / path);
        } else if (outputs[path].digest == digest) {
            // What remains in `outputs` is both the work to do and the count returned.
            outputs.erase(path);
            kept.files[path] = digest;
        }
    }
    // Should this run fail half way, the next one trusts only the files that it never meant to touch.
    for (const auto& [path, output] : outputs) kept.files[path] = "unfinished";
    // The sources line is still empty at this point, which keeps the next run from returning early
    // if this one breaks off.
    writeFile(ledgerFile, kept.text());
    Workshop(folders.cache, content.typefaces()).write(outputs, folders.assets);
    writeFile(columnsFile, content.tables().columnsJson());
    // This comes last because it declares everything above finished.
    writeFile(ledgerFile, after.text());
    return outputs.size();
}

void writeSheet(const Folders& folders, const std::string& name, const fs::path& file) {
    // The pictures are handled as pointers, so the content stays alive until the sheet is written.
    const Content content(readSources(folders.content));
    const std::vector<const Picture*> pictures = content.picturesOf(name);
    if (pictures.empty()) throw std::runtime_error("no atlas, picture folder or .art file is called '" + name + "'");
    const std::vector<Image> images = Workshop(folders.cache, content.typefaces()).paint(pictures);
    writeFile(file, contactSheet(pictures, images, content.typefaces()).png());
}

}  // namespace pack
