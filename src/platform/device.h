#pragma once

#include <string>

namespace lantern {

/// What the machine says about itself. The defaults describe a made-up one, for tests and scenarios.
struct Device {
    /// The same on every run, and not for showing or sending as it is. Empty when the machine has none.
    std::string identity = "simulated-device";
    std::string platformName = "Linux";
    std::string model = "Simulated";
    std::string name = "lantern";
    std::string address = "127.0.0.1";

    static Device OfThisMachine();
};

}  // namespace lantern
