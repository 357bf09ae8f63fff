#pragma once

#include <vector>

#include "engine/scene/instantiate.h"

namespace lantern {

/// Shows the first `count` of the cells that stand beside `cell`, itself included, and hides the others. Copies of
/// `cell` make up for those that are missing.
template <class Cell>
std::vector<Ref<Cell>> ShowCopies(const Ref<Cell>& cell, std::size_t count) {
    const Ref<GameObject> parent = cell->Owner().Parent();
    auto cells = parent->GetComponentsInChildren<Cell>(Hidden::Include);
    while (cells.size() < count) cells.push_back(Instantiate(cell, {.parent = parent}));
    for (std::size_t index = 0; index < cells.size(); ++index) cells[index]->Owner().SetActive(index < count);
    cells.resize(count);
    return cells;
}

}  // namespace lantern
