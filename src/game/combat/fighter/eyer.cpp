/*
 * Refreshes the list of seen characters at once when enabled and then by countdown.
 */
#include "game/combat/fighter/eyer.h"

#include "game/combat/fighter/life.h"
#include "game/combat/step_helpers.h"

namespace lantern {

REGISTER_COMPONENT(Eyer);

void Eyer::Awake() {
    // The listeners are set once and outlive a disable, since the resurrection must reach a
    // switched-off component.
    const auto life = GetComponent<Life>();
    life->eventDie.Add(this, [this] { SetEnabled(false); });
    life->eventResurrect.Add(this, [this] { SetEnabled(true); });
}

void Eyer::OnEnable() {
    remainSeeTime = defaultSeeTime;
    See();
}

void Eyer::FixedUpdate() {
    if (PeriodElapsed(remainSeeTime, defaultSeeTime)) See();
}

}  // namespace lantern
