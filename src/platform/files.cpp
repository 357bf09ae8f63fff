/*
 * Reads and replaces whole files, and owns descriptors and temporary folders so that they go with
 * their scope. Failed system calls mostly pass through `Require`, which turns them into an
 * `Error`.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "engine/core/error.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

// Reads `errno`, so it must directly follow the call that it checks.
void Require(bool succeeded, const std::string& path, std::string_view verb) {
    if (!succeeded) throw Error("{} cannot be {}: {}", path, verb, std::strerror(errno));
}

}  // namespace

std::string ReadFile(const std::string& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    Require(file.IsOpen(), path, "read");
    std::string bytes;
    for (std::array<char, 16384> buffer;;) {
        const ssize_t count = read(file.Number(), buffer.data(), buffer.size());
        Require(count >= 0, path, "read");
        if (count == 0) return bytes;
        bytes.append(buffer.data(), count);
    }
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".new";
    // One that a crash left behind would keep its own permissions.
    unlink(temporary.c_str());
    const FileDescriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    Require(file.IsOpen(), path, "written");
    while (!bytes.empty()) {
        // One call may take only part: of 10 bytes it may write 4, and the loop goes on with the
        // other 6.
        const ssize_t count = write(file.Number(), bytes.data(), bytes.size());
        Require(count > 0, path, "written");
        bytes.remove_prefix(count);
    }
    // The bytes reach the disk before the rename, so the final name never stands for unfinished
    // contents.
    Require(fsync(file.Number()) == 0 && rename(temporary.c_str(), path.c_str()) == 0, path, "written");
    // Syncing the folder makes the rename itself last. `absolute` gives a bare file name a parent
    // to open.
    const FileDescriptor folder(open(fs::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) fsync(folder.Number());
}

std::string SiblingProgram(std::string_view name) {
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

FileDescriptor::~FileDescriptor() {
    if (IsOpen()) close(number_);
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "lantern-XXXXXX") {
    // `mkdtemp` replaces the six X in place, so `path_` then holds the real name.
    Require(mkdtemp(path_.data()) != nullptr, path_, "made");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ignored);
}

}  // namespace lantern
