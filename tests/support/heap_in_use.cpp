/*
 * Asks the allocator in use for its byte count.
 */
#include "support/heap_in_use.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace lantern {

std::ptrdiff_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<std::ptrdiff_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    // glibc counts separately mapped blocks in `hblkhd`, not in `uordblks`, so large allocations
    // need the sum.
    return static_cast<std::ptrdiff_t>(info.uordblks + info.hblkhd);
#endif
}

}  // namespace lantern
