/*
 * Sorts log lines into three lists by level through a sink that holds this object's address, so
 * the destructor must replace it.
 */
#include "tests/support/log_capture.h"

#include "platform/log.h"

LogCapture::LogCapture() {
  Log::SetSink([this](Log::Level level, std::string_view line) {
    (level == Log::Level::Error ? errors : level == Log::Level::Warning ? warnings : infos).emplace_back(line);
  });
}

LogCapture::~LogCapture() { Log::SetSink({}); }

// One call removes every error that contains the text, not just the first.
bool LogCapture::TakeError(std::string_view text) {
  return std::erase_if(errors, [text](const std::string& line) { return line.find(text) != std::string::npos; }) > 0;
}
