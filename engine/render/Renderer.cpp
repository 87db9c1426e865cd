#include "engine/render/Renderer.h"

namespace engine {
void Renderer::Render() { (void)runtime_; }
}  // namespace engine
