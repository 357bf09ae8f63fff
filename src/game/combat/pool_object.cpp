/*
 * Recycles copies of templates: a spawn takes a free copy or makes one, and ending it, by call or
 * by its timer, makes it free again. Each copy remembers its pool, its template and its index,
 * which is how it finds its way back. Two counters per thread follow the copies of all pools.
 */
#include "game/combat/pool_object.h"

#include "engine/scene/instantiate.h"
#include "game/combat/step_helpers.h"

namespace lantern {
namespace {

thread_local std::size_t copiesHeld = 0;
thread_local std::size_t copiesInUse = 0;

}  // namespace

std::size_t ObjectPool::CopiesHeld() {
    return copiesHeld;
}

std::size_t ObjectPool::CopiesInUse() {
    return copiesInUse;
}

void ObjectPool::Init(std::string poolName, const Ref<GameObject>& parent) {
    *this = {};
    poolParent = parent ? parent : GameObject::Create(std::move(poolName));
}

Ref<PooledObject> ObjectPool::MakeCopy(const Ref<PooledObject>& source, Vec3 position, Quat rotation) {
    auto copy = Instantiate(source, {poolParent, position, rotation});
    auto& copies = allObjects[source].poolObjects;
    copy->pool_ = this;
    copy->keyTemplate = source;
    // Copies are only appended, so the index stays valid for the pool's free list.
    copy->poolObjectIdx = static_cast<int>(copies.size());
    copies.push_back(copy);
    ++copiesHeld;
    return copy;
}

void ObjectPool::Preload(const Ref<PooledObject>& source, int count) {
    for (; count > 0; --count) {
        const auto copy = MakeCopy(source, {}, {});
        copy->Owner().SetActive(false);
        allObjects[source].reusableIdx.push_back(copy->poolObjectIdx);
    }
}

Ref<PooledObject> ObjectPool::Spawn(const Ref<PooledObject>& source, Vec3 position, Quat rotation) {
    auto& [copies, free] = allObjects[source];
    Ref<PooledObject> copy;
    if (free.empty()) {
        copy = MakeCopy(source, position, rotation);
    } else {
        copy = copies[free.back()];
        free.pop_back();
        // The copy is placed before it is activated, so code that runs on enabling sees the new
        // position.
        copy->Owner().SetPosition(position);
        copy->Owner().SetRotation(rotation);
        copy->Owner().SetActive(true);
    }
    copy->remainDespawnTime = copy->despawnTime;
    if (!std::exchange(copy->spawned_, true)) ++copiesInUse;
    copy->SetVisible(true);
    spawnedObjects.push_back(copy);
    return copy;
}

void ObjectPool::Despawn(PooledObject& copy) {
    // The flag is cleared first, so a second call, even one made while the object is being
    // deactivated, cannot list the same index as free twice.
    if (!std::exchange(copy.spawned_, false)) return;
    --copiesInUse;
    GameObject& object = copy.Owner();
    if (object.Parent() && object.Parent()->ActiveInHierarchy()) object.SetParent(poolParent);
    object.SetActive(false);
    copy.remainDespawnTime = 0;
    EraseFirst(spawnedObjects, &copy);
    allObjects[copy.keyTemplate].reusableIdx.push_back(copy.poolObjectIdx);
}

void ObjectPool::DisableAll() {
    // Destroyed copies leave empty entries that cannot be ended, so they go first. Each End then
    // removes its own entry, which is what finishes the loop.
    std::erase(spawnedObjects, nullptr);
    while (!spawnedObjects.empty()) spawnedObjects.front()->End();
}

// A copy destroyed while handed out lowers both counts, and an object that no pool made lowers
// neither.
PooledObject::~PooledObject() {
    if (pool_) --copiesHeld;
    if (spawned_) --copiesInUse;
}

void PooledObject::End() {
    if (pool_) pool_->Despawn(*this);
}

void PooledObject::Update() {
    if (remainDespawnTime > 0 && (remainDespawnTime -= Time::Delta()) <= 0) End();
}

}  // namespace lantern
