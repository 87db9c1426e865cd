#include "platform/desktop/SystemReachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace platform {

namespace {

constexpr auto kCacheFor = std::chrono::seconds(1);
constexpr unsigned long kRouteUp = 0x1;  // RTF_UP

// A route table's flags field (hex) says the route is up, through one of the interfaces.
bool RouteUp(const std::string& flagsText, const std::string& name, const std::set<std::string>& interfaces) {
    unsigned long flags = 0;
    try {
        flags = std::stoul(flagsText, nullptr, 16);
    } catch (const std::exception&) {
        return false;
    }
    return (flags & kRouteUp) != 0 && interfaces.contains(name);
}

std::set<std::string> RunningInterfaces() {
    std::set<std::string> names;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return names;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        if ((flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0) {
            names.insert(entry->ifa_name);
        }
    }
    ::freeifaddrs(list);
    return names;
}

// /proc/net/route: a header line, then "Iface Destination Gateway Flags ..." in hex.
bool HasIpv4Route(const std::filesystem::path& file, const std::set<std::string>& interfaces) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name, destination, gateway, flagsText;
        if (!(fields >> name >> destination >> gateway >> flagsText)) continue;
        if (RouteUp(flagsText, name, interfaces)) return true;
    }
    return false;
}

// /proc/net/ipv6_route: ten fields, the interface last; link-local routes (fe80::/10) exist on
// every interface that is up and do not reach anything beyond the link.
bool HasIpv6Route(const std::filesystem::path& file, const std::set<std::string>& interfaces) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string destination, field, name;
        fields >> destination;
        for (int i = 0; i < 8; ++i) fields >> field;
        const std::string flagsText = field;
        if (!(fields >> name)) continue;
        if (destination.rfind("fe8", 0) == 0 || destination.rfind("ff", 0) == 0) continue;
        if (RouteUp(flagsText, name, interfaces)) return true;
    }
    return false;
}

}  // namespace

SystemReachability::SystemReachability(std::filesystem::path procNet) : procNet_(std::move(procNet)) {}

bool SystemReachability::IsReachable() {
    if (forcedOffline_) return false;
    const auto now = std::chrono::steady_clock::now();
    if (!checkedAt_ || now - *checkedAt_ >= kCacheFor) {
        lastAnswer_ = HasRoutedInterface();
        checkedAt_ = now;
    }
    return lastAnswer_;
}

bool SystemReachability::HasRoutedInterface() const {
    const std::set<std::string> interfaces = RunningInterfaces();
    if (interfaces.empty()) return false;
    return HasIpv4Route(procNet_ / "route", interfaces) || HasIpv6Route(procNet_ / "ipv6_route", interfaces);
}

}  // namespace platform
