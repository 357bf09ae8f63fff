/*
 * Drives a scene frame by frame and takes it apart again. RunFrame sets the clock, then runs the
 * callbacks through lists of running components, with routines resumed in between. Components
 * enter these lists in RunStarts, just before their Start, and leave a null gap when unlisted, so
 * a pass can go on while its list changes. Destroyed things move to remains_ and are freed at the
 * end of the frame.
 */
#include "engine/scene/scene.h"

#include "engine/core/error.h"
#include "engine/scene/game_time.h"
#include "engine/scene/routine_runner.h"

namespace lantern {
namespace {

Scene* current = nullptr;

std::size_t CountBelow(const GameObject& object) {
    std::size_t count = object.ChildList().size();
    for (const auto& child : object.ChildList()) count += CountBelow(*child);
    return count;
}

std::size_t CountComponentsBelow(const GameObject& object) {
    std::size_t count = 0;
    for (const auto& child : object.ChildList()) count += child->ComponentList().size() + CountComponentsBelow(*child);
    return count;
}

}  // namespace

Scene::Scene() : root_(new GameObject), templates_(new GameObject), routines_(std::make_unique<RoutineRunner>()) {
    if (current) throw Error("a scene is open already");
    root_->activeInHierarchy_ = true;
    current = this;
}

// The objects go before the locals, which their destructors may still use, and the locals go from
// the last slot to the first. The current scene is cleared last, so that Current works until then.
Scene::~Scene() {
    ExpireTree(*root_);
    ExpireTree(*templates_);
    posted_.clear();
    routines_.reset();
    remains_.clear();
    root_.reset();
    templates_.reset();
    while (!locals_.empty()) {
        // Taken out first, because its destructor may ask for another.
        const auto last = std::move(locals_.back());
        locals_.pop_back();
    }
    current = nullptr;
}

Scene& Scene::Current() {
    if (!current) throw Error("no scene is open");
    return *current;
}

std::size_t Scene::NewLocalSlot() {
    // Slots are numbered for the whole process, not per scene, so a new scene's list may be too
    // short for a slot and SetLocal has to extend it.
    static std::size_t slots = 0;
    return slots++;
}

void Scene::SetLocal(std::size_t slot, std::shared_ptr<void> local) {
    if (slot >= locals_.size()) locals_.resize(slot + 1);
    locals_[slot] = std::move(local);
}

std::size_t Scene::ObjectCount() const {
    return CountBelow(*root_);
}

std::size_t Scene::ComponentCount() const {
    return CountComponentsBelow(*root_);
}

std::size_t Scene::RoutineCount() const {
    return routines_->Count();
}

void Scene::Post(std::function<void()> work) {
    posted_.push_back(std::move(work));
}

void Scene::RunFrame(double realSeconds) {
    // The list is taken out first, so work that posts more work leaves it for the next frame.
    for (const auto& work : std::exchange(posted_, {})) Contain("posted work", work);

    // At scale 1, a stall of 2 seconds adds a third of a second to game time, but the full 2
    // seconds to unscaled time.
    const double scaled = std::min(realSeconds, kLongestFrame) * scale_;
    ++frameCount_;
    unscaledDelta_ = static_cast<float>(realSeconds);
    unscaledNow_ += realSeconds;
    now_ += scaled;

    delta_ = Time::kFixedStep;
    // What is left over carries to the next frame: starting from zero, 0.05 seconds give two steps
    // and leave about 0.01. The scale is tested each time round because a step may set it to 0,
    // which ends the loop at once.
    for (unstepped_ += scaled; unstepped_ >= Time::kFixedStep && scale_ > 0; unstepped_ -= Time::kFixedStep) {
        RunStep(Component::kFixedStep, &Component::FixedUpdate);
        routines_->ResumeDue(RoutineRunner::Phase::FixedStep);
    }

    delta_ = static_cast<float>(scaled);
    RunStep(Component::kFrameStep, &Component::Update);
    routines_->ResumeDue(RoutineRunner::Phase::Frame);
    RunStep(Component::kLateStep, &Component::LateUpdate);
    routines_->ResumeDue(RoutineRunner::Phase::EndOfFrame);

    // An OnDestroy may doom more objects, so batches are taken until none is left.
    while (!doomed_.empty()) {
        for (const RefBase& doomed : std::exchange(doomed_, {})) DestroyImmediate(doomed);
    }
    routines_->Sweep();
    remains_.clear();
}

void Scene::List(Component& component) {
    for (int step = 0; step < Component::kStepCount; ++step) {
        if (component.class_->idleSteps_ & 1U << step) continue;
        // The noted slot lets Unlist find the entry without a search.
        component.stepSlots_[step] = static_cast<int>(steps_[step].size());
        steps_[step].push_back(&component);
    }
}

void Scene::Unlist(Component& component, Component::Step step) {
    const int slot = std::exchange(component.stepSlots_[step], Component::kUnlisted);
    if (slot == Component::kUnlisted) return;
    // Blanked, not erased: a pass may be walking this list by index, and the other components'
    // slots must stay right.
    steps_[step][slot] = nullptr;
    gapped_[step] = true;
}

void Scene::RunStarts() {
    // A Start may enable further components, which are queued anew and get their own Start in the
    // next round.
    while (!starting_.empty()) {
        for (const auto& component : std::exchange(starting_, {})) {
            // The order matters: a component that is not running now is skipped without being
            // marked as started.
            if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
            // Listed before the call, so that a component which disables itself in Start can be
            // unlisted again.
            List(*component);
            component->Call(&Component::Start);
        }
    }
}

void Scene::RunStep(Component::Step step, void (Component::*callback)()) {
    RunStarts();
    // Whatever is enabled during the pass waits for the next; whatever is disabled leaves a gap.
    auto& listed = steps_[step];
    for (std::size_t slot = 0, count = listed.size(); slot < count; ++slot) {
        if (listed[slot]) listed[slot]->Call(callback);
    }
    if (!std::exchange(gapped_[step], false)) return;
    std::erase(listed, nullptr);
    // Closing gaps shifts the entries, so slots are numbered anew: in a, null, b, the slot of b
    // goes from 2 to 1.
    for (int slot = 0; Component * component : listed) component->stepSlots_[step] = slot++;
}

void Scene::Retire(Component& component) {
    // Marked before any callback runs, so a callback that destroys the same component again ends
    // here.
    if (std::exchange(component.dying_, true)) return;
    component.Settle();
    // A component that never woke gets no OnDestroy.
    if (component.wakefulness_ != Component::Wakefulness::Asleep) component.Call(&Component::OnDestroy);
}

void Scene::ExpireTree(GameObject& object) {
    object.Expire();
    for (const auto& component : object.components_) component->Expire();
    for (const auto& child : object.children_) ExpireTree(*child);
}

void Scene::DestroyObject(GameObject& object) {
    if (std::exchange(object.dying_, true)) return;
    object.Settle();
    // An OnDestroy may destroy components further down this list, so each reference is tested
    // before use.
    for (const auto& component : object.GetComponentsInChildren<Component>(Hidden::Include)) {
        if (component) Retire(*component);
    }
    ExpireTree(object);
    remains_.push_back(object.Detach());
    object.parent_ = nullptr;
}

void Scene::DestroyComponent(Component& component) {
    if (component.dying_) return;
    Retire(component);
    component.Expire();
    GameObject& owner = *component.owner_;
    // The cast gives null for a component that is no Placement, so an object without one must be
    // ruled out first. Otherwise the object keeps the last position that its placement gave.
    if (owner.placement_ && owner.placement_ == dynamic_cast<Placement*>(&component)) {
        owner.position_ = std::exchange(owner.placement_, nullptr)->PlacedPosition();
    }
    const auto place = std::ranges::find(owner.components_, &component, &std::unique_ptr<Component>::get);
    remains_.push_back(std::move(*place));
    owner.components_.erase(place);
}

void Destroy(const RefBase& objectOrComponent) {
    if (objectOrComponent) Scene::Current().doomed_.push_back(objectOrComponent);
}

void DestroyImmediate(const RefBase& objectOrComponent) {
    // A null target fails both casts, so nothing happens.
    if (auto* object = dynamic_cast<GameObject*>(objectOrComponent.Target())) {
        Scene::Current().DestroyObject(*object);
    } else if (auto* component = dynamic_cast<Component*>(objectOrComponent.Target())) {
        Scene::Current().DestroyComponent(*component);
    }
}

}  // namespace lantern
