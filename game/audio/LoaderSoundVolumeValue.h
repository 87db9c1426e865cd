#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"

namespace game {

// Applies the music and effects levels from the options screen's switches and sliders to the
// runtime's mixer, and lifts the global audio pause.
class LoaderSoundVolumeValue : public engine::Behaviour {
public:
    engine::Ref<engine::Switch> _musicSwitcher;
    engine::Ref<engine::Slider> _musicSlider;
    engine::Ref<engine::Switch> _soundsSwitcher;
    engine::Ref<engine::Slider> _soundsSlider;

    void LoadValues();

private:
    void Apply(const char* parameter, const engine::Switch* toggle, const engine::Slider* slider);
};

}  // namespace game
