/*
 * Builds a tree of objects from a description in separate passes. The first walks the description,
 * makes the objects and attaches components, noting each in components_ beside the node it came
 * from. Wire goes through that list to fill the fields and then validate, and Wake settles the
 * components that are active. The list points into the description, so its nodes must stay where
 * they are until Wire is done.
 */
#include "engine/assets/object_builder.h"

#include "engine/assets/reference_path.h"
#include "engine/scene/scene.h"

namespace lantern {
namespace {

/// "Row#2" is a second "Row".
std::string WithoutOrdinal(const std::string& key) {
    return key.substr(0, key.find('#'));
}

const ComponentClass& ClassNamed(const std::string& name, const Document& place) {
    const ComponentClass* type = ComponentClass::Find(name);
    if (!type) place.Fail(fmt::format("\"{}\" is neither a property of an object nor a component", name));
    return *type;
}

}  // namespace

GameObject& ObjectBuilder::CreateTemplate(std::string name) {
    top_ = &Scene::Current().templates_->AppendChild(std::move(name));
    Populate(*top_, description_);
    return *top_;
}

void ObjectBuilder::CreateInScene() {
    // Checked before Populate, which would otherwise accept a position or a component for the
    // scene's root itself.
    for (const Document& member : description_.Members()) {
        if (member.key != "children" && member.key != "wakeFirst")
            member.Fail("a scene has only `children` and `wakeFirst`");
    }
    top_ = Scene::Current().root_.get();
    Populate(*top_, description_);
}

void ObjectBuilder::Populate(GameObject& object, const Document& description) {
    for (const Document& member : description.Members()) {
        const std::string& key = member.key;
        if (key == "children") {
            AddChildren(object, member);
        } else if (key == "name") {
            object.name = member.AsString();
        } else if (key == "active") {
            object.activeSelf_ = member.AsBool();
        } else if (key == "layer") {
            object.layer = member.AsInt();
            if (object.layer < 0 || object.layer > 31) member.Fail("layers run from 0 to 31");
        } else if (key == "tag") {
            object.tag = member.AsString();
        } else if (key == "position") {
            object.position_ = member.As<Vec3>();
        } else if (key == "rotation") {
            object.rotation_ = FromEuler(member.As<Vec3>());
        } else if (key == "scale") {
            object.scale_ = member.As<Vec3>();
        } else if (key == "wakeFirst" && &object == top_) {
            // Below the top this key falls through to AddComponent and is looked up as a component
            // class.
            for (const Document& entry : member.Items()) wakeFirst_.push_back(&ClassNamed(entry.AsString(), entry));
        } else {
            AddComponent(object, member);
        }
    }
}

void ObjectBuilder::AddChildren(GameObject& parent, const Document& children) {
    for (const Document& child : children.Members()) Populate(parent.AppendChild(WithoutOrdinal(child.key)), child);
}

void ObjectBuilder::AddComponent(GameObject& object, const Document& description) {
    // Attach needs this at once, so it is read here and ReadFields skips it. A component that does
    // not mention it is enabled.
    const Document* enabled = description.Find("enabled");
    const ComponentClass& type = ClassNamed(WithoutOrdinal(description.key), description);
    components_.emplace_back(&object.Attach(type, !enabled || enabled->AsBool()), &description);
}

void ObjectBuilder::ReadFields(Component& component, const Document& description, std::optional<NamedObjects>& named) {
    const RefResolver resolver = [&](const Document& source, TypeKey wanted) {
        // Made at the first reference: nothing is added below the top while the fields are read.
        if (!named) named.emplace(*top_);
        return FollowReference(source, wanted, component.Owner(), *top_, &*named);
    };
    for (const Document& member : description.Members()) {
        if (member.key == "enabled") continue;
        const FieldInfo* field = component.Class().FindField(member.key);
        if (!field) member.Fail(fmt::format("{} has no field \"{}\"", component.Class().Name(), member.key));
        ReadDocument(member, *field->type, field->In(dynamic_cast<void*>(&component)), resolver);
    }
}

void ObjectBuilder::Wire() {
    // One index by name serves all components. It describes the tree as it stood when made, so it
    // is dropped before Validate runs the components' own code.
    std::optional<NamedObjects> named;
    for (const auto& [component, description] : components_) ReadFields(*component, *description, named);
    named.reset();
    // Starts only when every component has its fields, so a check may look at other components
    // that are already wired.
    for (const auto& [component, description] : components_) {
        try {
            component->Validate();
        } catch (const DocumentError&) {
            throw;
        } catch (const std::exception& error) {
            description->Fail(
                fmt::format("{} on {}: {}", component->Class().Name(), component->Owner().Path(), error.what()));
        }
    }
}

void ObjectBuilder::Wake() {
    std::vector<Component*> active;
    for (const auto& child : top_->children_) child->UpdateActiveFlags(active);
    // The order of wakeFirst_ counts before that of the tree: with B, A listed and A1, B1, A2
    // active, the calls go to B1, A1, A2. The last loop then calls all three again, so Settle has
    // to bear a second call.
    for (const ComponentClass* first : wakeFirst_) {
        for (Component* component : active) {
            if (&component->Class() == first) component->Settle();
        }
    }
    for (Component* component : active) component->Settle();
}

}  // namespace lantern
