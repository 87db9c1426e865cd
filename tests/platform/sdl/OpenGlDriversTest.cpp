#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/OpenGlDrivers.h"

namespace {

using platform::OpenGlDrivers;

// A stand-in for /dev holding the device files named.
class Devices {
public:
    Devices() {
        std::string pattern = (std::filesystem::temp_directory_path() / "loolines-dev-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
    }
    ~Devices() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
        ::unsetenv("LIBGL_ALWAYS_SOFTWARE");
    }
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;

    void Add(const std::string& name) {
        std::filesystem::create_directories((root_ / name).parent_path());
        std::ofstream(root_ / name).put('\n');
    }
    bool HardwarePossible() const { return OpenGlDrivers::HardwarePossible(root_); }

private:
    std::filesystem::path root_;
};

TEST(OpenGlDrivers, WithoutAGpuDeviceTheOnlyOpenGlIsSoftware) {
    Devices machine;
    EXPECT_FALSE(machine.HardwarePossible());
    machine.Add("dri/by-path/placeholder");
    machine.Add("null");
    EXPECT_FALSE(machine.HardwarePossible());
}

TEST(OpenGlDrivers, ARenderNodeACardOrAnNvidiaDeviceCanRunOpenGl) {
    for (const char* device : {"dri/renderD128", "dri/card0", "nvidia0"}) {
        Devices machine;
        machine.Add(device);
        EXPECT_TRUE(machine.HardwarePossible()) << device;
    }
}

TEST(OpenGlDrivers, MesaToldToRasteriseInSoftwareOverridesTheGpu) {
    Devices machine;
    machine.Add("dri/renderD128");
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    EXPECT_FALSE(machine.HardwarePossible());
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "0", 1);
    EXPECT_TRUE(machine.HardwarePossible());
}

TEST(OpenGlDrivers, TellsSoftwareRasterisersFromGpus) {
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
    };
    for (const auto& c : cases) EXPECT_EQ(OpenGlDrivers::IsSoftwareRasterizer(c.renderer), c.software) << c.renderer;
}

}  // namespace
