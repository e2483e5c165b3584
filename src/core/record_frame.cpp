#include "core/record_frame.h"

#include "common/capitals.h"
#include "common/text.h"

namespace kwfp {
namespace {

constexpr std::size_t kTaxOfficeWidth = 12;

std::string_view zeros(std::size_t width) { return kUnusedAmounts.substr(0, width); }

// A stored invoice has the bare code; the disk wants it behind a digit that counts the padding.
std::string paddedTaxOffice(const std::string& code) {
  if (code.size() == 9) return "200" + code;
  return code.size() == 11 ? "0" + code : code;
}

// The result XML shortens the code of an ordinary invoice, and the disk may want it either way.
std::string codeOfWidth(const CKwFp& fp, std::string_view code, std::size_t width) {
  if (width == 12) return padFpdm12(fp.GetFplxDm(), code);
  return width == 10 ? trimFpdm10(fp.GetFplxDm(), code) : std::string(code);
}

void walkTotals(Record& record, const Frame& frame) {
  const auto& [tag, total] = frame.total;
  if (record.amount(tag, total, {Minus::UnlessZero}) && frame.totalInCapitals != nullptr) {
    *frame.totalInCapitals = amountToCapitals(withoutMinus(*total.member));
  }
  record.amount(tag, writeOnly(*total.member), {Minus::UnlessZero});
  record.constant(kUnusedAmounts);
  record.amount(frame.second.tag, frame.second.value, {Minus::UnlessZero});
}

void walkVoiding(Record& record, CKwFp& fp, const Frame& frame) {
  const bool stamped = frame.writesVoidDate && fp.isVoid();
  const Value date(stamped ? std::string_view(frame.voidDate) : zeros(kDateWidth), frame.voidDate);
  if (record.fixed("zfrq", date, kDateWidth) && isZeroAmount(frame.voidDate)) frame.voidDate.clear();
  record.fixed("kpsj", writeOnly(stamped ? std::string_view(fp.m_kpsj) : zeros(kTimeWidth)), kTimeWidth);
  record.paddedHex("zfr", frame.voidPerson, kVoidPersonBytes);
}

// Only a red invoice has an original, and even that may leave it unnamed.
void walkOriginal(Record& record, CKwFp& fp, const Frame& frame) {
  const auto orZeros = [&](std::string_view text, std::size_t width) {
    return fp.hasRedAmounts() && text.find_first_not_of('0') != kNotFound ? text : zeros(width);
  };
  const std::string code = codeOfWidth(fp, fp.m_yfpdm, frame.codeWidth);
  record.fixed("yfpdm", {orZeros(code, frame.codeWidth), fp.m_yfpdm}, frame.codeWidth);
  const bool read = record.fixed("yfphm", {orZeros(fp.m_yfphm, frame.numberWidth), fp.m_yfphm}, frame.numberWidth);
  if (read && (!fp.hasRedAmounts() || isZeroAmount(fp.m_yfphm))) {
    fp.m_yfpdm.clear();
    fp.m_yfphm.clear();
  }
}

}  // namespace

bool walkFrame(Record& record, CKwFp& fp, const Frame& frame) {
  record.fixed("kprq", fp.m_kprq, kDateWidth);
  walkTotals(record, frame);
  record.fixed("swjgdm", {record.writesBack() ? paddedTaxOffice(fp.m_swjgdm) : fp.m_swjgdm, fp.m_swjgdm},
               kTaxOfficeWidth);
  frame.walkIds();
  record.fixed("kpsj", fp.m_kpsj, kTimeWidth);
  walkVoiding(record, fp, frame);
  record.amount("ykfsje", fp.m_ykfsje, {});
  record.signatureParameter();
  record.fixed("fpdm", {codeOfWidth(fp, fp.m_fpdm, frame.codeWidth), fp.m_fpdm}, frame.codeWidth);
  record.fixed("fphm", fp.m_fphm, frame.numberWidth);
  if (record.endsAfterNumber()) return false;
  walkOriginal(record, fp, frame);
  return true;
}

bool walkId(Record& record, std::string_view tag, const Value& id) {
  const bool read = record.padded(tag, id, kIdWidth);
  if (read) trim(*id.member);
  return read;
}

void walkReservedFields(Record& record) {
  record.emptyTexts(5);
  record.constantText("0");
  record.emptyTexts(4);
}

void walkShortTaxControlCode(Record& record, CKwFp& fp) {
  record.fromDisk(nullptr, 2);
  record.fromDisk(&fp.m_skm, 20);
}

}  // namespace kwfp
