/*
 * Keeps the tree of objects and tells components when their activity changes. Each parent owns its
 * children and each object its components, while parent_ is a plain pointer back up. Create,
 * SetActive and SetParent change the tree or a flag first and then call Settle, which updates the
 * flags of the subtree and lets the affected components catch up. Searches walk the same tree in
 * sibling order and hand out refs, not ownership.
 */
#include "engine/scene/game_object.h"

#include "engine/core/error.h"
#include "engine/scene/scene.h"

namespace lantern {

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name, const Ref<GameObject>& parent) {
    // Without a parent the object goes under the scene's invisible root, which makes it top level.
    GameObject& object = (parent ? *parent : *Scene::Current().root_).AppendChild(std::move(name));
    // A new object starts with activeInHierarchy_ false, so this is what makes it active, provided
    // its parent is.
    object.Settle();
    return &object;
}

void GameObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) Settle();
}

bool GameObject::IsTemplate() const {
    // Templates hang below a root of their own, so ancestry alone decides.
    return IsWithin(*Scene::Current().templates_);
}

void GameObject::Settle() {
    // All flags change before any callback runs, so each callback sees the whole subtree's new state.
    // The lists are kept for the next objects to settle, one for each callback that settles another object while
    // its own list is being gone through: a crowd's hits and texts come and go many times a step.
    thread_local std::vector<std::vector<Component*>> spare;
    std::vector<Component*> affected;
    if (!spare.empty()) {
        // Takes the list out of the pool, capacity included, so a nested Settle cannot touch the
        // one in use here.
        affected = std::move(spare.back());
        spare.pop_back();
    }
    UpdateActiveFlags(affected);
    // The list has parents before children, so a parent's components wake first.
    for (Component* component : affected) component->Settle();
    affected.clear();
    spare.push_back(std::move(affected));
}

void GameObject::UpdateActiveFlags(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !dying_ && parent_ && parent_->activeInHierarchy_;
    // An unchanged flag ends the descent, since nothing below can have changed through it.
    // Switching on a child of a hidden parent stops here: it was inactive and stays so.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->UpdateActiveFlags(affected);
}

Ref<GameObject> GameObject::Parent() const {
    return IsTopLevel() ? nullptr : parent_;
}

void GameObject::SetParent(const Ref<GameObject>& parent, Keep keep) {
    GameObject& newParent = parent ? *parent : *Scene::Current().root_;
    // A dying object stays where it is, without an error.
    if (&newParent == parent_ || dying_) return;
    // The checks come before Detach, so a throw leaves the tree as it was.
    if (newParent.IsWithin(*this)) throw Error("{} cannot become its own descendant", Path());
    if (newParent.dying_) throw Error("{} is being destroyed and takes no children", newParent.Path());

    // Read while parent_ is still the old parent, because these are computed through it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // Detach needs the old parent_ to find the object, so the pointer changes only afterwards.
    newParent.children_.push_back(Detach());
    parent_ = &newParent;
    if (keep == Keep::World) {
        const Vec3 parentScale = newParent.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scaled by 3 gives a local 2. On an axis where the
            // parent's scale is 0 no local scale could restore it, so the old one stays.
            if (parentScale[axis] != 0) scale_[axis] = scale[axis] / parentScale[axis];
        }
        SetRotation(rotation);
        SetPosition(position);
    }
    // The new parent may be active where the old one was not, or the reverse.
    Settle();
}

Ref<GameObject> GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("{} has no child {}", Path(), index);
    return children_[index].get();
}

std::vector<Ref<GameObject>> GameObject::Children() const {
    std::vector<Ref<GameObject>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

int GameObject::SiblingIndex() const {
    if (!parent_) return 0;
    // Looked for from the end: a child that moves or goes is most often one that was just added, and a copy is
    // put together as the last of every template.
    const auto& siblings = parent_->children_;
    for (auto index = std::ssize(siblings) - 1; index >= 0; --index) {
        if (siblings[index].get() == this) return static_cast<int>(index);
    }
    return static_cast<int>(siblings.size());
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    // The index counts the siblings without this object: in A, B, C, moving A to 1 gives B, A, C.
    // Activity does not depend on order, so nothing needs to settle.
    auto self = Detach();
    auto& siblings = parent_->children_;
    siblings.insert(index < 0 || index > std::ssize(siblings) ? siblings.end() : siblings.begin() + index,
                    std::move(self));
}

Ref<GameObject> GameObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        // With no slash, substr takes the whole path, so the last name is compared the same way.
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // Names may repeat among siblings. If the first "Viewport" has no "Content", the search
        // goes on to the next "Viewport".
        if (auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    // Stops at the top level, which leaves the invisible root's name out.
    return IsTopLevel() ? name : parent_->Path() + "/" + name;
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

GameObject& GameObject::AppendChild(std::string childName) {
    GameObject& child = *children_.emplace_back(new GameObject);
    child.name = std::move(childName);
    child.parent_ = this;
    return child;
}

std::unique_ptr<GameObject> GameObject::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    // Ownership moves out before the erase, which would otherwise destroy the object. parent_
    // keeps its value, and SetSiblingIndex relies on that to put the object back.
    auto self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

Component& GameObject::Attach(const ComponentClass& type, bool enabled) {
    Component& component = *components_.emplace_back(type.Create());
    // Owner and class are set before OnAttach, so the callback can use both.
    component.owner_ = this;
    component.class_ = &type;
    component.enabled_ = enabled;
    component.OnAttach();
    return component;
}

RefBase GameObject::AddComponent(const ComponentClass& type) {
    Component& component = Attach(type, true);
    // On an active object the new component wakes and is enabled before this returns.
    component.Settle();
    return RefBase(&component);
}

const ComponentClass& GameObject::ClassOf(const Component& component) {
    return component.Class();
}

RefBase GameObject::FirstOf(TypeKey type) const {
    for (const auto& component : components_) {
        if (component->class_->Is(type)) return RefBase(component.get());
    }
    return {};
}

std::vector<RefBase> GameObject::AllOf(TypeKey type) const {
    std::vector<RefBase> found;
    for (const auto& component : components_) {
        if (component->class_->Is(type)) found.emplace_back(component.get());
    }
    return found;
}

RefBase GameObject::FirstBelow(TypeKey type, Hidden hidden) const {
    if (RefBase own = FirstOf(type)) return own;
    for (const auto& child : children_) {
        // Tests each child's own switch, not activeInHierarchy_, so a search that starts at a
        // hidden object still finds what is switched on below it. The starting object itself is
        // not tested.
        if (hidden == Hidden::Skip && !child->activeSelf_) continue;
        if (RefBase found = child->FirstBelow(type, hidden)) return found;
    }
    return {};
}

void GameObject::CollectBelow(TypeKey type, Hidden hidden, std::vector<RefBase>& found) const {
    std::ranges::move(AllOf(type), std::back_inserter(found));
    for (const auto& child : children_) {
        if (hidden == Hidden::Include || child->activeSelf_) child->CollectBelow(type, hidden, found);
    }
}

RefBase GameObject::FirstAbove(TypeKey type) const {
    RefBase own = FirstOf(type);
    // The climb ends at the first match or at the object without a parent.
    return own || !parent_ ? own : parent_->FirstAbove(type);
}

bool GameObject::Send(std::string_view method) {
    bool understood = false;
    // Goes through a list of refs, not components_, because a called method may add or destroy
    // components; a ref whose component has gone is skipped.
    for (const auto& component : GetComponents<Component>()) {
        const auto call = component ? component->Class().FindMethod(method) : nullptr;
        if (!call) continue;
        // Set before the call, so a method that fails still counts as understood.
        understood = true;
        Contain(method, [&] { call(*component); });
    }
    return understood;
}

bool GameObject::Understands(std::string_view method) const {
    return std::ranges::any_of(components_,
                               [&](const auto& component) { return component->Class().FindMethod(method); });
}

}  // namespace lantern
