// Runs of fields that keep their order in XML, in the record and in the sign text.
#pragma once

#include "core/fields.h"
#include "vehicle/used_car/invoice.h"

namespace kwfp::used_car {

constexpr Field<CKwEsJdcFp> kBuyer[] = {
    {"gfmc", &CKwEsJdcFp::m_gfmc},
    {"gfdm", &CKwEsJdcFp::m_gfdm},
    {"gfdz", &CKwEsJdcFp::m_gfdz},
    {"gfdh", &CKwEsJdcFp::m_gfdh},
};

constexpr Field<CKwEsJdcFp> kIssuerType[] = {{"kpflx", &CKwEsJdcFp::m_kpflx}};

constexpr Field<CKwEsJdcFp> kSellerAndPlate[] = {
    {"xfmc", &CKwEsJdcFp::m_xfmc}, {"xfdm", &CKwEsJdcFp::m_xfdm}, {"xfdz", &CKwEsJdcFp::m_xfdz},
    {"xfdh", &CKwEsJdcFp::m_xfdh}, {"cpzh", &CKwEsJdcFp::m_cpzh}, {"djzh", &CKwEsJdcFp::m_djzh},
    {"cllx", &CKwEsJdcFp::m_cllx},
};

constexpr Field<CKwEsJdcFp> kFrameNumber[] = {{"clsbh", &CKwEsJdcFp::m_clsbh}};

constexpr Field<CKwEsJdcFp> kModelAndIssuers[] = {
    {"cpxh", &CKwEsJdcFp::m_cpxh},           {"zrdclglsmc", &CKwEsJdcFp::m_zrdclglsmc},
    {"jypmdwmc", &CKwEsJdcFp::m_jypmdwmc},   {"jypmdwdz", &CKwEsJdcFp::m_jypmdwdz},
    {"jypmdwsbh", &CKwEsJdcFp::m_jypmdwsbh}, {"jypmdwyhzh", &CKwEsJdcFp::m_jypmdwyhzh},
    {"jypmdwdh", &CKwEsJdcFp::m_jypmdwdh},   {"escscmc", &CKwEsJdcFp::m_escscmc},
    {"escscsbh", &CKwEsJdcFp::m_escscsbh},   {"escscdz", &CKwEsJdcFp::m_escscdz},
    {"escscyhzh", &CKwEsJdcFp::m_escscyhzh}, {"escscdh", &CKwEsJdcFp::m_escscdh},
};

constexpr Field<CKwEsJdcFp> kDrawerAndRemark[] = {{"kpr", &CKwEsJdcFp::m_kpr}, {"bz", &CKwEsJdcFp::m_esjdcBz}};

constexpr Field<CKwEsJdcFp> kReceipt[] = {{"cgswspzhm", &CKwEsJdcFp::m_cgswspzhm}};

constexpr Field<CKwEsJdcFp> kDiskOnly[] = {
    {"kpbs", &CKwEsJdcFp::m_kpbs},       {"zzsbz", &CKwEsJdcFp::m_zzsbz},       {"ykfpdm", &CKwEsJdcFp::m_ykfpdm},
    {"ykfphm", &CKwEsJdcFp::m_ykfphm},   {"ykpxse", &CKwEsJdcFp::m_ykpxse},     {"ykpsl", &CKwEsJdcFp::m_ykpsl},
    {"ykpse", &CKwEsJdcFp::m_ykpse},     {"kjwspzbs", &CKwEsJdcFp::m_kjwspzbs}, {"zzswspzhm", &CKwEsJdcFp::m_zzswspzhm},
    {"wspzxse", &CKwEsJdcFp::m_wspzxse}, {"wspzsl", &CKwEsJdcFp::m_wspzsl},     {"wspzse", &CKwEsJdcFp::m_wspzse},
};

}  // namespace kwfp::used_car
