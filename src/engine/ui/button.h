#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace lantern {

/// Raises `onClick` when a press ends on it.
class Button : public Control {
public:
    /// A listener that content wires: a method in the `METHODS` of one of the target's components.
    struct Call {
        Ref<GameObject> target;
        std::string method;
        RECORD(Call, target, method)
    };

    std::vector<Call> calls;
    FIELDS(Button, Control, calls)

    Event<> onClick;

    void Validate() const override;

protected:
    void OnClick() override;
};

}  // namespace lantern
