#pragma once

#include <string>
#include <string_view>
#include <utility>

// These throw with the path and the system's reason.

namespace lantern {

std::string ReadFile(const std::string& path);

/// Replaces the file in one step, so that a crash leaves the old bytes or the new. Only its owner can read it.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

/// The path of another of the project's programs, which lie in one folder.
std::string SiblingProgram(std::string_view name);

/// Closes an open file when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int number = -1) : number_(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~FileDescriptor();

    int Number() const { return number_; }
    bool IsOpen() const { return number_ >= 0; }

private:
    int number_;
};

/// A new private folder that is removed, with all it holds, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace lantern
