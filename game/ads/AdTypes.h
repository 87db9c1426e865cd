#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The advert kinds, with the names traces and configuration use for them.
enum class AdKind { AppOpen, Interstitial, Rewarded, Banner };

constexpr std::string_view AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::AppOpen: return "appOpen";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded";
        case AdKind::Banner: return "banner";
    }
    return "unknown";
}

// An advert request; it carries no keywords or extras.
struct AdRequest {};

// Why a load failed, or why a loaded advert could not be shown.
struct AdError {
    std::string message;
    const std::string& GetMessage() const { return message; }
};

struct InitializationStatus {
    bool complete = true;
};

struct Reward {
    std::string Type;
    double Amount = 0.0;
};

// What an advert earned: micros of the currency.
struct AdValue {
    std::int64_t Value = 0;
    std::string CurrencyCode;
};

enum class ScreenOrientation { Portrait, Landscape };
enum class AdPosition { Bottom, Top };

// The standard banner, in canvas units of the portrait reference screen.
struct AdSize {
    float width = 1080.0f;
    float height = 170.0f;
    static AdSize Banner() { return {}; }
};

}  // namespace game
