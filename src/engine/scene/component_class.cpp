/*
 * Keeps the table that turns a name from content into a component class, and looks up fields and
 * methods by name within one class. Lookups that find nothing return null.
 */
#include "engine/scene/component_class.h"

#include <map>

#include "engine/scene/component.h"

namespace lantern {
namespace {

// Created on first use, so classes can register during static initialization, whichever source
// file comes first.
std::map<std::string_view, const ComponentClass*>& Registry() {
    static std::map<std::string_view, const ComponentClass*> classes;
    return classes;
}

}  // namespace

bool ComponentClass::Register(const ComponentClass& type) {
    // Content names a class without the namespaces around it.
    const std::string_view name = type.Name();
    // "lantern::ParticleSystem" becomes "ParticleSystem"; without a colon, npos + 1 wraps to 0 and
    // keeps the whole name. A duplicate leaves the first entry and returns false.
    return Registry().emplace(name.substr(name.rfind(':') + 1), &type).second;
}

const ComponentClass* ComponentClass::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

std::unique_ptr<Component> ComponentClass::Create() const {
    return std::unique_ptr<Component>(create_());
}

const FieldInfo* ComponentClass::FindField(std::string_view name) const {
    const auto found = std::ranges::find(Fields(), name, &FieldInfo::name);
    return found == Fields().end() ? nullptr : &*found;
}

ComponentClass::Method ComponentClass::FindMethod(std::string_view name) const {
    // Learn lists a class before its bases, so the derived method wins.
    for (const auto& [methodName, method] : methods_) {
        if (methodName == name) return method;
    }
    return nullptr;
}

void ComponentClass::AddMethods(std::string_view names, std::initializer_list<Method> methods) {
    const auto* method = methods.begin();
    for (const std::string_view name : detail::SplitNames(names)) methods_.emplace_back(name, *method++);
}

}  // namespace lantern
