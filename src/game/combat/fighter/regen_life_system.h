#pragma once

#include "engine/scene/component.h"

namespace lantern {

class AttributeContainer;

/// Gives every living character a share of its life back at a fixed period, all at the same instant.
class RegenLifeSystem : public Component {
public:
    static inline Ref<RegenLifeSystem> instance;

    /// In seconds; 0 or less switches regeneration off.
    float regenTime = 5;
    FIELDS(RegenLifeSystem, Component, regenTime)

    std::vector<Ref<AttributeContainer>> attributes;

    void AddItem(const Ref<AttributeContainer>& attribute) { attributes.push_back(attribute); }
    void RemoveItem(const Ref<AttributeContainer>& attribute);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    float remainRegenTime = 0;
};

}  // namespace lantern
