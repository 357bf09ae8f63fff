#pragma once

#include <string_view>

namespace lantern {

struct Document;

/// What the text of `name`, such as "girl/Idle", stands for: the entry "Idle" of `<folder>/girl.yaml`.
/// Fails at `name` when there is none.
const Document& LibraryEntry(std::string_view folder, const Document& name);

}  // namespace lantern
