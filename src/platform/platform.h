// All that the library needs of the operating system.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kwfp::platform {

// The file of a shared library that the process has already loaded: "Tarn" names Tarn.dll or libTarn.so.
std::optional<std::filesystem::path> loadedLibraryFile(std::string_view name);

struct LocalTime {
  int year;
  int month;
  int day;
  int hour;
  int minute;
  int second;
  int millisecond;
};
LocalTime localTime();

std::uint32_t threadId();

// Opens or creates the file, appends and closes it. A failure goes unreported.
void appendToFile(const std::filesystem::path& file, std::string_view bytes);

// A value of an INI file, whose section and key names match in either case. Empty when there is none.
std::string profileString(const std::filesystem::path& file, std::string_view section, std::string_view key);

// The GBK bytes of a Unicode character; empty when the system knows none.
std::string gbkBytes(char16_t character);

// Prints the text on a console and waits for Enter.
void showOnConsole(std::string_view text);

enum class MachineId { Processor, Board, NetworkAdapter };

// The processor's id, the board's serial number, or the hardware address of the network adapter that has the given
// IP address; without an address, of the first one with IP enabled. Empty when unknown, and always on Linux.
std::string machineIdentifier(MachineId kind, std::string_view address = {});

}  // namespace kwfp::platform
