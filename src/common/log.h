#pragma once

#include <string_view>

namespace kwfp {

// Appends one line to today's file in the folder "_skpclog" beside the driver library. Any thread may call it, also
// while the library loads and unloads. A line that cannot be written is lost.
void writeLog(std::string_view tag, std::string_view text);

}  // namespace kwfp
