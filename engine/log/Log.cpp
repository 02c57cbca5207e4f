/*
 * Passes each log line to every registered LogCapture and, if printing is on and the level is high
 * enough, to stderr. Captures add themselves to g_captures when constructed and leave when
 * destroyed, so the list holds plain pointers it does not own.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

LogLevel g_printLevel = LogLevel::Warning;
bool g_printing = true;
std::vector<LogCapture*> g_captures;

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  for (LogCapture* capture : g_captures) capture->lines_.push_back({level, std::string(text)});
  if (g_printing && level >= g_printLevel) {
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
  }
}

void Log::SetPrintLevel(LogLevel level) { g_printLevel = level; }
void Log::SetPrinting(bool on) { g_printing = on; }

LogCapture::LogCapture() { g_captures.push_back(this); }
LogCapture::~LogCapture() { std::erase(g_captures, this); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return line.text.find(fragment) != std::string::npos;
  }));
}

}  // namespace engine
