#pragma once

#include "kwfp/export.h"

extern "C" {

/// Writes the library's version, zero-terminated, into a buffer of at least 21 bytes.
KWFP_API void GetKwfpVersion(char* buffer);

/// Writes the build date and time, such as "Sep 24 2021 11:37:58", into a buffer of at least 21 bytes.
KWFP_API void GetKwfpCompTime(char* buffer);

/// Shows the version on a console and waits for Enter.
KWFP_API void PrintKwfpVersion();

/// Shows the build date and time on a console and waits for Enter.
KWFP_API void PrintKwfpCompTime();
}
