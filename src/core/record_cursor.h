#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kwfp {

// A position in a zero-terminated record that never passes its end. The first read that cannot be served fails the
// cursor, and all later ones give nothing. The text is only ever scanned as far as it is asked for, since a whole
// batch of records may follow.
class RecordCursor {
 public:
  explicit RecordCursor(const char* text) : m_text(text), m_ok(text != nullptr) {}

  [[nodiscard]] bool ok() const { return m_ok; }
  [[nodiscard]] std::size_t position() const { return m_position; }
  void fail() { m_ok = false; }

  // Whether that many more characters follow.
  bool has(std::uint64_t count) { return m_ok && (count <= m_known - m_position || scan(count)); }

  std::string_view take(std::uint64_t count) {
    if (!(m_ok = has(count))) return {};
    const std::string_view taken(m_text + m_position, static_cast<std::size_t>(count));
    m_position += taken.size();
    return taken;
  }

  // A hexadecimal number of that many digits.
  std::uint64_t takeNumber(std::size_t digits);

  RecordCursor& skipTo(std::size_t position) {
    take(position - m_position);
    return *this;
  }

 private:
  bool scan(std::uint64_t count);

  const char* m_text;
  bool m_ok;
  std::size_t m_position = 0;
  std::size_t m_known = 0;  // characters known to lie before the end
};

}  // namespace kwfp
