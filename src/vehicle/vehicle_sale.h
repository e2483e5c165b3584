#pragma once

#include "common/field.h"
#include "core/invoice.h"

namespace kwfp {

// An invoice for one vehicle, new or used: it has no lines, and so carries the goods code itself.
class VehicleSale : public CKwFp {
 public:
  std::string m_cllx;     // vehicle type
  std::string m_cpxh;     // brand and model
  std::string m_kpr;      // drawer
  std::string m_spbm;     // goods tax-classification code
  std::string m_zxbm;     // the issuer's own goods code
  std::string m_yhzcbs;   // "1" when a preferential policy applies
  std::string m_slbs;     // zero-rate mark
  std::string m_zzstsgl;  // name of the preferential policy

 protected:
  using CKwFp::CKwFp;
};

constexpr Field<VehicleSale> kSaleCodeFields[] = {
    {"bmbbbh", &VehicleSale::m_bmbbbh}, {"spbm", &VehicleSale::m_spbm}, {"zxbm", &VehicleSale::m_zxbm},
    {"yhzcbs", &VehicleSale::m_yhzcbs}, {"slbs", &VehicleSale::m_slbs}, {"zzstsgl", &VehicleSale::m_zzstsgl},
};

// What a red invoice prints before its amount in capitals.
constexpr std::string_view kNegativePrefix = "负数：";

}  // namespace kwfp
