#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/desktop/SystemReachability.h"
#include "platform/desktop/SystemUrlOpener.h"
#include "tests/engine/storage/TempDataFolder.h"

namespace {

// The browser gets the address as one argument, never through a shell.
TEST(SystemUrlOpener, HandsTheAddressOverAsOneArgument) {
    testing_support::TempDataFolder folder;
    const auto script = folder.path() / "fake-browser";
    const auto out = folder.path() / "args.txt";
    testing_support::WriteText(script, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + out.string() + "'\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    platform::SystemUrlOpener opener(script.string());
    const std::string hostile = "https://x.example/?a=1;touch $HOME/pwned&b=`id`";
    ASSERT_TRUE(opener.Open(hostile));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (testing_support::ReadText(out).empty() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(testing_support::ReadText(out), "1|" + hostile);
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
}

bool HasRunningNonLoopbackInterface(std::string& name) {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return false;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if ((entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) {
            name = entry->ifa_name;
            break;
        }
    }
    ::freeifaddrs(list);
    return !name.empty();
}

TEST(SystemReachability, NeedsARouteThroughAnInterfaceThatIsUp) {
    std::string interface;
    if (!HasRunningNonLoopbackInterface(interface)) GTEST_SKIP() << "no network interface other than loopback";
    testing_support::TempDataFolder folder;
    const std::string header = "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\n";
    const auto reachable = [&](const std::string& route, const std::string& route6) {
        testing_support::WriteText(folder.path() / "route", header + route);
        testing_support::WriteText(folder.path() / "ipv6_route", route6);
        return platform::SystemReachability(folder.path()).HasRoutedInterface();
    };
    EXPECT_TRUE(reachable(interface + "\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\n", ""));
    EXPECT_FALSE(reachable("lo\t0000007F\t00000000\t0001\t0\t0\t0\t000000FF\n", ""));
    EXPECT_FALSE(reachable(interface + "\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\n", ""));  // not up
    const std::string six = " 00000000000000000000000000000000 00 00000000000000000000000000000000 00000100 "
                            "00000001 00000000 00000001 " + interface + "\n";
    EXPECT_TRUE(reachable("", "fd000000000000000000000000000000 40" + six));
    EXPECT_FALSE(reachable("", "fe800000000000000000000000000000 40" + six));  // link-local only

    testing_support::WriteText(folder.path() / "route", header + interface + "\t00000000\t010200C0\t0003\t0\t0\t0\t0\n");
    platform::SystemReachability forced(folder.path());
    EXPECT_TRUE(forced.IsReachable());
    forced.SetForcedOffline(true);
    EXPECT_FALSE(forced.IsReachable());
}

}  // namespace
