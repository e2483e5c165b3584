#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kwfp {

enum class Error : std::uint8_t {
#define KWFP_ERROR(number, name, message) name = (number),
#include "core/errors.def"
#undef KWFP_ERROR
};

// The messages by error number. Being constant, the table stands before any initialiser runs.
inline constexpr auto errMsgTable = std::to_array<std::string_view>({
#define KWFP_ERROR(number, name, message) message,
#include "core/errors.def"
#undef KWFP_ERROR
});

// Clients know an error by its number, so the numbers of the entries must run 0, 1, 2 ... with their messages.
constexpr bool numberedByPosition() {
  constexpr auto numbers = std::to_array<std::size_t>({
#define KWFP_ERROR(number, name, message) (number),
#include "core/errors.def"
#undef KWFP_ERROR
  });
  for (std::size_t position = 0; position < numbers.size(); ++position) {
    if (numbers[position] != position) return false;
  }
  return true;
}
static_assert(numberedByPosition(), "an entry of errors.def stands out of its number's place");

constexpr std::string_view messageOf(Error error) { return errMsgTable[static_cast<std::size_t>(error)]; }

// What a client gets: 0 for success, else the error's number above a fixed base.
using ErrorCode = std::uint64_t;

constexpr ErrorCode codeOf(Error error) {
  constexpr ErrorCode kBase = 0x01000000;
  return error == Error::None ? 0 : kBase + static_cast<ErrorCode>(error);
}

// The answer of an operation that finds no invoice it can serve. It is never stored and has no message.
constexpr ErrorCode kRefused = ~ErrorCode{0};

}  // namespace kwfp
