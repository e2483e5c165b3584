#include "vehicle/record.h"

#include "common/text.h"
#include "core/statistics.h"
#include "vehicle/motor/fields.h"

namespace kwfp {
namespace {

using namespace motor;

constexpr std::size_t kBuyerIdBytes = 22;
constexpr std::size_t kFrameNumberWidth = 17;
constexpr std::size_t kTaxControlCodeWidth = 190;

bool walkMotorFrame(Record& record, CKwJdcFp& fp) {
  const auto walkIds = [&] {
    walkId(record, "nsrsbh", fp.m_nsrsbh);
    walkId(record, "nsrsbh", writeOnly(fp.m_nsrsbh));
    walkId(record, "nsrsbh", writeOnly(fp.m_nsrsbh));
  };
  return walkFrame(record, fp,
                   {.total = {"jshj", fp.m_jshj},
                    .totalInCapitals = &fp.m_jshjCapitals,
                    .second = {"bhsj", fp.m_hjje},
                    .walkIds = walkIds,
                    .voidDate = fp.m_zfrq,
                    .voidPerson = fp.m_zfr});
}

// Version 9914 had the form's flag here; later ones have it among the texts.
void walkVersion(Record& record, CKwJdcFp& fp) {
  std::string form;
  record.fixed("pybs", {"0", form}, 1);
  record.constant("01");
  record.version("9916", fp.m_skpRecordVer);
  if (record.stores(&fp.m_jdcRecordVer)) {
    fp.m_jdcRecordVer = record.version();
    if (fp.m_jdcRecordVer == "9914") fp.m_pybs = form;
  }
  record.constant("0399");
}

// The fixed field holds the frame number's first bytes as they are, even where they end on half of a character:
// a disk that answers with only the rest of a long number completes the character from them.
std::string frameNumberStart(std::string_view cjhm) {
  std::string start(cjhm.substr(0, kFrameNumberWidth));
  start.resize(kFrameNumberWidth, ' ');
  return start;
}

// A frame number too long for its fixed field is written again in full. A disk may answer with only the rest of it,
// or with nothing, where a full fixed field that ends on half of a character has cut it there: the number then keeps
// the whole characters. A shorter number was written whole, and keeps every byte.
void walkLongFrameNumber(Record& record, CKwJdcFp& fp) {
  std::string read;
  if (!record.text("cjhm", {fp.m_cjhm.size() > kFrameNumberWidth ? std::string_view(fp.m_cjhm) : "", read})) return;
  if (read.empty()) {
    if (fp.m_cjhm.size() == kFrameNumberWidth) fp.m_cjhm.resize(withoutHalfCharacter(fp.m_cjhm).size());
  } else {
    fp.m_cjhm = read.starts_with(fp.m_cjhm) ? read : fp.m_cjhm + read;
  }
}

void walkTexts(Record& record, CKwJdcFp& fp) {
  walkLongFrameNumber(record, fp);
  record.text("skpbh", fp.m_skpbh);
  record.text("ghdwmc", fp.m_ghdwmc);
  record.text("scqymc", fp.m_scqymc);
  record.texts(fp, kVehicle);
  record.text("xhdwmc", fp.m_xhdwmc);
  record.texts(fp, kSellerContact);
  record.text("xhdwmc", writeOnly(fp.m_xhdwmc));
  record.text("swjgmc", fp.m_swjgmc);
  record.texts(fp, kCapacity, kRemarkAndDrawer);
  record.constantText("1");
}

void walkLaterTexts(Record& record, CKwJdcFp& fp) {
  if (record.version() == "9912") {  // its one buyer id is the identity card
    if (record.stores(&fp.m_sfzhm)) fp.m_sfzhm = std::exchange(fp.m_ghfsbh, "");
    return;
  }
  record.text("sfzhm", fp.m_sfzhm);
  record.text("wspzhm", fp.m_wspzhm);
  if (record.since("9914")) record.texts(fp, kSaleCodeFields);
  if (!record.since("9916")) return;
  record.emptyTexts(2);
  record.text("pybs", fp.m_pybs);
  record.emptyTexts(2);
  record.constantText("0");
  record.emptyTexts(4);
}

void walkBody(Record& record, CKwJdcFp& fp) {
  if (!walkMotorFrame(record, fp)) return;
  record.paddedHex("ghfsbh", fp.m_ghfsbh, kBuyerIdBytes);
  record.amount("jshj", writeOnly(fp.m_jshj), {.minus = Minus::UnlessZero, .digits = 10});
  record.amount("zzsse", fp.m_zzsse, {.minus = Minus::UnlessZero, .digits = 10});
  record.amount("zzssl", fp.m_zzssl, {.digits = 2, .mustBeExact = true});
  if (record.fixed("cjhm", {frameNumberStart(fp.m_cjhm), fp.m_cjhm}, kFrameNumberWidth)) trim(fp.m_cjhm);
  walkVersion(record, fp);
  walkTexts(record, fp);
  walkLaterTexts(record, fp);
  record.fromDisk(&fp.m_skm, kTaxControlCodeWidth);
}

}  // namespace

ErrorCode CKwJdcFp::getSkpFp(std::string& out) { return writeRecord(*this, walkBody, kSaleOptions, out); }

int CKwJdcFp::getKplen() { return measureRecord(*this, walkBody); }

ErrorCode CKwJdcFp::parseSkpFp(const char* text) {
  return readRecord(*this, walkBody, text, RecordReader::UploadFlag::Ignored);
}

ErrorCode CKwJdcFp::parseSkpFpTjxx(const char* text) {
  RecordReader record(*this, text, {&m_skpRecordVer, &m_hjje, &m_zzsse, &m_zzssl});
  walkBody(record, *this);
  if (const ErrorCode failure = report(record.finish())) return failure;
  if (m_skpKplx != kVoidBlank) addToStatistics(*this, {m_zzssl, m_hjje, m_zzsse});
  return 0;
}

}  // namespace kwfp
