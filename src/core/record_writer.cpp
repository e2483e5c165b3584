#include "core/record_writer.h"

#include <limits>

#include "common/hex.h"
#include "common/number.h"
#include "common/text.h"

namespace kwfp {
namespace {

// A parameter that can be written gets the signature that the reader will take, whose length counts every character
// by its low four bits. One that cannot be written makes no record, and keeps the room of its hexadecimal digits.
std::uint64_t signatureRoom(const std::string& qmcs) {
  if (qmcs.size() == kSignatureParameterWidth) return static_cast<std::uint64_t>(signatureLength(qmcs));
  return parseHex(piece(qmcs, 0, kSignatureLengthWidth)).value_or(0);
}

}  // namespace

RecordWriter::RecordWriter(const CKwFp& fp, Options options) : Record(false, {}), m_fp(fp), m_options(options) {
  if (fp.m_qmcs.size() != kSignatureParameterWidth) m_status = {Error::BadSignatureParameter, fp.m_qmcs};
  if (writesBack()) writeHeader();
}

// The disk fills in the length. A kind that reaches the upload bit would be read back as another state.
void RecordWriter::writeHeader() {
  const std::int64_t kind = toInt(m_fp.m_fpzt);
  if (kind < 0 || kind >= kUploadedBit) refuse("fpzt");
  constant("8101");
  fixed("fpzt", writeOnly(hexText(kind + (m_fp.m_scbz == "1" ? kUploadedBit : 0), 2)), 2);
  constant("00000000");
}

Status RecordWriter::finish(std::string& out) {
  if (!ok()) return m_status;
  if (writesBack()) {
    m_text += *m_options.writeBackCode;
    encodeFixedField(m_fp.m_qmz, m_fp.m_qmz.size(), m_text);
  }
  out += m_text;
  return {};
}

int RecordWriter::bufferSize(int usual) const {
  const std::uint64_t answerTail = m_fromDisk + signatureRoom(m_fp.m_qmcs);
  const std::uint64_t writtenTail = writesBack() ? m_options.writeBackCode->size() + 2 * m_fp.m_qmz.size() : 0;
  const std::uint64_t header = writesBack() ? 0 : CKwFp::m_skpHeadLen;
  const std::uint64_t terminated = header + m_text.size() + m_unwritten + std::max(answerTail, writtenTail) + 1;
  return static_cast<int>(std::clamp<std::uint64_t>(terminated, usual, std::numeric_limits<int>::max()));
}

void RecordWriter::refuse(std::string_view tag) {
  if (ok()) m_status = {Error::BadInvoiceData, std::string(tag)};
}

bool RecordWriter::fixed(std::string_view tag, const Value& value, std::size_t width) {
  if (value.text.size() == width) {
    m_text += value.text;
  } else {
    refuse(tag);
    m_unwritten += width;
  }
  return false;
}

bool RecordWriter::padded(std::string_view /*tag*/, const Value& value, std::size_t width) {
  m_text += padRight(value.text, width);
  return false;
}

bool RecordWriter::paddedHex(std::string_view /*tag*/, const Value& value, std::size_t bytes) {
  encodeFixedField(value.text, bytes, m_text);
  return false;
}

bool RecordWriter::text(std::string_view tag, const Value& value) {
  if (!encodeVarField(value.text, m_text)) {
    refuse(tag);
    m_unwritten += 2 + 2 * value.text.size();
  }
  return false;
}

// A reader gives all amounts the sign of the invoice's kind, so a record cannot hold amounts of both signs.
// What the disk has already issued is written back as it is.
bool RecordWriter::canKeepSign(std::string_view amount, Minus minus) {
  if (isZeroText(amount) || writesBack()) return true;
  const bool negative = hasMinus(amount);
  if (negative && m_options.refusesLostSigns && (minus == Minus::Never || !m_fp.hasRedAmounts())) return false;
  if (minus == Minus::Never || m_options.acceptsMixedSigns) return true;
  if (!m_negative) m_negative = negative;
  return m_negative == negative;
}

std::string RecordWriter::checkedAmount(std::string_view tag, std::string_view amount, AmountFormat format) {
  std::string hex = amountToHex(amount, format.decimals, format.digits);
  const bool fits = hex.size() <= format.digits &&
                    (!format.mustBeExact || isZeroText(piece(splitDecimal(amount).fraction, format.decimals)));
  if (!isDecimalText(amount) || !fits || !canKeepSign(amount, format.minus)) refuse(tag);
  return hex;
}

bool RecordWriter::amount(std::string_view tag, const Value& value, AmountFormat format) {
  m_text += checkedAmount(tag, value.text, format);
  return false;
}

bool RecordWriter::countedAmount(std::string_view tag, const Value& value, AmountFormat format) {
  m_text += prefixByteCount(checkedAmount(tag, value.text, format)).value_or("");
  return false;
}

void RecordWriter::signatureParameter() { m_text += padRight(m_fp.m_qmcs, kSignatureParameterWidth); }

bool RecordWriter::fromDisk(std::string* /*member*/, std::size_t width) {
  m_fromDisk += width;
  return false;
}

std::string_view RecordWriter::versionField(std::string_view written) {
  m_text += written;
  return written;
}

std::size_t RecordWriter::countField(const Block& block, int& count, std::size_t held) {
  const std::size_t lines = std::min(held, static_cast<std::size_t>(std::max(count, 0)));
  if (std::cmp_not_equal(lines, count)) refuse(block.tag);
  fixed(block.tag, writeOnly(hexText(lines, block.countDigits, LetterCase::Upper)), block.countDigits);
  return lines;
}

}  // namespace kwfp
