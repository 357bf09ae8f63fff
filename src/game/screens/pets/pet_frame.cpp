/*
 * Puts the ticket panel back under its usual parent, then closes the frame.
 */
#include "game/screens/pets/pet_frame.h"

#include "game/screens/pets/pet_view.h"

namespace lantern {

REGISTER_COMPONENT(PetFrame);

void PetFrame::OnClickClose() {
    petView->SetTicketFrameParent(false);
    SetOff();
}

}  // namespace lantern
