/*
 * Gives the abstract device's virtual destructor its one out-of-line definition.
 */
#include "engine/render/RenderDevice.h"

namespace engine {

RenderDevice::~RenderDevice() = default;

}  // namespace engine
