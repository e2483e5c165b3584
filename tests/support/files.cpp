#include "support/files.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

#include "support/road.h"

namespace kwfp::test {

OwnFolder::OwnFolder() {
  constexpr int kTries = 100;
  std::random_device random;
  for (int tries = 0; tries < kTries; ++tries) {
    // Another process may take the same name first; creating the folder tells.
    m_path = std::filesystem::temp_directory_path() / ("kwfp-test-" + std::to_string(random()));
    if (std::filesystem::create_directory(m_path)) return;
  }
  throw std::runtime_error("no new folder in " + std::filesystem::temp_directory_path().string());
}

OwnFolder::~OwnFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

DriverConfig::DriverConfig(std::string_view text) : m_file(driverFolder() / "Config.ini") {
  std::ofstream file(m_file, std::ios::binary);
  file << text;
  file.close();
  if (file) return;
  std::error_code ignored;
  std::filesystem::remove(m_file, ignored);
  throw std::runtime_error("cannot write " + m_file.string());
}

DriverConfig::~DriverConfig() {
  std::error_code ignored;
  std::filesystem::remove(m_file, ignored);
}

}  // namespace kwfp::test
