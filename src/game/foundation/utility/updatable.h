#pragma once

#include <vector>

namespace lantern {

/// A value that wants an update each frame. Whoever uses one also walks `allUpdatables`; the game does not.
class Updatable {
public:
    static inline std::vector<Updatable*> allUpdatables;

    Updatable() = default;
    Updatable(const Updatable&) = delete;
    Updatable& operator=(const Updatable&) = delete;
    virtual ~Updatable() { std::erase(allUpdatables, this); }

    virtual void update() {}
};

}  // namespace lantern
