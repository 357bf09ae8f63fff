/*
 * Decides whether an amount meets a requirement under one of five comparison rules.
 */
#pragma once

#include "engine/core/enum.h"

namespace lantern {

/// Compares two amounts by a rule that content can name.
struct ValueChecker {
    MEMBER_ENUM(CheckType, OrAbove, OrUnder, Exactly, Above, Under);

    // The amount at hand comes first, the required one second. With 5 and 5, `OrAbove`, `OrUnder`
    // and `Exactly` hold, while `Above` and `Under` fail. `Exactly` allows no rounding tolerance.
    static constexpr bool Check(CheckType type, float sourceAmount, float needAmount) {
        switch (type) {
            case CheckType::OrAbove: return sourceAmount >= needAmount;
            case CheckType::OrUnder: return sourceAmount <= needAmount;
            case CheckType::Exactly: return sourceAmount == needAmount;
            case CheckType::Above: return sourceAmount > needAmount;
            case CheckType::Under: return sourceAmount < needAmount;
        }
        return false;
    }
};

}  // namespace lantern
