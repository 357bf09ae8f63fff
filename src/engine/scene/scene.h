#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace lantern {

class RoutineRunner;

/// Owns every object and drives the frames. One exists at a time, on the main thread, and is the
/// current one for as long as it lives. Closing it frees everything without further callbacks.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current();

    /// Runs what was posted, the fixed steps that are due, the frame callbacks, the routines, the late
    /// callbacks and the end-of-frame waits, and then destroys what was doomed.
    void RunFrame(double realSeconds);

    /// Runs `work` before the next frame, never inside this call. Services answer this way.
    void Post(std::function<void()> work);

    /// The top-level objects are this invisible object's children.
    const GameObject& Root() const { return *root_; }

    /// The object at a path from the top level, hidden or not; none if there is none.
    Ref<GameObject> Find(std::string_view path) const { return root_->Find(path); }

    template <class T>
    Ref<T> FindComponent(Hidden hidden = Hidden::Skip) const {
        return root_->GetComponentInChildren<T>(hidden);
    }
    template <class T>
    std::vector<Ref<T>> FindComponents(Hidden hidden = Hidden::Skip) const {
        return root_->GetComponentsInChildren<T>(hidden);
    }

    /// The scene's one `T`, made on first use and freed after the objects. It is the place for what
    /// would otherwise be a static registry or cache.
    template <class T>
    T& Local() {
        static const std::size_t slot = NewLocalSlot();
        if (slot >= locals_.size() || !locals_[slot]) SetLocal(slot, std::make_shared<T>());
        return *static_cast<T*>(locals_[slot].get());
    }

    // For finding leaks: what the scene holds, hidden objects included and templates not.
    std::size_t ObjectCount() const;
    std::size_t ComponentCount() const;
    /// Routines started and not yet swept, ended ones among them until the end of the frame.
    std::size_t RoutineCount() const;

private:
    friend class Cloner;
    friend class Component;
    friend class GameObject;
    friend class ObjectBuilder;
    friend class Time;
    friend void Destroy(const RefBase&);
    friend void DestroyImmediate(const RefBase&);

    /// A frame longer than this is cut short in game time, so that a stall is not caught up on.
    static constexpr double kLongestFrame = 1.0 / 3;

    static std::size_t NewLocalSlot();
    void SetLocal(std::size_t slot, std::shared_ptr<void> local);

    void List(Component& component);
    void Unlist(Component& component, Component::Step step);
    void RunStarts();
    void RunStep(Component::Step step, void (Component::*callback)());
    void DestroyObject(GameObject& object);
    void DestroyComponent(Component& component);
    void Retire(Component& component);
    static void ExpireTree(GameObject& object);

    std::vector<std::shared_ptr<void>> locals_;
    std::unique_ptr<GameObject> root_;
    std::unique_ptr<GameObject> templates_;
    std::unique_ptr<RoutineRunner> routines_;

    std::array<std::vector<Component*>, Component::kStepCount> steps_;
    /// Whether a step's list has gaps to close, left by components that stopped running.
    std::array<bool, Component::kStepCount> gapped_{};
    std::vector<Ref<Component>> starting_;
    std::vector<std::function<void()>> posted_;
    std::vector<RefBase> doomed_;
    /// Destroyed, but kept until the frame ends because their methods may still be on the stack.
    std::vector<std::unique_ptr<Tracked>> remains_;

    float scale_ = 1;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    double now_ = 0;
    double unscaledNow_ = 0;
    double unstepped_ = 0;
    long frameCount_ = 0;
};

/// Destroys an object with its children, or one component, at the end of the frame. None is ignored.
void Destroy(const RefBase& objectOrComponent);
void DestroyImmediate(const RefBase& objectOrComponent);
inline void Destroy(const Tracked* objectOrComponent) {
    Destroy(RefBase(objectOrComponent));
}
inline void DestroyImmediate(const Tracked* objectOrComponent) {
    DestroyImmediate(RefBase(objectOrComponent));
}

}  // namespace lantern
