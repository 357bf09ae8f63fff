#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace lantern {

class PooledObject;

/// Keeps the copies that it has made of each template, and hands out the most recently freed one first.
/// Copies are hidden when they come back, never destroyed.
class ObjectPool {
public:
    /// The copies lie under `parent`, or without one under a new object of that name.
    void Init(std::string poolName, const Ref<GameObject>& parent);
    void Preload(const Ref<PooledObject>& source, int count);
    Ref<PooledObject> Spawn(const Ref<PooledObject>& source, Vec3 position, Quat rotation);
    /// A copy that is free already stays as it is.
    void Despawn(PooledObject& copy);
    void DisableAll();

    /// In the order in which they were handed out.
    const std::vector<Ref<PooledObject>>& Spawned() const { return spawnedObjects; }

    // For finding leaks: the copies that all pools of this thread have made and not yet lost with their scene,
    // and how many of them are handed out.
    static std::size_t CopiesHeld();
    static std::size_t CopiesInUse();

private:
    struct PoolObjects {
        std::vector<Ref<PooledObject>> poolObjects;
        std::vector<int> reusableIdx;
    };

    Ref<PooledObject> MakeCopy(const Ref<PooledObject>& source, Vec3 position, Quat rotation);

    Ref<GameObject> poolParent;
    OrderedMap<Ref<PooledObject>, PoolObjects> allObjects;
    std::vector<Ref<PooledObject>> spawnedObjects;
};

/// What every pooled copy is, whatever its class.
class PooledObject : public Component {
public:
    /// How long a spawn lasts, in frame time; 0 is until it is ended.
    float despawnTime = 0;
    FIELDS(PooledObject, Component, despawnTime)

    int poolObjectIdx = 0;

    ~PooledObject() override;

    /// Returns it to its pool.
    void End();

protected:
    void Update() override;
    /// Called with true at every spawn.
    virtual void SetVisible(bool /*show*/) {}

private:
    friend class ObjectPool;

    ObjectPool* pool_ = nullptr;
    Ref<PooledObject> keyTemplate;
    float remainDespawnTime = 0;
    bool spawned_ = false;
};

/// Base of a class of short-lived objects that has a pool of its own in each scene.
template <class T>
class PoolObject : public PooledObject {
public:
    FIELDS(PoolObject, PooledObject)

    static ObjectPool& Pool() { return Scene::Current().Local<OwnPool>(); }

    static void StaticInit(std::string poolName, const Ref<GameObject>& parent) {
        Pool().Init(std::move(poolName), parent);
    }
    static void Preload(const Ref<T>& source, int count) { Pool().Preload(source, count); }
    static Ref<T> Spawn(const Ref<T>& source, Vec3 position, Quat rotation) {
        return Ref<T>::Unchecked(Pool().Spawn(source, position, rotation));
    }
    static void DespawnImmediate(const Ref<T>& copy) {
        if (copy) copy->End();
    }
    static void DisableAll() { Pool().DisableAll(); }

private:
    struct OwnPool : ObjectPool {};
};

}  // namespace lantern
