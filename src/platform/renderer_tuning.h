#pragma once

namespace lantern {

/// Picks the faster of the software rasteriser's ways of drawing our frames and how many threads it draws with, unless
/// the user has chosen, and has large blocks of memory given back when they are freed. Called before the first context
/// is made, since the driver reads its choices only then.
void TuneSoftwareRenderer();

/// Gives the system back the pages of memory that were freed and not yet taken again, such as those of what the start
/// built and let go: the allocator keeps them for later blocks, and later blocks seldom need that many.
void GiveBackFreedMemory();

}  // namespace lantern
