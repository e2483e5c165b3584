// Field tables that every type of invoice uses.
#pragma once

#include "common/field.h"
#include "core/invoice.h"

namespace kwfp {

constexpr Field<CKwFp> kDiskFields[] = {{"skpbh", &CKwFp::m_skpbh}, {"skm", &CKwFp::m_skm}};
constexpr Field<CKwFp> kOriginalFields[] = {{"yfpdm", &CKwFp::m_yfpdm}, {"yfphm", &CKwFp::m_yfphm}};
constexpr Field<CKwFp> kVoidFields[] = {{"zfrq", &CKwFp::m_zfrq}, {"zfr", &CKwFp::m_zfr}};
constexpr Field<CKwFp> kSignatureFields[] = {
    {"qmcs", &CKwFp::m_qmcs},
    {"qmz", &CKwFp::m_qmz},
    {"ykfsje", &CKwFp::m_ykfsje},
};

// What every sign text begins with.
constexpr Field<CKwFp> kSignedIdentity[] = {
    {"fpdm", &CKwFp::m_fpdm},
    {"fphm", &CKwFp::m_fphm},
    {"kprq", &CKwFp::m_kprq},
    {"skm", &CKwFp::m_skm},
};

template <class Line>
constexpr Field<Line> kGoodsCodeFields[] = {
    {"spbm", &Line::spbm}, {"zxbm", &Line::zxbm},       {"yhzcbs", &Line::yhzcbs},
    {"slbs", &Line::slbs}, {"zzstsgl", &Line::zzstsgl},
};

}  // namespace kwfp
