#include "engine/assets/content.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace lantern {
namespace {

namespace fs = std::filesystem;
/// Every packed document by its path; none for one that was taken, until it is asked for again.
using Documents = std::map<std::string, std::optional<Document>, std::less<>>;

constexpr std::string_view kDocumentsFile = "documents.bin";
constexpr std::string_view kScenesFile = "scenes.bin";

std::string root;
std::optional<Documents> documents;
/// What the documents last read were packed as; the packed scenes were flattened from the documents of one stamp.
std::string documentsStamp;

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    if (!file || !fs::is_regular_file(path, ignored)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> FilesBelow(const fs::path& folder, const fs::path& base) {
    std::vector<std::string> paths;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(base).string());
    }
    std::ranges::sort(paths);
    return paths;
}

/// Parts of a path can come from the server, so one that leads out of the folder names nothing.
fs::path Locate(std::string_view path) {
    const fs::path relative = fs::path(path).lexically_normal();
    const bool escapes = relative.is_absolute() || (!relative.empty() && *relative.begin() == "..");
    return escapes || path.find('\0') != std::string_view::npos ? fs::path() : Content::Root() / relative;
}

// Packed documents are read only by the build that wrote them, so numbers are stored as they lie in memory.

void Pack(std::string& out, std::size_t number) {
    const auto narrow = static_cast<std::uint32_t>(number);
    out.append(reinterpret_cast<const char*>(&narrow), sizeof narrow);
}

void Pack(std::string& out, const std::string& text) {
    Pack(out, text.size());
    out += text;
}

/// A document's values all come from its file. A flattened scene's come from many, so given `files`, each node names
/// its own by its place in that list.
void Pack(std::string& out, const Document& document, std::map<const std::string*, std::size_t>* files = nullptr) {
    Pack(out, static_cast<std::size_t>(document.kind));
    Pack(out, static_cast<std::size_t>(document.line));
    if (files) Pack(out, files->try_emplace(document.file, files->size()).first->second);
    Pack(out, document.key);
    Pack(out, document.text);
    Pack(out, document.children.size());
    for (const Document& child : document.children) Pack(out, child, files);
}

void Write(std::string_view name, const std::string& bytes) {
    const fs::path target = fs::path(Content::Root()) / name;
    if (!(std::ofstream(target, std::ios::binary) << bytes << std::flush))
        throw Error("{} cannot be written", target.string());
}

class Unpacker {
public:
    explicit Unpacker(std::string_view bytes, std::string_view name = kDocumentsFile) : rest_(bytes), name_(name) {}

    bool AtEnd() const { return rest_.empty(); }
    std::string Text() { return std::string(Take(Number())); }

    /// A node of a document from `file`, or of a flattened scene whose nodes name theirs among `files`.
    Document Node(const std::string* file, const std::vector<const std::string*>* files = nullptr) {
        Document document{
            .kind = static_cast<Document::Kind>(Number()), .line = static_cast<int>(Number()), .file = file};
        if (files) {
            const std::uint32_t place = Number();
            if (place >= files->size()) Damaged();
            document.file = (*files)[place];
        }
        document.key = Text();
        document.text = Text();
        // Documents are kept for good, so their lists take no more room than they hold. No more than the bytes left
        // can be children, whatever a damaged file says.
        const std::uint32_t count = Number();
        document.children.reserve(std::min<std::size_t>(count, rest_.size()));
        for (std::uint32_t left = count; left > 0; --left) document.children.push_back(Node(file, files));
        return document;
    }

    void SkipNode() {
        Number();
        Number();
        Take(Number());
        Take(Number());
        for (std::uint32_t left = Number(); left > 0; --left) SkipNode();
    }

    std::uint32_t Number() {
        std::uint32_t number = 0;
        std::memcpy(&number, Take(sizeof number).data(), sizeof number);
        return number;
    }

private:
    [[noreturn]] void Damaged() const { throw Error("{}/{} is damaged; build again", Content::Root(), name_); }

    std::string_view Take(std::size_t size) {
        if (size > rest_.size()) Damaged();
        return std::exchange(rest_, rest_.substr(size)).substr(0, size);
    }

    std::string_view rest_;
    std::string_view name_;
};

/// Reads the packed file into every document of `into` that has none, and adds those that it does not know; those that
/// it no longer holds, since a build changed it meanwhile, are gone. The documents that are there stay where they are.
/// Nothing changes where the file is damaged.
void Unpack(Documents& into) {
    const std::string bytes = Content::Read(kDocumentsFile).value_or("");
    Documents read;
    std::string stamp;
    for (Unpacker unpacker(bytes); !unpacker.AtEnd();) {
        std::string path = unpacker.Text();
        // The stamp comes last, under a path that no document has.
        if (path.empty()) {
            stamp = unpacker.Text();
            continue;
        }
        if (const auto kept = into.find(path); kept != into.end() && kept->second) {
            unpacker.SkipNode();
            continue;
        }
        const std::string* file = Document::InternFileName(fmt::format("content/{}.yaml", path));
        read.emplace(std::move(path), unpacker.Node(file));
    }
    std::erase_if(into, [](const auto& entry) { return !entry.second; });
    into.merge(read);
    documentsStamp = std::move(stamp);
}

Documents& AllDocuments() {
    if (!documents) {
        Documents read;
        Unpack(read);
        documents = std::move(read);
    }
    return *documents;
}

std::string FolderPrefix(std::string_view folder) {
    return fs::path(folder) / "";
}

}  // namespace

void Content::SetRoot(std::string folder) {
    root = std::move(folder);
    documents.reset();
}

const std::string& Content::Root() {
    if (root.empty()) root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    return root;
}

bool Content::Exists(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(Locate(path), ignored);
}

std::optional<std::string> Content::Read(std::string_view path) {
    return ReadFile(Locate(path));
}

std::string Content::FileOf(std::string_view path) {
    return Locate(path).string();
}

std::vector<std::string> Content::List(std::string_view folder) {
    return FilesBelow(Locate(folder), Root());
}

const Document* Content::FindDocument(std::string_view path) {
    Documents& all = AllDocuments();
    auto found = all.find(path);
    if (found != all.end() && !found->second) {
        Unpack(all);
        found = all.find(path);
    }
    return found == all.end() ? nullptr : &*found->second;
}

std::map<std::string, Document, std::less<>> Content::TakeDocuments(std::string_view folder) {
    const std::string prefix = FolderPrefix(folder);
    Documents& all = AllDocuments();
    const auto below = [&](const auto& entry) { return entry.first.starts_with(prefix); };
    if (std::ranges::any_of(all, [&](const auto& entry) { return below(entry) && !entry.second; })) Unpack(all);
    std::map<std::string, Document, std::less<>> taken;
    for (auto& entry : all) {
        if (below(entry)) taken.emplace(entry.first, *std::exchange(entry.second, std::nullopt));
    }
    return taken;
}

std::vector<std::string> Content::ListDocuments(std::string_view folder) {
    const std::string prefix = FolderPrefix(folder);
    std::vector<std::string> paths;
    for (const auto& [path, document] : AllDocuments()) {
        if (path.starts_with(prefix)) paths.push_back(path);
    }
    return paths;
}

void Content::PackDocuments(const std::string& sourceFolder, const std::string& packedFolder) {
    std::string packed;
    for (const std::string& path : FilesBelow(sourceFolder, sourceFolder)) {
        if (!path.ends_with(".yaml")) continue;
        const auto yaml = ReadFile(fs::path(sourceFolder) / path);
        if (!yaml) throw Error("content/{} cannot be read", path);
        Pack(packed, fs::path(path).replace_extension().string());
        Pack(packed, Document::ParseYaml(*yaml, "content/" + path));
    }
    Pack(packed, std::string());
    Pack(packed, fmt::format("{:016x}", std::hash<std::string>()(packed)));
    fs::create_directories(packedFolder);
    const fs::path target = fs::path(packedFolder) / kDocumentsFile;
    if (!(std::ofstream(target, std::ios::binary) << packed << std::flush))
        throw Error("{} cannot be written", target.string());
}

void Content::PackScenes(const std::map<std::string, PackedScene, std::less<>>& scenes) {
    AllDocuments();
    std::map<const std::string*, std::size_t> files;
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [path, scene] : scenes) {
        std::string& entry = entries.emplace_back(path, std::string()).second;
        Pack(entry, scene.sources.size());
        for (const std::string& source : scene.sources) Pack(entry, source);
        Pack(entry, scene.description, &files);
    }
    std::vector<const std::string*> names(files.size());
    for (const auto& [name, place] : files) names[place] = name;

    // The head says where each scene lies, so that a start reads only the one that it opens.
    std::string head;
    Pack(head, documentsStamp);
    Pack(head, names.size());
    for (const std::string* name : names) Pack(head, name ? *name : std::string());
    Pack(head, entries.size());
    std::size_t offset = 0;
    for (const auto& [path, entry] : entries) {
        Pack(head, path);
        Pack(head, offset);
        Pack(head, entry.size());
        offset += entry.size();
    }
    std::string packed;
    Pack(packed, head.size());
    packed += head;
    for (const auto& [path, entry] : entries) packed += entry;
    Write(kScenesFile, packed);
}

std::optional<Content::PackedScene> Content::FindPackedScene(std::string_view path) {
    AllDocuments();
    std::ifstream file(Locate(kScenesFile), std::ios::binary);
    if (documentsStamp.empty() || !file) return std::nullopt;
    std::error_code failed;
    const std::uintmax_t fileSize = fs::file_size(Locate(kScenesFile), failed);
    const auto read = [&](std::uintmax_t size) {
        std::string bytes(std::min(size, failed ? 0 : fileSize), '\0');
        file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(file ? bytes.size() : static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
        file.clear();
        return bytes;
    };
    const std::string headSize = read(sizeof(std::uint32_t));
    const std::string headBytes = read(Unpacker(headSize, kScenesFile).Number());
    Unpacker head(headBytes, kScenesFile);
    if (head.Text() != documentsStamp) return std::nullopt;
    std::vector<const std::string*> files;
    for (std::uint32_t left = head.Number(); left > 0; --left) {
        const std::string name = head.Text();
        files.push_back(name.empty() ? nullptr : Document::InternFileName(name));
    }
    for (std::uint32_t left = head.Number(); left > 0; --left) {
        const bool wanted = head.Text() == path;
        const std::uint32_t offset = head.Number();
        const std::uint32_t size = head.Number();
        if (!wanted) continue;
        file.seekg(static_cast<std::streamoff>(sizeof(std::uint32_t) + headBytes.size() + offset));
        const std::string bytes = read(size);
        Unpacker entry(bytes, kScenesFile);
        std::vector<std::string> sources;
        for (std::uint32_t count = entry.Number(); count > 0; --count) sources.push_back(entry.Text());
        return PackedScene{entry.Node(nullptr, &files), std::move(sources)};
    }
    return std::nullopt;
}

}  // namespace lantern
