// The disk's invoice record. Each family lays its record out once, as a walk over the fields of a Record, and that
// one walk writes it, measures it, reads it back and skims it for the statistics.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/field.h"
#include "common/hex.h"

namespace kwfp {

constexpr std::size_t kDateWidth = 8;
constexpr std::size_t kTimeWidth = 6;
constexpr std::size_t kAmountWidth = 12;
constexpr std::size_t kIdWidth = 20;
constexpr std::size_t kVoidPersonBytes = 20;
constexpr std::size_t kSignatureParameterWidth = 16;
constexpr std::size_t kSignatureLengthWidth = 4;  // at the start of that parameter
constexpr std::string_view kUnusedAmounts = "000000000000000000000000000000000000000000000000000000000000";
static_assert(kUnusedAmounts.size() == 5 * kAmountWidth);

// The header's state byte holds the invoicing kind and, in its top bit, whether the invoice was uploaded.
constexpr int kUploadedBit = 0x80;
constexpr int kindOfState(std::uint8_t state) { return state & ~kUploadedBit; }
constexpr int uploadFlagOfState(std::uint8_t state) { return state / kUploadedBit; }

inline int signatureLength(std::string_view qmcs) { return static_cast<int>(hexToU64(qmcs, kSignatureLengthWidth)); }

// What a field carries: the text that is written, and the member that it is read into.
struct Value {
  Value(std::string& both) : text(both), member(&both) {}
  Value(std::string_view written, std::string& read) : text(written), member(&read) {}

  std::string_view text;
  std::string* member = nullptr;

 private:
  explicit Value(std::string_view written) : text(written) {}
  friend Value writeOnly(std::string_view text);
};

// For a field that readers pass over, such as a second copy.
inline Value writeOnly(std::string_view text) { return Value(text); }

// A record keeps magnitudes only; on a red invoice the reader puts the minus back, by one of these rules.
enum class Minus { Never, UnlessZero, Always };

struct AmountFormat {
  Minus minus = Minus::Never;
  std::size_t digits = kAmountWidth;
  std::size_t decimals = 2;
  bool mustBeExact = false;  // otherwise further decimals are cut
};

// A count followed by that many lines.
struct Block {
  std::string_view tag;
  std::size_t fewestFields;  // in one line, of whatever version
  std::size_t countDigits = 4;
  std::size_t mostLines = 0xFFFF;  // that a reader accepts
  bool keepsUncounted = false;     // a block without lines leaves those alone that the invoice does not count
};

// A record remembers its first failure and ignores the rest of the walk, so a layout reads straight down and is
// judged once at its end. A field returns true when it has just been read into its member; `tag` names it in errors.
class Record {
 public:
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;

  // Characters as they stand, exactly `width` of them.
  virtual bool fixed(std::string_view tag, const Value& value, std::size_t width) = 0;
  // Characters cut, or padded with blanks, to `width`; read with the padding taken off.
  virtual bool padded(std::string_view tag, const Value& value, std::size_t width) = 0;
  // The same in hexadecimal.
  virtual bool paddedHex(std::string_view tag, const Value& value, std::size_t bytes) = 0;
  // Hexadecimal bytes behind their count.
  virtual bool text(std::string_view tag, const Value& value) = 0;
  // A hexadecimal magnitude; the second form stands behind its byte count.
  virtual bool amount(std::string_view tag, const Value& value, AmountFormat format) = 0;
  virtual bool countedAmount(std::string_view tag, const Value& value, AmountFormat format) = 0;
  // The invoice's signature parameter, from which every reader learns the signature's length.
  virtual void signatureParameter() = 0;
  // Characters that only the disk's answer has. Without a member they are passed over.
  virtual bool fromDisk(std::string* member, std::size_t width) = 0;

  void constant(std::string_view characters) { fixed("", writeOnly(characters), characters.size()); }
  void constantText(std::string_view characters) { text("", writeOnly(characters)); }
  void emptyTexts(int count) {
    while (count-- > 0) constantText("");
  }

  // One text for each row of the field tables.
  template <class Object, class... Tables>
  void texts(Object& object, const Tables&... tables) {
    forEachField([&](const auto& field) { text(field.tag, object.*field.member); }, tables...);
  }

  // The format version, which decides the fields that follow. Versions compare as texts.
  void version(std::string_view written, std::string& member) {
    m_version = versionField(written);
    if (stores(&member)) member = m_version;
  }
  [[nodiscard]] std::string_view version() const { return m_version; }
  [[nodiscard]] bool since(std::string_view version) const { return m_version >= version; }

  // Calls walkLine(line, number) for each line. A reader replaces the lines held, and then returns true.
  template <class Line, class WalkLine>
  bool lines(const Block& block, int& count, std::vector<Line>& lines, WalkLine walkLine) {
    const bool replaces = stores(&lines);
    const bool keeps = block.keepsUncounted && count <= 0;
    const std::size_t size = countField(block, count, lines.size());
    if (replaces && (size > 0 || !keeps)) {
      lines.clear();
      lines.resize(size);
    }

    const bool storedAll = std::exchange(m_storesAll, replaces);
    Line passedOver;
    for (std::size_t i = 0; i < size; ++i) walkLine(i < lines.size() ? lines[i] : passedOver, i + 1);
    m_storesAll = storedAll;
    return stores(&lines);
  }

  // Whether the walk is reading into this member: never when writing, nor after a failure.
  [[nodiscard]] bool stores(const void* member) const {
    return member != nullptr && (m_storesAll || std::ranges::find(m_kept, member) != m_kept.end()) && ok();
  }

  // The record of a voided blank ends after the invoice number, though it is written whole.
  [[nodiscard]] virtual bool endsAfterNumber() const = 0;
  [[nodiscard]] virtual bool writesBack() const = 0;
  [[nodiscard]] virtual bool ok() const = 0;

 protected:
  Record(bool storesAll, std::vector<const void*> kept) : m_storesAll(storesAll), m_kept(std::move(kept)) {}
  ~Record() = default;

  virtual std::string_view versionField(std::string_view written) = 0;
  // Returns how many lines to walk.
  virtual std::size_t countField(const Block& block, int& count, std::size_t held) = 0;

 private:
  bool m_storesAll;
  std::vector<const void*> m_kept;  // otherwise only these members are stored
  std::string_view m_version;
};

}  // namespace kwfp
