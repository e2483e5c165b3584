// The folder of the disk's driver library, where the log and the configuration live.
#pragma once

#include <filesystem>

namespace kwfp {

// Looks the folder up. Without the driver library nothing can be issued, so this ends the process: with exit code 2
// when the library is not loaded, and 1 when its file name has no folder.
void getHostFolder();

// The folder, looked up on first use. That happens while the library loads, so later readers need no lock.
const std::filesystem::path& hostFolder();

}  // namespace kwfp
