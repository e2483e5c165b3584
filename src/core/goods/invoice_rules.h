// The rules before and after the lines that the VAT invoices and the roll invoice share.
#pragma once

#include "core/goods/line_rules.h"

namespace kwfp {

Status checkRatesAuthorised(const GoodsInvoice& fp);

// The special kinds that every such invoice knows, and `further` ones. "00" becomes the empty text.
Status checkSpecialKind(GoodsInvoice& fp, std::initializer_list<std::string_view> further = {});

// The seller, with the buyer's name where the seller's would stand: that one comes from the disk and is not tested.
Status checkSeller(GoodsInvoice& fp);
Status checkBuyerId(const GoodsInvoice& fp, bool longForm);
Status checkBuyerContact(GoodsInvoice& fp);

Status checkFeeLinesOnly(const GoodsInvoice& fp);
Status checkTotalFormats(GoodsInvoice& fp);

// For a red summary line, which has no sums to be held against.
Status takeTotalsAsGiven(GoodsInvoice& fp);

// No discount is outstanding (else `openDiscount`), the sums fit, and a blue invoice is for more than nothing.
Status checkLinesComplete(const GoodsInvoice& fp, const LineSums& sums, Error openDiscount);

// Holds the given totals against the sums, and fills the invoice's totals, other items and common rate.
Status settleTotals(GoodsInvoice& fp, const LineSums& sums);

Status checkRemark(GoodsInvoice& fp, std::size_t longest);
Status checkPeople(GoodsInvoice& fp);

}  // namespace kwfp
