#pragma once

#include "engine/ui/anchor.h"
#include "engine/ui/ui_element.h"

namespace lantern {

/// Places its active children in a row, a column or a grid, in sibling order. It sets their anchors and
/// positions, and their sizes where `cell` gives one; otherwise each keeps its own.
class Layout : public UiElement {
public:
    MEMBER_ENUM(Flow, Row, Column, Grid);

    Flow flow = Flow::Column;
    /// A side of 0 is the child's own, and one below 0 is as much as there is.
    Vec2 cell;
    /// Of a grid.
    int columns = 1;
    Vec2 spacing;
    Vec2 padding;
    Anchor align{{0, 1}, {0, 1}};
    /// Whether its own rectangle follows the children: a row's width, or else its height.
    bool fit = false;
    FIELDS(Layout, UiElement, flow, cell, columns, spacing, padding, align, fit)

    void Validate() const override;
    void Arrange() override;
};

}  // namespace lantern
