/*
 * Searches folders recursively, turns contents into 64-bit hashes and joins path parts; the file
 * hash and the full path build on their simpler counterparts.
 */
#include "game/foundation/utility/file_util.h"

#include <filesystem>
#include <set>

#include "engine/core/crypto.h"
#include "engine/core/error.h"
#include "platform/files.h"

namespace lantern {

namespace fs = std::filesystem;

void FileUtil::DirSearch(const std::string& dirPath, std::string_view endStr,
                         const std::function<void(const std::string&)>& fileCallback) try {
    // Directory iteration has no set order; the set sorts the entries by path, so the callbacks
    // come in a repeatable order.
    const std::set<fs::directory_entry> entries(fs::directory_iterator(dirPath), {});
    for (const auto& entry : entries) {
        if (entry.is_directory()) DirSearch(entry.path(), endStr, fileCallback);
    }
    for (const auto& entry : entries) {
        if (!entry.is_directory() && entry.path().string().ends_with(endStr)) fileCallback(entry.path());
    }
} catch (const std::exception& error) {
    fmt::print("{}\n", error.what());
}

std::int64_t FileUtil::ComputeFileHash(const std::string& filePath) {
    return ComputeBytesHash(ReadFile(filePath));
}

std::int64_t FileUtil::ComputeBytesHash(std::string_view data) {
    const std::string digest = Md5(data);
    std::uint64_t hash = 0;
    // Starts with byte 7 so that byte 0 ends up lowest: digest bytes 01 02 followed by six zeros
    // give 0x0201. The unsigned cast keeps bytes from 0x80 up from sign-extending over the others.
    for (int byte = 7; byte >= 0; --byte) hash = hash << 8 | static_cast<unsigned char>(digest[byte]);
    return static_cast<std::int64_t>(hash);
}

std::string FileUtil::PathCombine(const std::vector<std::string>& paths) {
    if (paths.empty()) throw Error("parameter must be > 0");
    fs::path joined;
    // An absolute part replaces what was joined before it: "a" and "b" give "a/b", but "a" and
    // "/b" give "/b".
    for (const std::string& path : paths) joined /= path;
    return joined;
}

std::string FileUtil::PathCombineFullPath(const std::vector<std::string>& paths) {
    // Normalizing works on the text alone, so "a/../b" loses its dots without the path having to
    // exist.
    return fs::absolute(PathCombine(paths)).lexically_normal();
}

}  // namespace lantern
