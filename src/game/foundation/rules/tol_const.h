#pragma once

#include <string>

namespace lantern {

/// The links that lead out of the game. The program fills them from its settings before the first scene loads.
struct TOLConst {
    static inline std::string marketAppUrl;
    static inline std::string contactUSUrl;
    static inline std::string cafeUrl;
    static inline std::string privacyUrl;
    /// The rules of use.
    static inline std::string gameUrl;
};

}  // namespace lantern
