/*
 * Splits a name at its last slash and returns the entry called by the second part from the
 * document called by the first, failing at the name when either is missing.
 */
#include "engine/assets/library_entry.h"

#include "engine/assets/content.h"

namespace lantern {

const Document& LibraryEntry(std::string_view folder, const Document& name) {
    const std::string_view path = name.AsString();
    // Without a slash, npos + 1 wraps to 0, so the whole name serves as both document and entry.
    const std::size_t slash = path.rfind('/');
    const Document* file = Content::FindDocument(fmt::format("{}/{}", folder, path.substr(0, slash)));
    const Document* entry = file ? file->Find(path.substr(slash + 1)) : nullptr;
    if (!entry) name.Fail(fmt::format("there is no \"{}\" in content/{}", path, folder));
    return *entry;
}

}  // namespace lantern
