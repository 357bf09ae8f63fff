/*
 * Makes and deletes the anchors that `Tracked` objects share with their references, and reports
 * missing targets.
 */
#include "engine/core/ref.h"

#include "engine/core/error.h"

namespace lantern {

void ThrowMissing(TypeKey type) {
    throw Error("a missing or destroyed {} was used", type->name);
}

Tracked::Tracked() {
    // The count of 1 stands for `self_`.
    self_.anchor_ = new detail::Anchor{this, 1};
}

void RefBase::Release(detail::Anchor* anchor) {
    delete anchor;
}

}  // namespace lantern
