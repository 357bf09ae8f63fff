#pragma once

#include "game/foundation/screens/tab_item.h"

namespace lantern {

/// A tab of the management frame that opens only once a stage has been cleared.
class ManagementItem : public TabItem {
public:
    int openLevel = 0;
    FIELDS(ManagementItem, TabItem, openLevel)

    void Activate() override;
};

}  // namespace lantern
