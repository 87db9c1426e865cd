#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The update check against the remote configuration's published version ("PHIEN_BAN"): 2 s of
// game time after it starts, a published version different from the app's own shows
// hopthoaiUpdate. Offline, the app's own version stands in, so no dialog appears. It never moves
// on to the game scene by itself; the ad service's launch or the dialog's buttons do.
class UpdateManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> hopthoaiUpdate;
    engine::Ref<engine::GameObject> LopPhu;

    static constexpr float kDelaySeconds = 2.0f;
    static constexpr const char* kPublishedPrefix = "ver remote config:";

    void Start() override;

    void OpenLink(const std::string& link);
    void NotNow();

private:
    void tatlopphu();
    void delay();
};

}  // namespace game
