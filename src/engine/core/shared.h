#pragma once

#include <memory>
#include <utility>

#include "engine/core/type_key.h"

namespace lantern {

/// Shared ownership of a record, compared by identity. Following an empty one throws, because a null
/// in a server reply can put one anywhere.
template <class T>
class Shared : public std::shared_ptr<T> {
public:
    using std::shared_ptr<T>::shared_ptr;
    Shared(std::shared_ptr<T> pointer) : std::shared_ptr<T>(std::move(pointer)) {}

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!this->get()) ThrowMissing(KeyOf<T>());
        return this->get();
    }
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace lantern
