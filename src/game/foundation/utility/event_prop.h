#pragma once

#include <map>

#include "engine/core/event.h"
#include "game/foundation/utility/cx.h"
#include "game/foundation/utility/updatable.h"

namespace lantern {

/// A value that announces its changes, and that can follow and feed a value kept elsewhere.
template <class T>
class EventProp : public Updatable {
public:
    using Getter = std::function<T()>;
    using Callback = std::function<void(const T&)>;

    Event<const T&> OnValueChanged;

    explicit EventProp(T initial = {}) : _value(std::move(initial)) {}
    EventProp(Getter getter, Callback setter) : _value(getter()) {
        SyncEveryFrame(std::move(getter), std::move(setter));
    }

    T Value() const { return IsGetterSyncing() ? syncGetter() : _value; }
    const T& OldValue() const { return _oldValue; }
    bool IsChanging() const { return changing_; }
    bool IsGetterSyncing() const { return syncGetter != nullptr; }
    bool IsSetterSyncing() const { return syncSetter != nullptr; }

    /// A write made by one of its own handlers is ignored.
    void SetValue(T value) {
        if (changing_) return;
        _oldValue = std::exchange(_value, std::move(value));
        changing_ = true;
        const std::unique_ptr<bool, void (*)(bool*)> settle(&changing_, [](bool* flag) { *flag = false; });
        if (!(_oldValue == _value)) OnValueChanged.Raise(_value);
        if (IsSetterSyncing()) syncSetter(_value);
    }

    /// A new key's action joins the handlers, and all of them hear the current value.
    void OnValueChanged_BindByKey(const std::string& key, Callback action) {
        const auto [binding, isNew] = OnValueChanged_BindedActions.try_emplace(key);
        if (!isNew) return;
        OnValueChanged.Add(&binding->second, std::move(action));
        OnValueChanged.Raise(Value());
    }
    void OnValueChanged_UnbindByKey(const std::string& key) { OnValueChanged_BindedActions.erase(key); }
    void OnValueChanged_UnbindByKeyAll() { OnValueChanged_BindedActions.clear(); }

    void SyncEveryFrame(Getter getter, Callback setter = {}) {
        syncGetter = std::move(getter);
        syncSetter = std::move(setter);
        if (std::ranges::count(allUpdatables, this) == 0) allUpdatables.push_back(this);
    }

    void Unsync() {
        syncGetter = nullptr;
        syncSetter = nullptr;
        std::erase(allUpdatables, this);
    }

    void update() override {
        if (IsGetterSyncing()) SetValue(syncGetter());
    }

    void Dispose() {
        OnValueChanged_UnbindByKeyAll();
        OnValueChanged.Clear();
        Unsync();
        _value = _oldValue = T();
    }

    std::string ToString() const { return cx::I(Value(), ","); }

private:
    /// Owns a subscription, which the event forgets when this goes.
    struct Binding : Tracked {};

    T _value;
    T _oldValue{};
    bool changing_ = false;
    std::map<std::string, Binding> OnValueChanged_BindedActions;
    Getter syncGetter;
    Callback syncSetter;
};

}  // namespace lantern
