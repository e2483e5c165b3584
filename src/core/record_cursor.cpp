#include "core/record_cursor.h"

#include <cstring>
#include <limits>

#include "common/hex.h"

namespace kwfp {

std::uint64_t RecordCursor::takeNumber(std::size_t digits) {
  const std::optional<std::uint64_t> number = parseHex(take(digits));
  if (!number) fail();
  return number.value_or(0);
}

bool RecordCursor::scan(std::uint64_t count) {
  constexpr std::uint64_t kLongestText = std::numeric_limits<std::int32_t>::max();
  if (count > kLongestText - m_position) return false;
  const std::size_t end = m_position + static_cast<std::size_t>(count);
  if (std::memchr(m_text + m_known, '\0', end - m_known) != nullptr) return false;  // memchr stops at its find
  m_known = end;
  return true;
}

}  // namespace kwfp
