#pragma once

#include <cstddef>

namespace lantern {

/// The bytes that the heap has handed out and not had back, with the sanitizers' heap or without: a test compares two
/// readings around what should or should not keep memory.
std::ptrdiff_t HeapInUse();

}  // namespace lantern
