#pragma once

#include "engine/platform/Log.h"

namespace engine::web {

// A log sink that writes each line to the browser's console: information to
// console.log, warnings to console.warn, errors to console.error.
Log::Sink consoleSink();

}  // namespace engine::web
