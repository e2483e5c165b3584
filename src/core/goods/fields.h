// Field tables that the VAT invoices and the roll invoice share.
#pragma once

#include "core/fields.h"
#include "core/goods/invoice.h"

namespace kwfp {

constexpr Field<GoodsInvoice> kPartyFields[] = {
    {"xhdwsbh", &GoodsInvoice::m_xhdwsbh},   {"xhdwmc", &GoodsInvoice::m_xhdwmc},
    {"xhdwdzdh", &GoodsInvoice::m_xhdwdzdh}, {"xhdwyhzh", &GoodsInvoice::m_xhdwyhzh},
    {"ghdwsbh", &GoodsInvoice::m_ghdwsbh},   {"ghdwmc", &GoodsInvoice::m_ghdwmc},
    {"ghdwdzdh", &GoodsInvoice::m_ghdwdzdh}, {"ghdwyhzh", &GoodsInvoice::m_ghdwyhzh},
    {"bmbbbh", &GoodsInvoice::m_bmbbbh},
};

constexpr Field<GoodsInvoice> kTotalFields[] = {
    {"zhsl", &GoodsInvoice::m_zhsl},
    {"hjje", &GoodsInvoice::m_hjje},
    {"hjse", &GoodsInvoice::m_hjse},
    {"jshj", &GoodsInvoice::m_jshj},
};

constexpr Field<GoodsInvoice> kClosingFields[] = {
    {"bz", &GoodsInvoice::m_bz},     {"skr", &GoodsInvoice::m_skr},     {"fhr", &GoodsInvoice::m_fhr},
    {"kpr", &GoodsInvoice::m_kpr},   {"jmbbh", &GoodsInvoice::m_jmbbh}, {"zyspmc", &GoodsInvoice::m_zyspmc},
    {"spsm", &GoodsInvoice::m_spsm}, {"qdbz", &GoodsInvoice::m_qdbz},   {"ssyf", &GoodsInvoice::m_ssyf},
};

// A line in XML: these two, then its goods code. A deduction stands between them.
constexpr Field<GoodsLine> kLineGoodsFields[] = {
    {"fphxz", &GoodsLine::fphxz}, {"spmc", &GoodsLine::spmc}, {"spsm", &GoodsLine::spsm}, {"ggxh", &GoodsLine::ggxh},
    {"dw", &GoodsLine::dw},       {"spsl", &GoodsLine::spsl}, {"dj", &GoodsLine::dj},     {"je", &GoodsLine::je},
};
constexpr Field<GoodsLine> kLineTaxFields[] = {
    {"sl", &GoodsLine::sl},
    {"se", &GoodsLine::se},
    {"hsbz", &GoodsLine::hsbz},
};

constexpr Field<QtxmItem> kOtherItemFields[] = {{"sl", &QtxmItem::sl}, {"je", &QtxmItem::je}, {"se", &QtxmItem::se}};

}  // namespace kwfp
