/*
 * Registers the popup as a component; its behaviour is in the header.
 */
#include "game/profile/stop_popup.h"

namespace lantern {

REGISTER_COMPONENT(StopPopup);

}  // namespace lantern
