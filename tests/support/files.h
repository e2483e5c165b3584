// Files that a test makes, each removed by its guard however the test ends.
#pragma once

#include <filesystem>
#include <string_view>

namespace kwfp::test {

// A new empty folder in the system's temporary folder, removed with all that it holds.
class OwnFolder {
 public:
  OwnFolder();
  OwnFolder(const OwnFolder&) = delete;
  OwnFolder& operator=(const OwnFolder&) = delete;
  ~OwnFolder();

  [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

// Config.ini with that text in the driver's folder, the one place where the library looks for it.
class DriverConfig {
 public:
  explicit DriverConfig(std::string_view text);
  DriverConfig(const DriverConfig&) = delete;
  DriverConfig& operator=(const DriverConfig&) = delete;
  ~DriverConfig();

 private:
  std::filesystem::path m_file;
};

}  // namespace kwfp::test
