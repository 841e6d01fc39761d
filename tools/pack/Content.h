#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Art.h"
#include "Sounds.h"
#include "Tables.h"
#include "Texts.h"
#include "Typefaces.h"
#include "Workshop.h"

namespace pack {

/// Every file under the folder, in the order of their paths.
std::vector<SourceFile> readSources(const std::filesystem::path& folder);

/// The sources, read and checked.
class Content {
public:
    explicit Content(const std::vector<SourceFile>& sources);

    const Typefaces& typefaces() const { return typefaces_; }
    const Tables& tables() const { return tables_; }
    /// Every file of the assets folder. The outputs refer to this object.
    Outputs outputs() const;
    /// The pictures of the atlas or folder with that name, or else those of the source file whose path ends with it.
    std::vector<const Picture*> picturesOf(const std::string& name) const;

private:
    void addFonts(Outputs& outputs) const;

    Typefaces typefaces_;
    Texts texts_;
    Tables tables_;
    Art art_;
    std::map<std::string, Sound> sounds_;
    std::string styleSheet_;
};

}  // namespace pack
