#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

/// Finds files, digests them and joins paths.
struct FileUtil {
    /// Reports each file whose path ends with `endStr`, those of sub-folders first. An error, also the callback's,
    /// is printed and ends only the search of the folder it happened in.
    static void DirSearch(const std::string& dirPath, std::string_view endStr,
                          const std::function<void(const std::string&)>& fileCallback);

    /// The first 8 bytes of the MD5 digest, lowest first.
    static std::int64_t ComputeFileHash(const std::string& filePath);
    static std::int64_t ComputeBytesHash(std::string_view data);

    static std::string PathCombine(const std::vector<std::string>& paths);
    static std::string PathCombineFullPath(const std::vector<std::string>& paths);
};

}  // namespace lantern
