#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/reference_path.h"
#include "engine/core/document.h"
#include "engine/scene/component.h"

namespace lantern {

/// Turns one flattened description into objects. It works in steps, because everything must exist before
/// a reference can be followed and must be wired before anything wakes.
class ObjectBuilder {
public:
    /// The description must outlive the builder.
    explicit ObjectBuilder(const Document& description) : description_(description) {}

    /// Makes the objects and components among the scene's templates.
    GameObject& CreateTemplate(std::string name);
    /// Makes the description's children as top-level objects of the scene, still asleep.
    void CreateInScene();

    /// Reads every component's fields and lets each check them.
    void Wire();

    /// Wakes what `CreateInScene` made: the classes under `wakeFirst`, then the rest in hierarchy order.
    void Wake();

private:
    void Populate(GameObject& object, const Document& description);
    void AddChildren(GameObject& parent, const Document& children);
    void AddComponent(GameObject& object, const Document& description);
    void ReadFields(Component& component, const Document& description, std::optional<NamedObjects>& named);

    const Document& description_;
    GameObject* top_ = nullptr;
    std::vector<std::pair<Component*, const Document*>> components_;
    std::vector<const ComponentClass*> wakeFirst_;
};

}  // namespace lantern
