#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/InstanceRef.h"

namespace game {

// Holds the interstitial frequency, solanhienxenke: how many result-panel openings go by per
// interstitial advert. 0 until 2 s of game time after it starts; then the remote value, or 1
// when offline, or still 0 when the remote value cannot be read; then fixed for the run.
//
// Read it through `reff`:
//   ShowBannerOpen::reff.Read(&ShowBannerOpen::solanhienxenke, std::int64_t{0});
class ShowBannerOpen : public engine::Behaviour {
public:
    static engine::InstanceRef<ShowBannerOpen> reff;

    bool showBannerOpenApp = false;
    std::int64_t solanhienxenke = 0;

    static constexpr float kReadDelaySeconds = 2.0f;

    void Start() override;
    void Delay2();
};

}  // namespace game
