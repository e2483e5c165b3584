#include <fcntl.h>
#include <iconv.h>
#include <link.h>
#include <strings.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>

#include "platform/platform.h"

namespace kwfp::platform {
namespace {

namespace fs = std::filesystem;

std::string_view withoutSurrounding(std::string_view text, std::string_view characters) {
  text = text.substr(0, text.find_last_not_of(characters) + 1);
  return text.substr(text.empty() ? 0 : text.find_first_not_of(characters));
}

std::string_view withoutBlanks(std::string_view text) { return withoutSurrounding(text, " \t\r"); }

bool sameName(std::string_view written, std::string_view name) {
  written = withoutBlanks(written);
  return written.size() == name.size() && strncasecmp(written.data(), name.data(), name.size()) == 0;
}

// Opening a converter loads a module, so one serves the whole process.
class GbkConverter {
 public:
  GbkConverter() : m_converter(iconv_open("GBK", "WCHAR_T")) {}
  GbkConverter(const GbkConverter&) = delete;
  GbkConverter& operator=(const GbkConverter&) = delete;
  ~GbkConverter() {
    if (isOpen()) iconv_close(m_converter);
  }

  std::string convert(wchar_t character) {
    if (!isOpen()) return {};
    std::array<char, 4> bytes{};
    char* in = reinterpret_cast<char*>(&character);
    char* out = bytes.data();
    std::size_t inLeft = sizeof character;
    std::size_t outLeft = bytes.size();
    const std::lock_guard lock(m_mutex);
    return iconv(m_converter, &in, &inLeft, &out, &outLeft) == 0 ? std::string(bytes.data(), out) : std::string();
  }

 private:
  [[nodiscard]] bool isOpen() const { return reinterpret_cast<std::intptr_t>(m_converter) != -1; }

  std::mutex m_mutex;
  iconv_t m_converter;
};

}  // namespace

std::optional<fs::path> loadedLibraryFile(std::string_view name) {
  struct Search {
    std::string fileName;
    std::optional<fs::path> found;
  } search{"lib" + std::string(name) + ".so", std::nullopt};

  const auto visit = [](dl_phdr_info* library, std::size_t /*size*/, void* data) {
    auto& [fileName, found] = *static_cast<Search*>(data);
    const fs::path file = library->dlpi_name;
    if (!file.filename().native().starts_with(fileName)) return 0;
    std::error_code ignored;
    found = fs::absolute(file, ignored);  // the process may change its directory later
    return 1;
  };
  dl_iterate_phdr(visit, &search);
  return search.found;
}

LocalTime localTime() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm time{};
  localtime_r(&now.tv_sec, &time);
  const auto millisecond = static_cast<int>(now.tv_nsec / 1'000'000);
  return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec, millisecond};
}

std::uint32_t threadId() { return static_cast<std::uint32_t>(gettid()); }

void appendToFile(const fs::path& file, std::string_view bytes) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor < 0) return;
  [[maybe_unused]] const ssize_t written = write(descriptor, bytes.data(), bytes.size());
  close(descriptor);
}

std::string profileString(const fs::path& file, std::string_view section, std::string_view key) {
  if (access(file.c_str(), R_OK) != 0) return {};  // the usual case, and cheaper than a stream
  std::ifstream lines(file);
  bool inSection = false;
  for (std::string text; std::getline(lines, text);) {
    const std::string_view line = withoutBlanks(text);
    const std::size_t equals = line.find('=');
    if (line.starts_with('[')) {
      inSection = sameName(line.substr(1, line.find(']') - 1), section);
    } else if (inSection && equals != std::string_view::npos && sameName(line.substr(0, equals), key)) {
      return std::string(withoutSurrounding(withoutBlanks(line.substr(equals + 1)), "\"'"));
    }
  }
  return {};
}

std::string gbkBytes(char16_t character) {
  static GbkConverter converter;
  return converter.convert(character);
}

void showOnConsole(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
  std::getchar();
}

std::string machineIdentifier(MachineId /*kind*/, std::string_view /*address*/) { return {}; }

}  // namespace kwfp::platform
