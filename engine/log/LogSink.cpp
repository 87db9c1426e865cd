#include "engine/log/LogSink.h"

namespace engine {

LogSink::~LogSink() = default;

}  // namespace engine
