#pragma once

namespace engine {

class Runtime;

class Renderer {
public:
    explicit Renderer(Runtime& runtime) : runtime_(runtime) {}
    void Render();

private:
    Runtime& runtime_;
};

}  // namespace engine
