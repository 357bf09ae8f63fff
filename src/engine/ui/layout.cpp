/*
 * Lays children out as a table, of which a row and a column are the cases with one lane down or
 * across. Arrange sizes the items, takes each lane's size from its largest item, fits its own
 * rectangle if asked, and places the items last, because each step needs the sizes settled before
 * it.
 */
#include "engine/ui/layout.h"

#include <numeric>

#include "engine/core/error.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

namespace lantern {

REGISTER_COMPONENT(Layout);

namespace {

/// The sizes of a table's columns or rows.
struct Lanes {
    std::vector<float> sizes;
    float gap;

    float StartOf(std::size_t lane) const {
        return std::accumulate(sizes.begin(), sizes.begin() + lane, gap * static_cast<float>(lane));
    }
    // StartOf past the last lane counts one gap too many: sizes 10 and 20 with a gap of 5 give 40,
    // so the total is 35. With no lanes the result is held at 0.
    float Total() const { return std::max(StartOf(sizes.size()) - gap, 0.0F); }
};

}  // namespace

void Layout::Validate() const {
    if (!GetComponent<RectTransform>()) throw Error("a layout needs a RectTransform");
    if (columns < 1) throw Error("a grid has at least one column");
}

void Layout::Arrange() {
    std::vector<Ref<RectTransform>> items;
    for (const auto& child : Owner().ChildList()) {
        if (auto item = child->ActiveSelf() ? child->GetComponent<RectTransform>() : nullptr) items.push_back(item);
    }
    const std::size_t across = flow == Flow::Row      ? std::max<std::size_t>(items.size(), 1)
                               : flow == Flow::Column ? 1
                                                      : columns;
    // Rounds up, so 7 items in 3 columns make 3 rows; no items make none.
    const std::size_t down = (items.size() + across - 1) / across;
    const auto own = GetComponent<RectTransform>();
    const Vec2 lanes(across, std::max<std::size_t>(down, 1));
    // An extent of 340 with padding 10, spacing 10 and 3 lanes leaves (340 - 20 - 20) / 3 = 100
    // each.
    const Vec2 evenShare = (own->Extent() - padding * 2.0F - spacing * (lanes - 1.0F)) / lanes;

    Lanes widths{std::vector<float>(across), spacing.x};
    Lanes heights{std::vector<float>(down), spacing.y};
    for (std::size_t index = 0; index < items.size(); ++index) {
        RectTransform& item = *items[index];
        // Measured before the anchors and margin are replaced, so an item without a cell size
        // keeps the extent it had under them.
        const Vec2 before = item.Extent();
        item.pivot = item.Pivot();
        item.anchor = {{0, 1}, {0, 1}};
        item.margin = {};
        for (int axis = 0; axis < 2; ++axis)
            item.size[axis] = cell[axis] > 0 ? cell[axis] : cell[axis] < 0 ? evenShare[axis] : before[axis];
        // Done before the lanes read the size, which a nested layout with `fit` sets in its own
        // Arrange.
        if (item.size != before) RebuildLayout(item.Owner());
        widths.sizes[index % across] = std::max(widths.sizes[index % across], item.size.x);
        heights.sizes[index / across] = std::max(heights.sizes[index / across], item.size.y);
    }
    // Columns without items count too: two items in a grid of three still make a block three
    // columns wide.
    if (flow == Flow::Grid && cell.x > 0) std::ranges::fill(widths.sizes, cell.x);

    const Vec2 block = Vec2(widths.Total(), heights.Total()) + padding * 2.0F;
    const int fitted = flow == Flow::Row ? 0 : 1;
    // Adds the difference instead of assigning, since size and extent need not be equal under its
    // own anchors.
    if (fit) own->size[fitted] += block[fitted] - own->Extent()[fitted];

    // From here on y runs down from the top left corner.
    const Vec2 share(align.Middle().x, 1 - align.Middle().y);
    const Vec2 corner = (own->Extent() - block) * share + padding;
    for (std::size_t index = 0; index < items.size(); ++index) {
        RectTransform& item = *items[index];
        const Vec2 lane(widths.sizes[index % across], heights.sizes[index / across]);
        const Vec2 topLeft =
            corner + Vec2(widths.StartOf(index % across), heights.StartOf(index / across)) + (lane - item.size) * share;
        // Turns y upwards again and moves to the pivot: a top of 10, a height of 20 and a pivot of
        // 0.5 give -20.
        item.pos = Vec2(topLeft.x, -topLeft.y - item.size.y) + item.size * item.Pivot();
    }
}

}  // namespace lantern
