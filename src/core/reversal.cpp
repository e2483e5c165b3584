// The two ways to take an invoice back: voiding it within its month, or issuing a red invoice against it.
#include <algorithm>
#include <optional>

#include "common/amount.h"
#include "common/date.h"
#include "common/hex.h"
#include "common/number.h"
#include "common/text.h"
#include "core/invoice.h"
#include "core/record.h"
#include "core/record_cursor.h"
#include "xml/writer.h"

namespace kwfp {
namespace {

constexpr std::size_t kLongestRedRemark = 200;

// The amount that stands in the invoice's record: a motor-vehicle invoice records its total with tax.
const std::string& recordedAmount(const CKwFp& fp) {
  return fp.m_fplxdm == type::kMotorVehicle ? fp.m_jshj : fp.m_hjje;
}

// Of the number that the text begins with, further decimals cut. Nothing when its fen do not fit: a count held at
// its limit would make any two such amounts equal.
std::optional<Fen> leadingFen(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789";
  text = trimmedLeft(text);
  const bool negative = hasMinus(text);
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  std::size_t end = text.find_first_not_of(kDigits);
  if (piece(text, end).starts_with('.')) end = text.find_first_not_of(kDigits, end + 1);
  const auto [whole, fraction] = splitDecimal(text.substr(0, end));
  const std::optional<Fen> fen = toFen(concat({whole, ".", piece(fraction, 0, 2)}));
  return negative && fen ? -*fen : fen;
}

bool wasReported(const CKwFp& fp, std::string_view reportDate) {
  if (fp.m_kprq != reportDate) return fp.m_kprq < reportDate;
  return fp.m_newCos && fp.m_kpsj < piece(fp.m_newCosZfxx, kDateWidth);
}

Status checkVoid(CKwFp& fp, std::string_view amount, std::string_view reportDate) {
  const std::optional<Fen> voided = leadingFen(amount);
  if (!voided || voided != leadingFen(fp.m_hjje)) return Error::VoidAmountDiffers;
  if (fp.m_zfrq.empty()) return Error::NoVoidDate;
  if (fp.m_kprq.empty()) return Error::NoInvoiceDate;
  if (monthOf(fp.m_zfrq) != monthOf(fp.m_kprq)) return Error::VoidInOtherMonth;
  if (!isZeroAmount(fp.m_ykfsje)) return Error::VoidAfterRedInvoice;
  return require(!wasReported(fp, reportDate), Error::VoidAfterReport);
}

// The paper and the electronic special invoice may reverse each other, but a record has no room for a code of the
// other's width: zeros stand in for it.
Status fitOriginalCode(CKwFp& fp) {
  constexpr std::size_t kPaperWidth = 10;
  constexpr std::size_t kElectronicWidth = 12;
  const bool paper = fp.m_fplxdm == type::kVatSpecial;
  if (!paper && fp.m_fplxdm != type::kVatElectronicSpecial) return {};
  if (fp.m_yfpdm.size() != (paper ? kElectronicWidth : kPaperWidth)) {
    return require(std::ssize(fp.m_yfpdm) == fp.m_fpdmLen, Error::BadOriginalCode);
  }
  fp.m_yfpdm.assign(paper ? kPaperWidth : kElectronicWidth, '0');
  return {};
}

Status checkOriginal(CKwFp& fp) {
  if (fp.m_yfpdm.empty() || fp.m_yfphm.empty()) return Error::NoOriginal;
  KWFP_TRY(fitOriginalCode(fp));
  return require(fp.m_fphmLen >= 0 && isAllDigits(fp.m_yfphm, fp.m_fphmLen), Error::BadOriginalNumber);
}

// Without a valid date there is no limit.
std::string earliestOriginalDate(std::string_view kprq, int days) {
  std::optional<BcdDate> date = parseBcdDate(kprq);
  if (date) date = bcdDateMinusDays(*date, static_cast<unsigned>(days));
  return bytesToHex(date.value_or(BcdDate{}));
}

Status checkAgainstOriginal(const CKwFp& fp, const char* record, int days) {
  if (fp.m_fpdmLen == -1) return Error::CodeLengthUnset;
  RecordCursor original(record);
  const std::string_view date = original.skipTo(CKwFp::m_posKprq).take(kDateWidth);
  const std::uint64_t amount = original.skipTo(CKwFp::m_posHjje).takeNumber(kAmountWidth);
  const std::uint64_t reversed = original.skipTo(CKwFp::m_posYkfsje).takeNumber(kAmountWidth);
  if (!original.ok()) return Error::BadRecord;

  const auto rest = static_cast<Fen>(amount - std::min(amount, reversed));
  if (amountToInt64(recordedAmount(fp), 2) > rest) return Error::RedAmountTooLarge;
  return require(date >= earliestOriginalDate(fp.m_kprq, days), Error::RedInvoiceTooLate);
}

}  // namespace

ErrorCode CKwFp::checkZffp(std::string_view amount, std::string_view reportDate) {
  return report(checkVoid(*this, amount, reportDate));
}

ErrorCode CKwFp::getSkpZffp(std::string& out) {
  // A blank that is voided never had an amount, whatever the invoice before it left in the object.
  const bool blank = m_sKplx == "2";
  if (blank) m_hjje = "0";
  const std::string amount = amountToHex(blank ? "0" : recordedAmount(*this), 2, kAmountWidth);
  std::string person;
  encodeFixedField(m_zfr, kVoidPersonBytes, person);
  const std::string method = m_newCos ? hexText(static_cast<std::uint32_t>(toInt(m_zffs)), 8) : "";
  out += concat({m_zfrq, amount, amount, kUnusedAmounts, person, m_fpdm, m_fphm, m_qmcs, method});
  return 0;
}

ErrorCode CKwFp::getYfpdmhm(char* dm, char* hm) {
  if (const ErrorCode failure = report(checkOriginal(*this))) return failure;
  copyToBuffer(m_yfpdm, dm);
  copyToBuffer(m_yfphm, hm);
  return 0;
}

ErrorCode CKwFp::checkHzfpxx(const char* record, int days) { return report(checkAgainstOriginal(*this, record, days)); }

std::string CKwFp::GetYfpxxywxx() {
  using xml::inlineElement;
  return concat({"<ywxx>", inlineElement("fplxdm", m_fplxdm), inlineElement("fpdm", m_yfpdm),
                 inlineElement("fphm", m_yfphm), inlineElement("kprq", m_ykprq), GetYfpxxFpmx(), "</ywxx>"});
}

std::string CKwFp::originalNote() const {
  return concat({"对应正数发票代码:", trimFpdm10(GetFplxDm(), m_yfpdm), "号码:", m_yfphm});
}

std::string CKwFp::noticeNote() const { return "红字发票信息表编号:" + m_tzdbh; }

ErrorCode CKwFp::putBeforeRemark(std::string note, std::string& remark) {
  if (!remark.empty()) note += "\r\n" + remark;
  if (note.size() > kLongestRedRemark) return report(Error::RemarkTooLong);
  remark = std::move(note);
  return 0;
}

}  // namespace kwfp
