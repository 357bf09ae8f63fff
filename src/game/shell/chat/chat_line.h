#pragma once

#include <string>

namespace lantern {

struct Chat;

/// A message as it is shown, with its line break. Nothing that its sender wrote can colour it or begin another line.
std::string ChatLine(const Chat& chat);

}  // namespace lantern
