// The confirmation of the motor vehicles that a special invoice sells.
#include <algorithm>

#include "vat/classes.h"
#include "xml/fields.h"
#include "xml/writer.h"

namespace kwfp {
namespace {

constexpr std::string_view kInOrder = "00";

// Vehicles made later may only be sold by the enterprise that they are registered to.
constexpr std::string_view kLastUnregisteredDay = "2021-05-01";

struct VehicleRecord {
  std::string clsbdh;   // identification number
  std::string wzhgzzt;  // state of its certificate
  std::string clzzrq;   // date of manufacture
  std::string clsyzt;   // state of use
  std::string sfsybqy;  // whether it belongs to the seller
};

constexpr Field<VehicleRecord> kVehicleFields[] = {
    {"clsbdh", &VehicleRecord::clsbdh}, {"wzhgzzt", &VehicleRecord::wzhgzzt}, {"clzzrq", &VehicleRecord::clzzrq},
    {"clsyzt", &VehicleRecord::clsyzt}, {"sfsybqy", &VehicleRecord::sfsybqy},
};

}  // namespace

// Fills m_clsbdh and m_clsbdhOk, which SetJDCxx later holds the answer against, so this has to run
// first. The vehicles come from the list when there is one and otherwise from the fee lines.
std::string CKwZzsZy::getJdcYwxx() {
  if (m_tspz != special::kMotorVehicle || m_jdcQy) return {};
  m_clsbdh.clear();
  std::string request = "<ywxx>";
  for (const GoodsLine& line : hasList() ? countedLines(m_qdxm, m_qdxmCount) : countedLines(m_fyxm, m_fyxmCount)) {
    const bool isVehicle = isOneOf(line.fphxz, {"0", "2"});
    // Lines that are no vehicle still take a slot, so that an index into m_clsbdh stays the
    // position of the line that vehicleFailure names.
    m_clsbdh.push_back(isVehicle ? std::optional(line.ggxh) : std::nullopt);
    if (isVehicle) request += xml::inlineElement("clsbdh", line.ggxh);
  }
  m_clsbdhOk.assign(m_clsbdh.size(), false);
  return request + "</ywxx>";
}

// An answer without a tzxx element is refused outright, the first failing vehicle ends the
// reading, and vehicles that the answer leaves out are caught at the end.
ErrorCode CKwZzsZy::SetJDCxx(const std::string& answer) {
  CMarkup doc;
  doc.ParseDocument(answer);
  xml::descend(doc, "ywxx");
  xml::descend(doc, "tzxxs");
  if (!doc.FindNextElement("tzxx")) return report(Error::VehicleNotConfirmed);
  do {
    if (report(confirmVehicle(doc)) != 0) return kRefused;
  } while (doc.FindNextElement("tzxx"));
  return report(checkAllConfirmed()) != 0 ? kRefused : 0;
}

Status CKwZzsZy::confirmVehicle(CMarkup& doc) {
  VehicleRecord vehicle;
  doc.EnterElement();
  xml::readFields(doc, vehicle, kVehicleFields);
  doc.LeaveElement();

  const auto index = static_cast<std::size_t>(std::ranges::find(m_clsbdh, vehicle.clsbdh) - m_clsbdh.begin());
  // A number that was not asked about is passed over.
  if (index == m_clsbdh.size()) return {};
  if (vehicle.wzhgzzt != kInOrder || vehicle.clsyzt != kInOrder) {
    return vehicleFailure(Error::VehicleNotConfirmed, index);
  }
  // The dates compare as text, which works for the form yyyy-mm-dd: a vehicle of another
  // enterprise passes with 2021-05-01 and fails with 2021-05-02.
  if (vehicle.sfsybqy != kInOrder && vehicle.clzzrq > kLastUnregisteredDay) {
    return vehicleFailure(Error::VehicleOfOtherEnterprise, index);
  }
  m_clsbdhOk[index] = true;
  return {};
}

Status CKwZzsZy::checkAllConfirmed() const {
  for (std::size_t i = 0; i < m_clsbdh.size(); ++i) {
    // Empty slots are skipped, since no vehicle was requested for them.
    if (!m_clsbdhOk[i] && m_clsbdh[i].has_value()) return vehicleFailure(Error::VehicleNotConfirmed, i);
  }
  return {};
}

Status CKwZzsZy::vehicleFailure(Error error, std::size_t index) const {
  return {error, concat({hasList() ? "_Qdxm 第" : "_Fyxm 第", std::to_string(index + 1), "行"})};
}

}  // namespace kwfp
