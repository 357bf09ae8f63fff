#pragma once

namespace lantern {

/// The one `T` of the process, made on first use by whichever thread comes first.
template <class T>
struct ThreadSafeSingleton {
    static T& Instance() {
        // The language locks around the first initialisation.
        static T instance;
        return instance;
    }
};

}  // namespace lantern
