#pragma once

namespace engine {

class TweenManager {
public:
    void Update(float deltaSeconds);
};

}  // namespace engine
