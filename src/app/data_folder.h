#pragma once

#include <string>

#include "platform/files.h"

namespace lantern {

/// The folder with one player's preferences and local accounts, kept for this game alone while this lives.
class DataFolder {
public:
    /// Makes it, for its owner only, if need be. Throws when another game is using it.
    explicit DataFolder(const std::string& path);

    /// Under the user's XDG data folder.
    static std::string DefaultPath();

    const std::string& Path() const { return path_; }
    std::string PreferencesFile() const { return path_ + "/preferences.json"; }
    std::string ServerFolder() const { return path_ + "/server"; }
    /// The window's size, when the player chose one.
    std::string WindowFile() const { return path_ + "/window.json"; }

private:
    std::string path_;
    FileDescriptor lock_;
};

}  // namespace lantern
