#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Kept for the callers that ask it for an interstitial: it shows nothing. The interstitials that
// do appear come from the result panels.
class AdvertisingInterstitial : public engine::Behaviour {
public:
    void ShowAD();
};

}  // namespace game
