#include "core/goods_code.h"

#include <algorithm>
#include <iterator>

#include "common/number.h"
#include "common/text.h"
#include "core/invoice.h"
#include "velk.h"

namespace kwfp {
namespace {

constexpr std::size_t kCodeLength = 19;
constexpr std::size_t kLongestName = 100;

// A rate belongs to a list when its percent text occurs anywhere in it.
constexpr std::string_view xgmSlList = "5%3%1.5%0%";  // the small-scale rates
constexpr std::string_view xgmSlListNoZero = "5%3%1.5%";
constexpr std::string_view sl1List = "1%";

struct Policy {
  std::string_view m_yhzcmc;  // name
  std::string_view m_yhzcsl;  // the rates it is meant for; only those of the reduced levy are enforced
};

constexpr Policy kPolicies[] = {
    {"超税负8%即征即退", ""},
    {kReducedLevyPolicy, "1.5%_5%"},
    {"按5%简易征收", "5%"},
    {"按3%简易征收", "3%"},
    {"稀土产品", ""},
    {"不征税", "0%"},
    {"免税", "0%"},
    {"先征后退", ""},
    {"100%先征后退", ""},
    {"50%先征后退", ""},
    {"简易征收", "5%、4%、3%"},
    {"即征即退30%", ""},
    {"即征即退50%", ""},
    {"即征即退70%", ""},
    {"即征即退100%", ""},
    {"超税负3%即征即退", ""},
    {"超税负12%即征即退", ""},
};

constexpr std::string_view jdcSpbmList[] = {
    "1090305010000000000", "1090305010100000000", "1090305010200000000", "1090305010300000000", "1090305010400000000",
    "1090305010500000000", "1090305010600000000", "1090305010700000000", "1090305010800000000", "1090305020000000000",
    "1090305020100000000", "1090305020200000000", "1090305030000000000", "1090305040000000000", "1090306000000000000",
    "1090306010000000000", "1090306020000000000", "1090306030000000000", "1090306990000000000", "1090307000000000000",
    "1090307010000000000", "1090307020000000000", "1090309000000000000", "1090312000000000000", "1090312010000000000",
    "1090312020000000000", "1090312030000000000", "1090315000000000000", "1090301000000000000", "1090301070000000000",
    "1090301080000000000", "1090308000000000000", "1090308020000000000",
};

constexpr std::string_view jdcSpbmPrefixes[] = {"1000000", "1090000", "1090300", "1090305", "1090306",
                                                "1090307", "1090309", "1090312", "1090315"};

bool isListedVehicle(std::string_view spbm) { return std::ranges::find(jdcSpbmList, spbm) != std::end(jdcSpbmList); }

SpbmResult lookUp(const CKwFp& fp, std::string_view spbm, SPBM_Data& row) {
  ParseXml library;
  if (spbm.size() != kCodeLength) return SpbmResult::BadLength;
  std::string table = "SpbmJbxx";
  std::string key = "Spbm";
  std::string value(spbm);
  if (const int failure = library.QueryOrder_Anyone(&row, table, key, value, 1)) return SpbmResult{failure};
  if (row.code != spbm) return SpbmResult::CodeMismatch;
  if (row.usable == "N" || (row.isSummary == "Y" && !fp.m_dxqy)) return SpbmResult::NotUsable;
  return row.tableVersion == fp.m_bmbbbh ? SpbmResult::Passed : SpbmResult::VersionMismatch;
}

// The two codes that bound the range of the metals may stand on a rare-earth invoice and on any other.
constexpr std::string_view kFirstRareEarthMetal = "1080314030300000000";
constexpr std::string_view kLastRareEarthMetal = "1080314031400000000";

std::string_view rareEarthCategory(std::string_view spbm) {
  if (spbm.starts_with("102040303")) return "V2";
  if (spbm.starts_with("107020304")) return "V4";
  if (spbm.starts_with("108031202") || spbm.starts_with("108031203")) return "VE";
  if (spbm >= kFirstRareEarthMetal && spbm <= kLastRareEarthMetal) return "VE";
  return isOneOf(spbm, {"2010100000000000000", "2010600000000000000"}) ? "VF" : "";
}

SpbmResult checkSpecialGoods(std::string_view spbm, std::string_view tspz, std::string_view xtwplb) {
  if (tspz == special::kMotorVehicle && !isListedVehicle(spbm)) return SpbmResult::NotVehicleCode;
  const std::string_view category = rareEarthCategory(spbm);
  if (tspz == special::kRareEarth) {
    const bool fits = category == xtwplb || !isOneOf(xtwplb, {"V2", "V4", "VE", "VF"});
    return fits ? SpbmResult::Passed : SpbmResult::NotRareEarthCode;
  }
  const bool free = category.empty() || isOneOf(spbm, {kFirstRareEarthMetal, kLastRareEarthMetal});
  return free ? SpbmResult::Passed : SpbmResult::RareEarthCode;
}

// A goods name begins with its code's short name between asterisks. False when it begins with another one.
bool completeName(std::string& name, std::string_view shortName) {
  const std::size_t end = name.starts_with('*') ? name.find('*', 1) : kNotFound;
  if (end != kNotFound) return piece(name, 1, end - 1) == shortName;
  name = concat({"*", shortName, "*", name});
  name.resize(cutGbk(name, kLongestName).size());
  return true;
}

// The rules on the rate and the policy of one line.
class RateRules {
 public:
  RateRules(const CKwFp& fp, const CodedGoods& goods) : m_fp(fp), m_goods(goods), m_rate(formatSlv(goods.slv)) {}

  [[nodiscard]] bool isForbiddenFormerRate() const {
    return isOneOf(m_rate, {"17%", "11%", "16%", "10%"}) && m_fp.m_sKplx == "0" && !m_fp.m_hdsl;
  }

  [[nodiscard]] bool mustNotBeMixed() const { return isBlue() && isUnmixedMode() && m_rate != "0%"; }
  [[nodiscard]] bool isSmallScale(std::string_view list) const { return contains(list, m_rate) || isOnePercent(); }

  [[nodiscard]] SpbmResult check(std::string_view ratesOfCode) const {
    if (isBlue() && m_rate == "4%") return SpbmResult::FourPercent;
    if (m_fp.m_blxx == collection::kSmallScale) {
      return passIf(!isBlue() || isSmallScale(xgmSlList), SpbmResult::NotSmallScaleRate);
    }
    if (m_goods.spbm.starts_with('6')) return passIf(m_rate == "0%", SpbmResult::UntaxedCodeWithRate);
    if (m_goods.yhzcbs == "1" && !m_goods.zzstsgl.empty()) return checkPolicy();
    if (m_goods.yhzcbs != "0" || !m_goods.zzstsgl.empty()) return SpbmResult::PolicyFieldsDisagree;
    return passIf(
        !isBlue() || contains(ratesOfCode, m_rate) || m_fp.isSqSl(m_goods.slv) || (isOnePercent() && isUnmixedMode()),
        SpbmResult::RateNotAllowed);
  }

 private:
  static SpbmResult passIf(bool holds, SpbmResult otherwise) { return holds ? SpbmResult::Passed : otherwise; }

  [[nodiscard]] bool isBlue() const { return m_fp.m_kplx == kBlue; }
  [[nodiscard]] bool isUnmixedMode() const { return m_fp.m_blxx == collection::kUnmixedRates; }
  [[nodiscard]] bool isOnePercent() const { return m_fp.m_wyqh && contains(sl1List, m_rate); }

  [[nodiscard]] bool mayUseReducedLevy() const {
    return isOneOf(m_fp.GetFplxDm(),
                   {type::kVatSpecial, type::kVatOrdinary, type::kVatElectronic, type::kVatElectronicSpecial}) &&
           contains("#0410#0411#0412#0413#0430#0431#0432#0433#", concat({"#", m_fp.m_lxkzxx[kReducedLevyCode], "#"}));
  }

  [[nodiscard]] SpbmResult checkPolicy() const {
    if (std::ranges::find(kPolicies, m_goods.zzstsgl, &Policy::m_yhzcmc) == std::end(kPolicies)) {
      return SpbmResult::UnknownPolicy;
    }
    const bool reducedRate = m_rate == "1.5%";
    if (m_goods.zzstsgl != kReducedLevyPolicy) return passIf(!reducedRate, SpbmResult::ReducedRateNeedsItsPolicy);
    return reducedRate ? passIf(mayUseReducedLevy(), SpbmResult::PolicyNotAllowed) : SpbmResult::RateNotAllowed;
  }

  const CKwFp& m_fp;
  CodedGoods m_goods;
  std::string m_rate;
};

}  // namespace

bool CKwFp::isJdcSpbm(std::string_view spbm) {
  return std::ranges::any_of(jdcSpbmPrefixes, [&](std::string_view prefix) { return spbm.starts_with(prefix); });
}

SpbmResult CKwFp::checkSpbm(const CodedGoods& goods) const {
  SPBM_Data row;
  if (const SpbmResult found = lookUp(*this, goods.spbm, row); found != SpbmResult::Passed) return found;
  if (isOneOf(GetFplxDm(), {type::kMotorVehicle, type::kUsedCar}) && !isListedVehicle(goods.spbm)) {
    return SpbmResult::NotVehicleCode;
  }
  if (GetFplxDm() == type::kUsedCar) return SpbmResult::Passed;  // its invoice shows no rate

  const RateRules rules(*this, goods);
  return rules.isForbiddenFormerRate() ? SpbmResult::FormerRate : rules.check(row.rates);
}

SpbmResult CKwFp::checkSpbmZzs(GoodsLine& line, std::string_view tspz) {
  SPBM_Data row;
  SpbmResult result = lookUp(*this, line.spbm, row);
  if (result == SpbmResult::Passed) result = checkSpecialGoods(line.spbm, tspz, m_xtwplb);
  if (result != SpbmResult::Passed) return result;
  if (!completeName(line.spmc, row.shortName)) return SpbmResult::ShortNameMismatch;

  const RateRules rules(*this, {line.spbm, line.sl, line.zzstsgl, line.yhzcbs});
  if (rules.isForbiddenFormerRate()) return SpbmResult::FormerRate;
  if (rules.mustNotBeMixed()) {
    (rules.isSmallScale(xgmSlListNoZero) ? m_hasXgmSl : m_hasOtherSl) = true;
    if (m_hasXgmSl && m_hasOtherSl) return SpbmResult::MixedRateClasses;
  }
  return rules.check(row.rates);
}

}  // namespace kwfp
