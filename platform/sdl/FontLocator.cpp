/*
 * Looks for a font file at fixed paths first, then asks fc-match in a child process, and for the
 * rounded face finally starts over with the plain one. An empty string means "not found" all the
 * way through, so a failed pipe, a missing program and an answer that is no file all end alike.
 * Nothing is cached: each Find repeats the search.
 */
#include "platform/sdl/FontLocator.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>

extern char** environ;

namespace platform {

namespace {

bool IsFile(const std::string& path) {
    std::error_code error;
    // The overload with an error code returns false where the other one would throw, for example
    // on a directory that may not be read.
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// Runs a program (no shell) and returns what it printed, at most a few kilobytes.
std::string Output(std::vector<std::string> arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output becomes the pipe's write end, and the read end, which is the
    // parent's, is closed.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    // The pointers lead into the strings of arguments, so that vector must stay unchanged until
    // the spawn is done. The list has to end with a null pointer.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its own write end, or read would keep waiting for more after the
    // child has exited.
    close(pipeEnds[1]);
    std::string text;
    if (spawned == 0) {
        std::array<char, 512> buffer{};
        ssize_t got = 0;
        // The limit is tested before each read of up to 512 bytes, so the text can reach 4095 +
        // 512 = 4607 bytes.
        while (text.size() < 4096 && (got = read(pipeEnds[0], buffer.data(), buffer.size())) > 0) {
            text.append(buffer.data(), static_cast<std::size_t>(got));
        }
        int status = 0;
        // Collects the child so that it does not remain as a zombie. Output of a run that failed
        // or was killed by a signal is discarded.
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) text.clear();
    }
    close(pipeEnds[0]);
    return text;
}

}  // namespace

std::vector<std::string> FontLocator::KnownPaths(bool bold, engine::FontFace face) {
    if (face == engine::FontFace::Rounded) {
        const std::string file = bold ? "Comfortaa-Bold.ttf" : "Comfortaa-Regular.ttf";
        return {"/usr/share/fonts/truetype/comfortaa/" + file,  // Debian, Ubuntu
                "/usr/share/fonts/comfortaa/" + file, "/usr/share/fonts/TTF/" + file,
                "/usr/local/share/fonts/comfortaa/" + file};
    }
    const std::string file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    return {"/usr/share/fonts/truetype/dejavu/" + file,  // Debian, Ubuntu
            "/usr/share/fonts/dejavu-sans-fonts/" + file,  // Fedora
            "/usr/share/fonts/TTF/" + file,               // Arch
            "/usr/share/fonts/dejavu/" + file,
            "/usr/local/share/fonts/dejavu/" + file};
}

std::string FontLocator::AskFontconfig(const std::string& family, bool bold) {
    // fc-match always answers with some font; only a file of the family asked for will do.
    std::string path = Output({"fc-match", "--format=%{file}", bold ? family + ":bold" : family});
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
    return IsFile(path) ? path : std::string();
}

std::string FontLocator::Find(bool bold, engine::FontFace face) {
    for (const std::string& path : KnownPaths(bold, face)) {
        if (IsFile(path)) return path;
    }
    if (face == engine::FontFace::Rounded) {
        const std::string rounded = AskFontconfig("Comfortaa", bold);
        // Checks the path because another family's font may come back; leaving out the first
        // letter accepts both "Comfortaa" and "comfortaa".
        if (rounded.find("omfortaa") != std::string::npos) return rounded;
        // This recurses once at most, since the plain face does not enter this branch.
        return Find(bold, engine::FontFace::Plain);
    }
    return AskFontconfig("DejaVu Sans", bold);
}

}  // namespace platform
