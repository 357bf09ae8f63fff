#pragma once

#include <optional>
#include <string>

namespace lantern {

/// Why the game will not talk to this address; none for HTTPS, and for plain HTTP to this machine.
std::optional<std::string> ServerUrlProblem(const std::string& url);

/// Whether it is a web, mail or store link, and so neither a local file nor a program's option.
bool IsOpenableLink(const std::string& url);

/// Hands a link to the desktop, without a shell. A failure is logged.
void OpenLink(const std::string& url);

}  // namespace lantern
