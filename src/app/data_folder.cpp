/*
 * Claims a folder for one running game: it makes the path absolute, creates the folder if need be,
 * then holds a lock on a file inside it for as long as the object lives. A failure at any of these
 * steps throws, so a constructed object means that the lock is held.
 */
#include "app/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cstring>
#include <filesystem>

#include "engine/core/error.h"

namespace lantern {

namespace fs = std::filesystem;

DataFolder::DataFolder(const std::string& path) : path_(fs::absolute(path)) {
    std::error_code failure;
    // True only when a folder was made here, so one that already existed keeps its permissions.
    // Either call leaves its error in `failure`, which the next line checks.
    if (fs::create_directories(path_, failure)) fs::permissions(path_, fs::perms::owner_all, failure);
    if (failure) throw Error("the data folder {} cannot be made: {}", path_, failure.message());

    // The system lets go of the lock however the game ends, so a crash leaves nothing to clean up.
    lock_ = FileDescriptor(open((path_ + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!lock_.IsOpen()) throw Error("the data folder {} cannot be used: {}", path_, std::strerror(errno));
    // LOCK_NB makes a second game fail at once instead of waiting for the first to end.
    if (flock(lock_.Number(), LOCK_EX | LOCK_NB) != 0)
        throw Error("the game is already running on {}; close it, or choose another folder with --data-dir", path_);
}

std::string DataFolder::DefaultPath() {
    // A relative XDG_DATA_HOME is passed over, as the XDG standard asks, and HOME is tried next.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "lantern-march";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/lantern-march";
    throw Error("there is no home folder to keep the game's data in; name one with --data-dir");
}

}  // namespace lantern
