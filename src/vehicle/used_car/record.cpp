#include "vehicle/record.h"

#include "common/text.h"
#include "vehicle/used_car/fields.h"

namespace kwfp {
namespace {

using namespace used_car;

constexpr std::size_t kFrameNumberBytes = 40;
constexpr std::size_t kKindWidth = 2;

// The frame has room only for plain ids; the parties' whole codes follow among the texts.
bool walkUsedCarFrame(Record& record, CKwEsJdcFp& fp) {
  const auto walkIds = [&] {
    walkId(record, "xfdm", writeOnly(keepAlnum(fp.m_xfdm)));
    walkId(record, "gfdm", writeOnly(keepAlnum(fp.m_gfdm)));
    walkId(record, "nsrsbh", fp.m_nsrsbh);
  };
  return walkFrame(record, fp,
                   {.total = {"cjhj", fp.m_hjje},
                    .totalInCapitals = &fp.m_cjhjCapitals,
                    .second = {"hjse", fp.m_esjdcHjse},
                    .walkIds = walkIds,
                    .voidDate = fp.m_esjdcZfrq,
                    .voidPerson = fp.m_esjdcZfr});
}

// The kind reads back with both its digits, and may then be written again.
void walkKind(Record& record, CKwEsJdcFp& fp) {
  const bool twoDigits = fp.m_sKplx.size() == kKindWidth && isAllDigits(fp.m_sKplx, kKindWidth);
  record.fixed("kplx", {twoDigits ? fp.m_sKplx : "0" + fp.m_sKplx, fp.m_sKplx}, kKindWidth);
}

void walkTexts(Record& record, CKwEsJdcFp& fp) {
  record.text("skpbh", fp.m_skpbh);
  record.texts(fp, kBuyer, kIssuerType, kSellerAndPlate, kModelAndIssuers, kDrawerAndRemark);
  record.constantText("1");
  record.text("swjgmc", fp.m_swjgmc);
  record.texts(fp, kReceipt, kDiskOnly);
  if (record.since("9916")) record.emptyTexts(2);
  if (record.since("9914")) record.texts(fp, kSaleCodeFields);
  if (record.version() == "9914") record.emptyTexts(3);
  if (record.since("9916")) walkReservedFields(record);
}

void walkBody(Record& record, CKwEsJdcFp& fp) {
  if (!walkUsedCarFrame(record, fp)) return;
  record.paddedHex("clsbh", fp.m_clsbh, kFrameNumberBytes);
  walkKind(record, fp);
  record.constant("00");
  record.version("9916", fp.m_esjdcRecordVer);
  record.constant("0399");
  walkTexts(record, fp);
  walkShortTaxControlCode(record, fp);
}

}  // namespace

ErrorCode CKwEsJdcFp::getSkpFp(std::string& out) { return writeRecord(*this, walkBody, kSaleOptions, out); }

int CKwEsJdcFp::getKplen() { return measureRecord(*this, walkBody); }

ErrorCode CKwEsJdcFp::parseSkpFp(const char* text) {
  return readRecord(*this, walkBody, text, RecordReader::UploadFlag::Ignored);
}

}  // namespace kwfp
