#include "common/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <vector>

#include "common/host_folder.h"
#include "common/text.h"
#include "platform/platform.h"

namespace kwfp {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLogSubfolder = "_skpclog";
constexpr std::size_t kFilesKept = 8;
constexpr std::size_t kMostEntriesCounted = 1000;

// Deletes the oldest day's file when there are too many: one file for each start of a process.
void pruneLogFolder(const fs::path& folder) {
  std::error_code error;
  std::vector<fs::directory_entry> entries;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    entries.push_back(*entry);
  }
  std::sort(entries.begin(), entries.end());
  entries.resize(std::min(entries.size(), kMostEntriesCounted));
  std::erase_if(entries, [&](const fs::directory_entry& entry) { return entry.is_directory(error); });
  if (entries.size() > kFilesKept) fs::remove(entries.front(), error);
}

void prepareLogFolder(const fs::path& folder) {
  std::error_code ignored;
  fs::create_directory(folder, ignored);
  pruneLogFolder(folder);
}

class Log {
 public:
  void write(std::string_view tag, std::string_view text) {
    const LogLock lock(m_mutex);
    const platform::LocalTime now = platform::localTime();
    appendLogLine(makeLogPath(now), now, tag, text);
  }

 private:
  using LogLock = std::lock_guard<std::mutex>;

  void setLogPaths() { m_logFolder = hostFolder() / kLogSubfolder; }

  fs::path makeLogPath(const platform::LocalTime& now) {
    if (m_logFolder.empty()) {
      setLogPaths();
      prepareLogFolder(m_logFolder);
    }
    std::array<char, 64> name{};
    std::snprintf(name.data(), name.size(), "_%04d-%02d-%02d.log", now.year, now.month, now.day);
    return m_logFolder / name.data();
  }

  static void appendLogLine(const fs::path& file, const platform::LocalTime& now, std::string_view tag,
                            std::string_view text) {
    std::array<char, 128> stamp{};
    std::snprintf(stamp.data(), stamp.size(), "%04d-%02d-%02d %02d:%02d:%02d.%03d %08x ", now.year, now.month, now.day,
                  now.hour, now.minute, now.second, now.millisecond, platform::threadId());
    platform::appendToFile(file, concat({stamp.data(), tag, " : ", text, "\r\n"}));
  }

  std::mutex m_mutex;
  fs::path m_logFolder;
};

}  // namespace

void writeLog(std::string_view tag, std::string_view text) {
  static Log log;  // made by the first line, and so destroyed after whatever writes the last
  log.write(tag, text);
}

}  // namespace kwfp
