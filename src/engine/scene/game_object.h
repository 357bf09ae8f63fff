#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component_class.h"

namespace lantern {

class Component;

/// Whether a search also looks at objects that are not active.
enum class Hidden { Skip, Include };

/// Which placement survives a change of parent.
enum class Keep { World, Local };

/// Takes over an object's local position, as an anchored rectangle does.
class Placement {
public:
    virtual Vec3 PlacedPosition() const = 0;
    virtual void Place(Vec3 localPosition) = 0;
    /// What its children are anchored to, in its own coordinates.
    virtual Rect Area() const = 0;

protected:
    ~Placement() = default;
};

/// A node of the scene: a name, a place, components and children. The scene owns it; hold it by `Ref`.
/// Sibling order is drawing and input order, and every search goes in hierarchy order.
class GameObject final : public Tracked {
public:
    std::string name;
    std::string tag;
    int layer = 0;

    /// A new, empty, active object.
    static Ref<GameObject> Create(std::string name, const Ref<GameObject>& parent = nullptr);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    // Activation. The callbacks of the whole subtree run before `SetActive` returns.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// Templates lie outside the scene: they can be read and cloned, and never wake.
    bool IsTemplate() const;

    // Hierarchy.
    Ref<GameObject> Parent() const;
    void SetParent(const Ref<GameObject>& parent, Keep keep = Keep::World);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws for an index that has no child.
    Ref<GameObject> Child(int index) const;
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Ref<GameObject>> Children() const;
    int SiblingIndex() const;
    /// An index past the end, or a negative one, makes it the last.
    void SetSiblingIndex(int index);
    /// The descendant at a path of names such as "Viewport/Content", hidden or not; none if there is none.
    Ref<GameObject> Find(std::string_view path) const;
    /// From its root down: "CanvasOverlay/UI/ShopFrame".
    std::string Path() const;
    /// Whether it is `ancestor` or lies below it.
    bool IsWithin(const GameObject& ancestor) const;

    // Place, relative to the parent.
    Vec3 LocalPosition() const { return placement_ ? placement_->PlacedPosition() : position_; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return rotation_; }
    void SetLocalRotation(Quat rotation) { rotation_ = rotation; }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale) { scale_ = scale; }
    Mat4 LocalMatrix() const;
    void SetPlacement(Placement* placement) { placement_ = placement; }
    Placement* GetPlacement() const { return placement_; }

    // Place in the world.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 WorldScale() const;
    Vec3 Forward() const;
    /// Turns its forward axis to `point`; stays as it is when it stands on that point.
    void LookAt(Vec3 point);
    Mat4 WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Components. `T` may be a base class. Searches below and above include this object.
    template <class T>
    Ref<T> AddComponent() {
        return Ref<T>::Unchecked(AddComponent(ComponentClass::Of<T>()));
    }
    RefBase AddComponent(const ComponentClass& type);

    template <class T>
    Ref<T> GetComponent() const {
        return Ref<T>::Unchecked(FirstOf(SearchKey<T>()));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Typed<T>(AllOf(SearchKey<T>()));
    }
    template <class T>
    Ref<T> GetComponentInChildren(Hidden hidden = Hidden::Skip) const {
        return Ref<T>::Unchecked(FirstBelow(SearchKey<T>(), hidden));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Hidden hidden = Hidden::Skip) const {
        std::vector<RefBase> found;
        CollectBelow(SearchKey<T>(), hidden, found);
        return Typed<T>(found);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return Ref<T>::Unchecked(FirstAbove(SearchKey<T>()));
    }
    std::vector<RefBase> AllOf(TypeKey type) const;

    /// Calls `visit` on each `T` of this object without allocating. It must not add or destroy any.
    template <class T, class Visit>
    void ForEach(Visit visit) const {
        for (const auto& component : components_) {
            if (ClassOf(*component).Is(SearchKey<T>())) visit(static_cast<T&>(*component));
        }
    }

    /// Calls the method of that name (see `METHODS`) on each component that has it. False if none has.
    bool Send(std::string_view method);
    bool Understands(std::string_view method) const;

    /// The live lists, for walks that change nothing, such as drawing.
    const std::vector<std::unique_ptr<GameObject>>& ChildList() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& ComponentList() const { return components_; }

private:
    friend class Scene;
    friend class Cloner;
    friend class ObjectBuilder;

    GameObject();

    template <class T>
    static TypeKey SearchKey() {
        static_assert(std::is_same_v<typename T::Reflected, T>, "a class that is searched for needs its own FIELDS");
        return KeyOf<T>();
    }
    template <class T>
    static std::vector<Ref<T>> Typed(const std::vector<RefBase>& untyped) {
        std::vector<Ref<T>> typed;
        typed.reserve(untyped.size());
        for (const RefBase& ref : untyped) typed.push_back(Ref<T>::Unchecked(ref));
        return typed;
    }
    static const ComponentClass& ClassOf(const Component& component);
    RefBase FirstOf(TypeKey type) const;
    RefBase FirstBelow(TypeKey type, Hidden hidden) const;
    RefBase FirstAbove(TypeKey type) const;
    void CollectBelow(TypeKey type, Hidden hidden, std::vector<RefBase>& found) const;

    /// These two add without waking anything.
    GameObject& AppendChild(std::string childName);
    Component& Attach(const ComponentClass& type, bool enabled);
    std::unique_ptr<GameObject> Detach();

    /// Brings the subtree's flags up to date, then its components.
    void Settle();
    void UpdateActiveFlags(std::vector<Component*>& affected);
    /// The scene's two invisible roots have no parent; every other object has one.
    bool IsTopLevel() const { return !parent_ || !parent_->parent_; }

    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Placement* placement_ = nullptr;
    Vec3 position_{0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dying_ = false;
};

}  // namespace lantern
