#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* toString(LogLevel level);

// The engine's log. Every line goes to each sink; with no sink it goes nowhere.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  void addSink(Sink sink) { sinks_.push_back(std::move(sink)); }

  void info(std::string_view message) { write(LogLevel::Info, message); }
  void warning(std::string_view message) { write(LogLevel::Warning, message); }
  void error(std::string_view message) { write(LogLevel::Error, message); }
  void write(LogLevel level, std::string_view message);

 private:
  std::vector<Sink> sinks_;
};

// A sink that writes "level: message" lines to standard error.
Log::Sink stderrSink();

}  // namespace engine
