#include "common/host_folder.h"

#include <cstdlib>

#include "platform/platform.h"

namespace kwfp {
namespace {

constexpr int kExitNoFolder = 1;
constexpr int kExitNoDriver = 2;

std::filesystem::path& knownFolder() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

void getHostFolder() {
  const std::optional<std::filesystem::path> driver = platform::loadedLibraryFile("Tarn");
  if (!driver) std::exit(kExitNoDriver);
  if (!driver->has_parent_path()) std::exit(kExitNoFolder);
  knownFolder() = driver->parent_path();
}

const std::filesystem::path& hostFolder() {
  if (knownFolder().empty()) getHostFolder();
  return knownFolder();
}

}  // namespace kwfp
