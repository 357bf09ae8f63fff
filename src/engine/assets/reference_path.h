#pragma once

#include <vector>

#include "engine/core/document.h"
#include "engine/scene/game_object.h"

namespace lantern {

/// Follows the text of a `Ref` field from `from`, staying within `top`, to the objects or components of
/// the `wanted` type that it names. One that dangles is an error at `source`.
std::vector<RefBase> FollowReference(const Document& source, TypeKey wanted, GameObject& from, GameObject& top);

}  // namespace lantern
