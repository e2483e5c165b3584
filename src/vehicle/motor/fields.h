// Runs of fields that keep their order in XML, in the record and in the sign text.
#pragma once

#include "core/fields.h"
#include "vehicle/motor/invoice.h"

namespace kwfp::motor {

constexpr Field<CKwJdcFp> kBuyer[] = {
    {"ghdwmc", &CKwJdcFp::m_ghdwmc},
    {"sfzhm", &CKwJdcFp::m_sfzhm},
    {"ghfsbh", &CKwJdcFp::m_ghfsbh},
};

constexpr Field<CKwJdcFp> kVehicle[] = {
    {"cllx", &CKwJdcFp::m_cllx},   {"cpxh", &CKwJdcFp::m_cpxh},     {"cd", &CKwJdcFp::m_cd},
    {"hgzh", &CKwJdcFp::m_hgzh},   {"jkzmsh", &CKwJdcFp::m_jkzmsh}, {"sjdh", &CKwJdcFp::m_sjdh},
    {"fdjhm", &CKwJdcFp::m_fdjhm},
};

constexpr Field<CKwJdcFp> kSellerContact[] = {
    {"dh", &CKwJdcFp::m_dh},
    {"zh", &CKwJdcFp::m_zh},
    {"dz", &CKwJdcFp::m_dz},
    {"khyh", &CKwJdcFp::m_khyh},
};

constexpr Field<CKwJdcFp> kCapacity[] = {{"dw", &CKwJdcFp::m_dw}, {"xcrs", &CKwJdcFp::m_xcrs}};
constexpr Field<CKwJdcFp> kRemarkAndDrawer[] = {{"bz", &CKwJdcFp::m_bz}, {"kpr", &CKwJdcFp::m_kpr}};

}  // namespace kwfp::motor
