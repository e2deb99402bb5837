/*
 * Names the log levels and passes each message to the sinks in the order they were added.
 */
#include "engine/platform/Log.h"

#include <cstdio>

namespace engine {

const char* toString(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void Log::write(LogLevel level, std::string_view message) {
  for (const Sink& sink : sinks_) sink(level, message);
}

Log::Sink stderrSink() {
  return [](LogLevel level, std::string_view message) {
    // A string_view need not end in a zero byte, so its length goes along as the precision.
    std::fprintf(stderr, "%s: %.*s\n", toString(level), static_cast<int>(message.size()),
                 message.data());
  };
}

}  // namespace engine
