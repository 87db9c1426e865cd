#pragma once

namespace engine {

class AudioSystem {};

}  // namespace engine
