#include "core/goods/record.h"

#include "core/goods/fields.h"
#include "core/goods/fuel.h"

namespace kwfp {

Frame goodsFrame(Record& record, GoodsInvoice& fp, bool (*meansNoBuyer)(std::string_view id)) {
  const auto walkIds = [&record, &fp, meansNoBuyer] {
    walkId(record, "xhdwsbh", fp.m_xhdwsbh);
    if (walkId(record, "ghdwsbh", fp.m_ghdwsbh) && meansNoBuyer(fp.m_ghdwsbh)) fp.m_ghdwsbh.clear();
    walkId(record, "xhdwsbh", writeOnly(fp.m_xhdwsbh));
  };
  return {.total = {"hjje", fp.m_hjje},
          .second = {"hjse", fp.m_hjse},
          .walkIds = walkIds,
          .voidDate = fp.m_zfrq,
          .voidPerson = fp.m_zfr,
          .writesVoidDate = true};
}

void recountOil(const Record& record, GoodsInvoice& fp) {
  fp.m_sykc.clear();
  if (fp.m_isCpy && record.since("9914")) addLitres(fp.m_fyxm, fp.m_sykc);
}

void walkOtherItems(Record& record, int& count, std::vector<QtxmItem>& items) {
  record.lines({.tag = "qtxm", .fewestFields = std::size(kOtherItemFields)}, count, items,
               [&](QtxmItem& item, std::size_t /*number*/) { record.texts(item, kOtherItemFields); });
}

}  // namespace kwfp
