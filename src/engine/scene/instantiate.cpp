/*
 * Copies a subtree in two passes: first the objects and components, noting which copy stands for
 * which original, then the field values, with references redirected through those notes. The copy
 * grows under the scene's template root, moves to its final parent, is placed, and settles last.
 * The finished Cloner then tells the caller which copy belongs to the object or component it
 * started from.
 */
#include "engine/scene/instantiate.h"

#include "engine/scene/scene.h"

namespace lantern {

/// Makes one copy of one subtree.
class Cloner {
public:
    Cloner(const GameObject& source, const Spot& spot) {
        // The copy is put together outside the scene, as its parent may lie inside the source.
        Scene& scene = Scene::Current();
        GameObject& copy = CopyTree(source, *scene.templates_);
        copy.name += "(Clone)";
        // CounterpartOf searches by halves, so the pairs must be in order before the first
        // CopyFields. Fields wait for the whole tree because a reference may point to an object
        // that is copied later.
        std::ranges::sort(counterparts_);
        for (const auto& [from, to] : components_) CopyFields(*from, *to);

        GameObject& parent = spot.parent ? *spot.parent : *scene.root_;
        parent.children_.push_back(copy.Detach());
        copy.parent_ = &parent;
        // These come after the new parent is set, because they are world values and the local ones
        // depend on the parent.
        if (spot.position) copy.SetPosition(*spot.position);
        if (spot.rotation) copy.SetRotation(*spot.rotation);
        copy.Settle();
    }

    /// None for what lies outside the source.
    Tracked* CounterpartOf(const Tracked* source) const {
        // The search gives the first pair that is not below the source, which may be another
        // object's, so the match is checked.
        const auto found = std::ranges::lower_bound(counterparts_, source, {}, &Counterpart::first);
        return found != counterparts_.end() && found->first == source ? found->second : nullptr;
    }

private:
    using Counterpart = std::pair<const Tracked*, Tracked*>;

    GameObject& CopyTree(const GameObject& source, GameObject& parent) {
        GameObject& copy = parent.AppendChild(source.name);
        copy.tag = source.tag;
        copy.layer = source.layer;
        copy.position_ = source.position_;
        copy.rotation_ = source.rotation_;
        copy.scale_ = source.scale_;
        copy.activeSelf_ = source.activeSelf_;
        counterparts_.emplace_back(&source, &copy);
        for (const auto& component : source.components_) {
            Component& twin = copy.Attach(component->Class(), component->Enabled());
            counterparts_.emplace_back(component.get(), &twin);
            components_.emplace_back(component.get(), &twin);
        }
        for (const auto& child : source.children_) CopyTree(*child, copy);
        return copy;
    }

    void CopyFields(const Component& from, Component& to) const {
        // A cast to void gives the start of the complete object, which a Component pointer need
        // not be under multiple inheritance.
        const void* source = dynamic_cast<const void*>(&from);
        void* copy = dynamic_cast<void*>(&to);
        for (const FieldInfo& field : from.Class().Fields()) {
            // The plain copy still refers into the source; Remap then corrects it in place.
            field.type->copy(field.In(copy), field.In(source));
            Remap(*field.type, field.In(copy), field.In(source));
        }
    }

    void Remap(const TypeInfo& type, void* value, const void* source) const {
        using Kind = TypeInfo::Kind;
        // A shared record is the very one that the source holds, and is not ours to change.
        if (value == source) return;
        if (type.kind == Kind::Ref) {
            auto& ref = *static_cast<RefBase*>(value);
            // A reference to a copied child now means the child's copy, while one to an object
            // elsewhere finds no counterpart and stays.
            if (const Tracked* counterpart = CounterpartOf(ref.Target())) ref = RefBase(counterpart);
        } else if (type.kind == Kind::Record) {
            for (const FieldInfo& field : type.fields()) Remap(*field.type, field.In(value), field.In(source));
        } else if (type.kind == Kind::Map) {
            type.forEach(value, [&](const std::string& key, void* member) {
                Remap(*type.element, member, type.insert(const_cast<void*>(source), key));
            });
        } else if (type.element && type.element->kind >= Kind::Ref) {
            // The test above relies on the order of Kind: elements of a kind before Ref are passed
            // over. Both sides have the same length here, so one index serves both.
            for (std::size_t index = 0; index < type.size(value); ++index) {
                Remap(*type.element, type.at(value, index), type.at(const_cast<void*>(source), index));
            }
        }
    }

    std::vector<Counterpart> counterparts_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

Ref<GameObject> Instantiate(const Ref<GameObject>& source, const Spot& spot) {
    const GameObject& object = *source;
    return static_cast<GameObject*>(Cloner(object, spot).CounterpartOf(&object));
}

RefBase InstantiateOwner(const Component& source, const Spot& spot) {
    return RefBase(Cloner(source.Owner(), spot).CounterpartOf(&source));
}

}  // namespace lantern
