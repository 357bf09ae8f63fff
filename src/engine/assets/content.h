#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/document.h"

namespace lantern {

/// The packed content folder, which the build makes from `content/`. Paths are relative to it, such as
/// "art/Images/UI/Panel.svg", and never lead out of it. Main thread only.
class Content {
public:
    /// Until this is called the folder is "../content", seen from the running program.
    static void SetRoot(std::string folder);
    static const std::string& Root();

    static bool Exists(std::string_view path);
    /// The bytes of a file; none when it is missing.
    static std::optional<std::string> Read(std::string_view path);
    /// Where the file lies, for reading it bit by bit; empty for a path that leads out of the folder.
    static std::string FileOf(std::string_view path);
    /// The files below `folder`, sorted, as paths from the root.
    static std::vector<std::string> List(std::string_view folder);

    /// A YAML source by its path without the ending, such as "models/warrior"; none when it is missing. It lasts until
    /// its folder is taken by `TakeDocuments`, which every new template library does with the scenes, or the root
    /// changes: keep no scene's source found here across either.
    static const Document* FindDocument(std::string_view path);
    /// The YAML sources below `folder`, for the caller to keep for as long as it needs them. The content keeps none of
    /// them, but reads them again when they are asked for.
    static std::map<std::string, Document, std::less<>> TakeDocuments(std::string_view folder);
    /// The paths of the YAML sources below `folder`, sorted.
    static std::vector<std::string> ListDocuments(std::string_view folder);

    /// Parses every YAML file below `sourceFolder` into the one file that `FindDocument` reads from.
    static void PackDocuments(const std::string& sourceFolder, const std::string& packedFolder);

    /// A scene flattened when the content was packed, with the paths of the templates that it was flattened from,
    /// itself first.
    struct PackedScene {
        Document description;
        std::vector<std::string> sources;
    };
    /// Writes the flattened scenes beside the documents that `PackDocuments` last wrote to the root, for them only.
    static void PackScenes(const std::map<std::string, PackedScene, std::less<>>& scenes);
    /// The scene at `path`, such as "Scenes/Main", as it was packed; none when the content holds none for the
    /// documents that it reads, as where they were packed by an older build or packed again without the scenes.
    static std::optional<PackedScene> FindPackedScene(std::string_view path);
};

}  // namespace lantern
