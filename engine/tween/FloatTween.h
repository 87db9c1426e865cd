#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// Hands a value running from `from` to `to` to a setter, e.g. an opacity.
class FloatTween : public Tween {
public:
    FloatTween(Object* boundTo, float from, float to, double seconds, std::function<void(float)> setter);

protected:
    void Apply(double u) override;

private:
    float from_;
    float to_;
    std::function<void(float)> setter_;
};

}  // namespace engine
