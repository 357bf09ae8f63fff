/*
 * Makes one copy of the template per target, using nothing from the firing.
 */
#include "game/combat/creators/item_creator.h"

#include "engine/scene/instantiate.h"

namespace lantern {

REGISTER_COMPONENT(ItemCreator);

Ref<CreatedStuff> ItemCreator::CreateFor(const Firing&) {
    return Instantiate(itemPref);
}

}  // namespace lantern
