#include "platform/renderer_tuning.h"

#include <malloc.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

namespace lantern {

void TuneSoftwareRenderer() {
    // Mesa's rasteriser draws simple blended pictures on a separate 8-bit path. For an interface of a thousand small
    // pictures and letters a frame, its general path is about a fifth faster. It also samples the pictures at full
    // precision, so their edges fall up to half a pixel from where the 8-bit path puts them. Other drivers ignore the
    // variable. Its neighbour `no_linear` is another thing: it samples every picture nearest, so that a picture drawn
    // smaller than it is picks its pixels by rounding, which shifts with its place in the interface's atlas.
    setenv("LP_PERF", "no_rast_linear", 0);

    // It also starts a drawing thread for each core, and wakes them all for every batch that it sends, several times
    // a frame: beyond four they cost more in waking and waiting than they draw. Four drew a stage's frame in about a
    // tenth less time and an eighth less work than fifteen did.
    constexpr unsigned kDrawingThreads = 4;
    if (std::thread::hardware_concurrency() > kDrawingThreads)
        setenv("LP_NUM_THREADS", std::to_string(kDrawingThreads).c_str(), 0);

    // A software renderer keeps its pictures and buffers in the process's own memory, many of them megabytes large.
    // The allocator raises its bar for giving a block pages of its own each time such a block is freed, so later ones
    // come from the heap and stay with the process once freed: opening screen after screen took a fifth more memory.
    // A fixed bar gives them back.
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (tunables == nullptr || std::string_view(tunables).find("mmap_threshold") == std::string_view::npos)
        mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace lantern
