/*
 * Turns an anchor written in content into its two corners, taking a list as numbers and anything
 * else as a name.
 */
#include "engine/ui/anchor.h"

#include "engine/core/document.h"

namespace lantern {

Anchor Anchor::FromDocument(const Document& source) {
    // Each row gives min, then max, with y up. The fill names stretch along the sides where the
    // two differ: fillTop runs from (0, 1) to (1, 1), a line of no height along the top edge. The
    // empty braces of center leave both corners at their default of 0.5.
    static const std::pair<std::string_view, Anchor> kNamed[] = {{"center", {}},
                                                                 {"left", {{0, 0.5}, {0, 0.5}}},
                                                                 {"right", {{1, 0.5}, {1, 0.5}}},
                                                                 {"top", {{0.5, 1}, {0.5, 1}}},
                                                                 {"bottom", {{0.5, 0}, {0.5, 0}}},
                                                                 {"topLeft", {{0, 1}, {0, 1}}},
                                                                 {"topRight", {{1, 1}, {1, 1}}},
                                                                 {"bottomLeft", {{0, 0}, {0, 0}}},
                                                                 {"bottomRight", {{1, 0}, {1, 0}}},
                                                                 {"fill", {{0, 0}, {1, 1}}},
                                                                 {"fillX", {{0, 0.5}, {1, 0.5}}},
                                                                 {"fillY", {{0.5, 0}, {0.5, 1}}},
                                                                 {"fillTop", {{0, 1}, {1, 1}}},
                                                                 {"fillBottom", {{0, 0}, {1, 0}}},
                                                                 {"fillLeft", {{0, 0}, {0, 1}}},
                                                                 {"fillRight", {{1, 0}, {1, 1}}}};
    // Two numbers make a point: 0.25 and 1 become both min and max.
    if (source.IsList() && source.children.size() == 2) return {source.As<Vec2>(), source.As<Vec2>()};
    if (source.IsList()) {
        // The order is min x, min y, max x, max y, so 0, 0, 0.5, 1 covers the left half.
        const auto numbers = source.As<std::array<float, 4>>();
        return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
    }
    for (const auto& [name, anchor] : kNamed) {
        // Names must match exactly, capitals included.
        if (name == source.text) return anchor;
    }
    source.Fail(fmt::format("\"{}\" is not an anchor", source.text));
}

}  // namespace lantern
