#include "core/invoice.h"

#include <iterator>

#include "common/hex.h"
#include "common/log.h"
#include "common/number.h"
#include "common/text.h"
#include "core/record.h"

namespace kwfp {
namespace {

// The built-in refined-oil goods codes. Clients name them by row, counted from 1.
constexpr std::array<std::string_view, 30> m_cpySpbmTable = {
    "1070101010100000000", "1070101010200000000", "1070101010300000000", "1070101010500000000", "1070101020100000000",
    "1070101020200000000", "1070101030100000000", "1070101030200000000", "1070101040100000000", "1070101040200000000",
    "1070101050100000000", "1070101050200000000", "1070101060100000000", "1070101070100000000", "1070101070200000000",
    "1070101010400000000", "1070101030400000000", "1070101040300000000", "1070101050300000000", "1070101070300000000",
    "1070101030300000000",
};

}  // namespace

CKwFp::CKwFp(std::string_view typeCode) : m_fplxdm(typeCode) {
  writeLog("KwFpVersion:", "V2.6.0.76");
  for (const std::string_view code : m_cpySpbmTable) {
    if (!code.empty()) m_spbmxx.insert(code);
  }
}

void CKwFp::DisPose() {
  m_skpFpLen = 0;
  m_xmlFpXh = -1;
}

ErrorCode CKwFp::report(const Status& status) {
  if (status.ok()) return 0;
  m_errMsg = concat({messageOf(status.error()), status.detail()});
  return m_errCode = codeOf(status.error());
}

void CKwFp::SetLxkzxx(std::string value, int index) {
  if (index >= 0 && index < kControlTexts) m_lxkzxx[index] = std::move(value);
}

void CKwFp::beginSignText() { m_qmzLen = signatureLength(m_qmcs); }

void CKwFp::setSzSm(std::string_view record) {
  constexpr std::size_t kHead = 6;
  constexpr std::size_t kEntry = 176;
  constexpr std::size_t kRateAt = 8;
  constexpr std::size_t kRateDigits = 6;
  constexpr std::size_t kRateDecimals = 5;

  m_szsmCount = 0;
  for (std::size_t at = kHead + kRateAt; at + kRateDigits <= record.size(); at += kEntry) {
    const std::optional<std::string> rate = hexToAmount(record.substr(at, kRateDigits), kRateDecimals);
    if (rate && m_szsmCount < std::ssize(m_szsm)) m_szsm[m_szsmCount++] = *rate;
  }
}

bool CKwFp::isSqSl(std::string_view slv) const {
  if (slv == "0") return m_szsmCount > 0;
  const std::string rate = formatSlv(slv);
  return std::any_of(m_szsm.begin(), m_szsm.begin() + m_szsmCount,
                     [&](const std::string& authorised) { return formatSlv(authorised) == rate; });
}

void CKwFp::SetSpbmxx(int count, std::string_view indexes) {
  m_spbmxx.clear();
  for (; count > 0 && indexes.size() >= 2; --count, indexes.remove_prefix(2)) {
    const std::uint64_t row = parseHex(indexes.substr(0, 2)).value_or(0);
    if (row >= 1 && row <= m_cpySpbmTable.size()) m_spbmxx.insert(m_cpySpbmTable[row - 1]);
  }
}

void CKwFp::beginCheck() {
  m_hasXgmSl = m_hasOtherSl = m_jdcQy = false;
  m_sykc.clear();
}

std::string CKwFp::qrText(std::string_view kind, std::string_view amount, std::string_view code) const {
  return concat({"01,", kind, ",", m_fpdm, ",", m_fphm, ",", amount, ",", m_kprq, ",", code});
}

}  // namespace kwfp
