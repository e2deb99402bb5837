/*
 * Passes log messages to the browser's console through the JavaScript bridge.
 */
#include "engine/web/ConsoleLog.h"

#include <string>

#include "engine/web/JsBridge.h"

namespace engine::web {

Log::Sink consoleSink() {
  return [](LogLevel level, std::string_view message) {
    const int kind = level == LogLevel::Error ? 2 : level == LogLevel::Warning ? 1 : 0;
    // The copy adds the terminating zero that a string_view may lack.
    wsConsole(kind, std::string(message).c_str());
  };
}

}  // namespace engine::web
