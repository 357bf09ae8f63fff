#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/reflection.h"

/// Lets templates and scenes name a component class. It goes in the class's source file.
#define REGISTER_COMPONENT(Class) \
    const bool kRegistered##Class = ::lantern::ComponentClass::Register(::lantern::ComponentClass::Of<Class>())

/// Lists the methods without arguments that content may call by name, from a clip or a button.
#define METHODS(Self, ...)                                                \
    static void ListMethods(Self*, ::lantern::ComponentClass& type) {     \
        using Bind = ::lantern::MethodBinder<Self>;                       \
        type.AddMethods(#__VA_ARGS__, {LANTERN_BIND(Self, __VA_ARGS__)}); \
    }
#define LANTERN_BIND(Self, ...) LANTERN_RESCAN(LANTERN_RESCAN(LANTERN_BIND_EACH(Self, __VA_ARGS__)))
#define LANTERN_RESCAN(...) LANTERN_SCAN(LANTERN_SCAN(LANTERN_SCAN(LANTERN_SCAN(__VA_ARGS__))))
#define LANTERN_SCAN(...) __VA_ARGS__
#define LANTERN_PARENTHESES ()
#define LANTERN_BIND_AGAIN() LANTERN_BIND_EACH
#define LANTERN_BIND_EACH(Self, method, ...) \
    &Bind::template Call<&Self::method> __VA_OPT__(, LANTERN_BIND_AGAIN LANTERN_PARENTHESES(Self, __VA_ARGS__))

namespace lantern {

class Component;

template <class Self>
struct MethodBinder {
    template <auto kMethod>
    static void Call(Component& component) {
        (static_cast<Self&>(component).*kMethod)();
    }
};

/// What the engine knows of one concrete component class: how to make it, its bases, fields and methods.
class ComponentClass {
public:
    using Method = void (*)(Component&);

    template <class T>
    static const ComponentClass& Of() {
        static const ComponentClass type = [] {
            ComponentClass made;
            made.create_ = []() -> Component* { return new T(); };
            made.fields_ = &detail::FieldCollector::Of<T>;
            made.Learn<T>();
            return made;
        }();
        return type;
    }

    static bool Register(const ComponentClass& type);
    /// None for a name that was not registered.
    static const ComponentClass* Find(std::string_view name);

    std::string_view Name() const { return lineage_.front()->name; }
    std::unique_ptr<Component> Create() const;
    const std::vector<FieldInfo>& Fields() const { return fields_(); }
    const FieldInfo* FindField(std::string_view name) const;
    Method FindMethod(std::string_view name) const;

    /// Whether this is `type` or derives from it.
    bool Is(TypeKey type) const {
        for (TypeKey ancestor : lineage_) {
            if (ancestor == type) return true;
        }
        return false;
    }

    void AddMethods(std::string_view names, std::initializer_list<Method> methods);

private:
    friend class Component;
    friend class Scene;

    template <class T>
    void Learn() {
        lineage_.push_back(KeyOf<T>());
        if constexpr (requires(T * self) { T::ListMethods(self, *this); }) T::ListMethods(nullptr, *this);
        if constexpr (!std::is_void_v<typename T::ReflectedBase>) Learn<typename T::ReflectedBase>();
    }

    Component* (*create_)() = nullptr;
    const std::vector<FieldInfo>& (*fields_)() = nullptr;
    std::vector<TypeKey> lineage_;
    std::vector<std::pair<std::string_view, Method>> methods_;
    /// One bit for each step callback that the class turned out not to override.
    mutable unsigned idleSteps_ = 0;
};

}  // namespace lantern
