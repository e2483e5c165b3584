#include "kwfp/version.h"

#include <string_view>

#include "common/text.h"
#include "platform/platform.h"

namespace {

constexpr std::string_view kVersion = "Inner 2.6.0.3";
constexpr std::string_view kCompileTime = __DATE__ " " __TIME__;

void show(std::string_view text) { kwfp::platform::showOnConsole(kwfp::concat({text, "\nPress Any Key Exit!"})); }

}  // namespace

void GetKwfpVersion(char* buffer) { kwfp::copyToBuffer(kVersion, buffer); }

void GetKwfpCompTime(char* buffer) { kwfp::copyToBuffer(kCompileTime, buffer); }

void PrintKwfpVersion() { show(kVersion); }

void PrintKwfpCompTime() { show(kCompileTime); }
