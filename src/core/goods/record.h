// Stretches of the record that the VAT invoices and the roll invoice share.
#pragma once

#include "core/goods/invoice.h"
#include "core/record_frame.h"

namespace kwfp {

// `meansNoBuyer` tells which ids read as an empty one.
Frame goodsFrame(Record& record, GoodsInvoice& fp, bool (*meansNoBuyer)(std::string_view id));

// For fee lines that have just been read. Early versions have no goods codes to count by.
void recountOil(const Record& record, GoodsInvoice& fp);

// The statistics pass items of their own, so as to leave the invoice's alone.
void walkOtherItems(Record& record, int& count, std::vector<QtxmItem>& items);

}  // namespace kwfp
