/*
 * Describes the machine from `uname`, two one-line system files and the network interfaces. A
 * source that gives nothing leads to a fallback or an empty identity, not to an error.
 */
#include "platform/device.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <fstream>

namespace lantern {
namespace {

std::string FirstLine(const char* path) {
    std::string line;
    // A file that cannot be opened leaves the line empty, which callers take as absent.
    std::getline(std::ifstream(path), line);
    return line;
}

std::optional<std::string> NetworkAddress() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return std::nullopt;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may have no address at all, so null is checked first. The first IPv4
        // address outside loopback wins.
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET && !(entry->ifa_flags & IFF_LOOPBACK))
            return inet_ntoa(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr);
    }
    return std::nullopt;
}

}  // namespace

Device Device::OfThisMachine() {
    utsname system{};
    uname(&system);
    Device device{
        .platformName = system.sysname, .model = FirstLine("/sys/class/dmi/id/product_name"), .name = system.nodename};
    if (device.model.empty()) device.model = system.machine;
    device.address = NetworkAddress().value_or(device.address);
    // The prefix keeps a digest of the identity from matching the one that another program makes.
    const std::string machineId = FirstLine("/etc/machine-id");
    // Without an ID the prefix is left off too, or all such machines would share one identity.
    device.identity = machineId.empty() ? "" : "lantern-march-" + machineId;
    return device;
}

}  // namespace lantern
