/*
 * Describes the record of a freight invoice once, as a walk over its fields, and uses that walk to
 * write the record, to measure it and to read it back. The order of the calls is therefore the
 * record's format, and a change to it affects all three uses. Some values occur twice in the
 * record; one copy is then marked writeOnly, so that reading takes the value from the other.
 */
#include "vehicle/record.h"

#include "common/capitals.h"
#include "common/number.h"
#include "core/fields.h"
#include "vehicle/freight/invoice.h"

namespace kwfp {
namespace {

constexpr std::size_t kTaxControlCodeWidth = 144;
constexpr int kRateDecimals = 4;
constexpr AmountFormat kSigned{Minus::Always};

// These follow one another in the record in just this order, so they cannot be sorted or
// regrouped.
constexpr Field<CKwHyZzsFp> kPartyTexts[] = {
    {"skpbh", &CKwHyZzsFp::m_skpbh}, {"shrmc", &CKwHyZzsFp::m_shrmc},   {"shrsbh", &CKwHyZzsFp::m_shrsbh},
    {"fhrmc", &CKwHyZzsFp::m_fhrmc}, {"fhrsbh", &CKwHyZzsFp::m_fhrsbh}, {"spfmc", &CKwHyZzsFp::m_spfmc},
    {"cyrmc", &CKwHyZzsFp::m_cyrmc},
};

constexpr Field<CKwHyZzsFp> kClosingTexts[] = {
    {"czch", &CKwHyZzsFp::m_czch}, {"ccdw", &CKwHyZzsFp::m_ccdw}, {"bz", &CKwHyZzsFp::m_bz},
    {"skr", &CKwHyZzsFp::m_skr},   {"fhr", &CKwHyZzsFp::m_fhr},   {"kpr", &CKwHyZzsFp::m_kpr},
};

std::string recordedRate(const CKwHyZzsFp& fp) { return fixedText(toDouble(fp.m_sl), kRateDecimals); }

// The tax is read from its second copy, and unlike elsewhere the ids keep any blanks in front.
bool walkFreightFrame(Record& record, CKwHyZzsFp& fp) {
  const auto walkIds = [&] {
    record.padded("cyrsbh", fp.m_cyrsbh, kIdWidth);
    record.padded("spfsbh", fp.m_spfsbh, kIdWidth);
    record.padded("cyrsbh", writeOnly(fp.m_cyrsbh), kIdWidth);
  };
  return walkFrame(record, fp,
                   {.total = {"hjje", fp.m_hjje},
                    .second = {"se", writeOnly(fp.m_se)},
                    .walkIds = walkIds,
                    .voidDate = fp.m_zfrq,
                    .voidPerson = fp.m_zfr,
                    .codeWidth = 10});
}

void walkAmounts(Record& record, CKwHyZzsFp& fp) {
  record.countedAmount("hjje", writeOnly(fp.m_hjje), kSigned);
  record.constantText("000000000000");
  // The total in capitals has no field of its own in the record and is worked out from jshj.
  if (record.countedAmount("jshj", fp.m_jshj, kSigned)) fp.m_jshjCapitals = amountToCapitals(fp.m_jshj);
  record.countedAmount("sl", {recordedRate(fp), fp.m_sl}, {.decimals = kRateDecimals});
}

void walkTexts(Record& record, CKwHyZzsFp& fp) {
  record.texts(fp, kPartyTexts);
  record.text("cyrmc", writeOnly(fp.m_cyrmc));
  record.text("swjgmc", fp.m_swjgmc);
  record.emptyTexts(3);
  record.text("qyd", fp.m_qyd);
  record.text("yshwxx", fp.m_yshwxx);
  record.emptyTexts(1);
  walkAmounts(record, fp);
  record.texts(fp, kClosingTexts);
  record.emptyTexts(1);
  record.text("tzdbh", fp.m_tzdbh);
  record.constantText("1");
  record.constantText("9");
  if (record.since("9914")) record.text("bmbbbh", fp.m_bmbbbh);
}

void walkFees(Record& record, CKwHyZzsFp& fp) {
  // Four is the least number of fields because records before version 9914 carry no goods code.
  const Block fees{.tag = "fyxm", .fewestFields = 4, .countDigits = 2, .keepsUncounted = true};
  record.lines(fees, fp.m_fyxmCount, fp.m_fyxm, [&](HyFyxm& fee, std::size_t /*number*/) {
    record.text("xmmc", fee.xmmc);
    record.countedAmount("bhsje", fee.bhsje, kSigned);
    record.text("hsbz", fee.hsbz);
    record.countedAmount("sjje", fee.sjje, kSigned);
    if (record.since("9914")) record.texts(fee, kGoodsCodeFields<HyFyxm>);
  });
  record.constant("00");
}

void walkBody(Record& record, CKwHyZzsFp& fp) {
  if (!walkFreightFrame(record, fp)) return;
  record.amount("se", fp.m_se, {.minus = Minus::Always, .digits = 10});
  record.constant("01");
  // Has to come before walkTexts and walkFees, which ask for the version through since.
  record.version("9914", fp.m_skpRecordVer);
  record.constant("0399");
  walkTexts(record, fp);
  walkFees(record, fp);
  record.fromDisk(&fp.m_skm, kTaxControlCodeWidth);
}

}  // namespace

ErrorCode CKwHyZzsFp::getSkpFp(std::string& out) {
  if (const ErrorCode failure = writeRecord(*this, walkBody, kFreightOptions, out)) return failure;
  // After a successful write the invoice holds the rate as it was recorded, so that 0.11 turns
  // into 0.1100; a failed write does not get here.
  m_sl = recordedRate(*this);
  return 0;
}

// Measures the same walk that getSkpFp writes, so the length follows a change to the layout by
// itself.
int CKwHyZzsFp::getKplen() { return measureRecord(*this, walkBody); }

ErrorCode CKwHyZzsFp::parseSkpFp(const char* text) {
  return readRecord(*this, walkBody, text, RecordReader::UploadFlag::Stored);
}

}  // namespace kwfp
