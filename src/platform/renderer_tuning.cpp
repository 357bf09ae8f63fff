#include "platform/renderer_tuning.h"

#include <cstdlib>

namespace lantern {

void TuneSoftwareRenderer() {
    // Mesa's rasteriser draws simple blended pictures on a separate 8-bit path. For an interface of a thousand small
    // pictures and letters a frame, its general path is about a fifth faster. It also samples the pictures at full
    // precision, so their edges fall up to half a pixel from where the 8-bit path puts them. Other drivers ignore the
    // variable.
    setenv("LP_PERF", "no_linear", 0);
}

}  // namespace lantern
