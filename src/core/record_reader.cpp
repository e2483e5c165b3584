#include "core/record_reader.h"

#include "common/hex.h"
#include "common/text.h"

namespace kwfp {

RecordReader::RecordReader(CKwFp& fp, const char* text, UploadFlag uploadFlag)
    : Record(true, {}), m_fp(fp), m_cursor(text) {
  readHeader(uploadFlag);
}

RecordReader::RecordReader(CKwFp& fp, const char* text, std::vector<const void*> kept)
    : Record(false, std::move(kept)), m_fp(fp), m_cursor(text) {
  readHeader(UploadFlag::Ignored);
}

void RecordReader::readHeader(UploadFlag uploadFlag) {
  constexpr std::size_t kPrefixWidth = 4;
  constexpr std::size_t kStateWidth = 2;
  constexpr std::size_t kLengthWidth = 8;

  const std::string_view state = m_cursor.skipTo(kPrefixWidth).take(kStateWidth);
  if (!ok()) return;
  m_fp.m_skpZt = static_cast<std::uint8_t>(hexToU64(state, kStateWidth));
  m_fp.m_kplx = m_fp.m_skpKplx = kindOfState(m_fp.m_skpZt);
  if (uploadFlag == UploadFlag::Stored) m_fp.m_skpScbz = uploadFlagOfState(m_fp.m_skpZt);

  const std::uint64_t bodyBytes = m_cursor.takeNumber(kLengthWidth);
  if (ok()) m_fp.m_skpFpLen = static_cast<std::uint32_t>(bodyBytes);
  if (!m_cursor.has(2 * bodyBytes)) m_cursor.fail();
}

Status RecordReader::finish() {
  if (!ok()) return Error::BadRecord;
  const std::uint64_t end = CKwFp::m_skpHeadLen + 2 * std::uint64_t{m_fp.m_skpFpLen};
  if (m_cursor.position() + m_fp.m_qmzLen == end) store(&m_fp.m_qmz, trimmed(m_cursor.take(m_fp.m_qmzLen)));
  if (m_cursor.position() != end) return Error::BadRecord;
  m_fp.m_skpFpLen = static_cast<std::uint32_t>(end);
  return {};
}

bool RecordReader::store(std::string* member, std::string_view characters) {
  if (!stores(member)) return false;
  *member = characters;
  return true;
}

bool RecordReader::fixed(std::string_view /*tag*/, const Value& value, std::size_t width) {
  return store(value.member, m_cursor.take(width));
}

bool RecordReader::padded(std::string_view /*tag*/, const Value& value, std::size_t width) {
  return store(value.member, trimmedRight(m_cursor.take(width)));
}

bool RecordReader::paddedHex(std::string_view /*tag*/, const Value& value, std::size_t bytes) {
  const std::string_view hex = m_cursor.take(2 * bytes);
  if (!stores(value.member)) return false;
  hexToText(hex, *value.member);
  return true;
}

bool RecordReader::text(std::string_view tag, const Value& value) { return paddedHex(tag, value, takeByteCount()); }

bool RecordReader::amount(std::string_view /*tag*/, const Value& value, AmountFormat format) {
  const std::string_view hex = m_cursor.take(format.digits);
  if (value.member == nullptr) return false;
  const std::optional<std::string> magnitude = hexToAmount(hex, format.decimals);
  if (!magnitude) {
    m_cursor.fail();
    return false;
  }
  const bool minus = format.minus == Minus::Always || (format.minus == Minus::UnlessZero && !isZeroText(*magnitude));
  return store(value.member, concat({minus && m_fp.hasRedAmounts() ? "-" : "", *magnitude}));
}

// The bytes are one number, however many zeros stand in front; the amount reader refuses one that does not fit 64
// bits. A byte count of 0 is an amount of zero.
bool RecordReader::countedAmount(std::string_view tag, const Value& value, AmountFormat format) {
  format.digits = 2 * takeByteCount();
  return amount(tag, value, format);
}

void RecordReader::signatureParameter() {
  const std::string_view parameter = m_cursor.take(kSignatureParameterWidth);
  if (ok()) m_fp.m_qmzLen = signatureLength(parameter);
  store(&m_fp.m_qmcs, parameter);
}

bool RecordReader::fromDisk(std::string* member, std::size_t width) { return store(member, m_cursor.take(width)); }

std::size_t RecordReader::countField(const Block& block, int& count, std::size_t /*held*/) {
  // A damaged count must not run on through the records that follow. The slack lets a short record whose header
  // understates its length still be read to its end.
  constexpr std::uint64_t kSlack = 4096;
  const std::uint64_t declared = m_cursor.takeNumber(block.countDigits);
  const std::uint64_t fewestBytes = declared * block.fewestFields;
  if (fewestBytes > m_fp.m_skpFpLen + kSlack || !m_cursor.has(2 * fewestBytes)) m_cursor.fail();
  if (stores(&count)) count = static_cast<int>(declared);
  if (declared > block.mostLines) m_cursor.fail();
  return ok() ? static_cast<std::size_t>(declared) : 0;
}

}  // namespace kwfp
