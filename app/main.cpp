#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "usage: loolines <command> [options]\n"
    "\n"
    "commands:\n"
    "  play                  open the game window\n"
    "\n"
    "options:\n"
    "  --help                show this help\n"
    "  --version             print the version\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage.data(), stderr);
        return 2;
    }
    const std::string command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(kUsage.data(), stdout);
        return 0;
    }
    if (command == "--version") {
        std::printf("loolines %s\n", LOOLINES_VERSION);
        return 0;
    }
    std::fprintf(stderr, "loolines: unknown command '%s' (see 'loolines --help')\n", command.c_str());
    return 2;
}
