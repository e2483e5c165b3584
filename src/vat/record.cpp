/*
 * Writes a VAT invoice as a record and reads it back, with one walk over the fields for both
 * directions. Given a writer, walkBody takes the values from the invoice; given a reader, it fills
 * the members, and the steps that depend on the result of a text call run only then. The order of
 * the calls and of the table entries is the record's layout, so moving one changes both what is
 * written and what can be read. Tests on the record's version leave out fields that older records
 * do not have.
 */
#include "core/goods/record.h"

#include "common/capitals.h"
#include "common/check_code.h"
#include "common/text.h"
#include "core/fields.h"
#include "core/record_reader.h"
#include "core/record_writer.h"
#include "core/statistics.h"
#include "vat/invoice.h"

namespace kwfp {
namespace {

constexpr std::size_t kTaxControlCodeWidth = 112;
constexpr int kExtractionCodeLength = 8;

// The order of the entries is the order in the record, so a new field cannot simply be added at
// the end.
constexpr Field<CKwZzs> kPartyTexts[] = {
    {"skpbh", &CKwZzs::m_skpbh},       {"ghdwmc", &CKwZzs::m_ghdwmc}, {"ghdwdzdh", &CKwZzs::m_ghdwdzdh},
    {"ghdwyhzh", &CKwZzs::m_ghdwyhzh}, {"xhdwmc", &CKwZzs::m_xhdwmc}, {"xhdwdzdh", &CKwZzs::m_xhdwdzdh},
    {"xhdwyhzh", &CKwZzs::m_xhdwyhzh}, {"jmbbh", &CKwZzs::m_jmbbh},   {"zhsl", &CKwZzs::m_zhsl},
};

constexpr Field<CKwZzs> kClosingTexts[] = {
    {"swjgmc", &CKwZzs::m_swjgmc}, {"bz", &CKwZzs::m_bz},     {"kpr", &CKwZzs::m_kpr},   {"fhr", &CKwZzs::m_fhr},
    {"skr", &CKwZzs::m_skr},       {"qdbz", &CKwZzs::m_qdbz}, {"ssyf", &CKwZzs::m_ssyf},
};

constexpr Field<GoodsLine> kLineTexts[] = {
    {"fphxz", &GoodsLine::fphxz}, {"je", &GoodsLine::je},     {"sl", &GoodsLine::sl},     {"se", &GoodsLine::se},
    {"spmc", &GoodsLine::spmc},   {"spsm", &GoodsLine::spsm}, {"ggxh", &GoodsLine::ggxh}, {"dw", &GoodsLine::dw},
    {"spsl", &GoodsLine::spsl},   {"dj", &GoodsLine::dj},
};

bool needsExtractionCode(const CKwZzs& fp) { return fp.isElectronic() && fp.m_ptlx == "01"; }

// A deduction is always taken from an amount without tax.
std::string_view recordedTaxFlag(const CKwZzs& fp, const GoodsLine& line) {
  return fp.m_hsslbsValue == kDeduction ? "0" : std::string_view(line.hsbz);
}

// The total is written without its minus, "-113.00" as "113.00". When reading, the minus is put
// back on red amounts first, because the capitals are made from the signed text; their leading
// sign is then dropped, as the print puts a mark of its own there.
void walkTotalWithTax(Record& record, CKwZzs& fp) {
  if (!record.text("jshj", {piece(fp.m_jshj, contains(fp.m_jshj, "-") ? 1 : 0), fp.m_jshj})) return;
  if (fp.hasRedAmounts()) fp.m_jshj.insert(0, 1, '-');
  constexpr std::string_view kNegative = "负";
  fp.m_jshjCapitals = amountToCapitals(fp.m_jshj);
  if (fp.m_jshjCapitals.starts_with(kNegative)) fp.m_jshjCapitals.erase(0, kNegative.size());
  // Keeps the tax as recorded, which printedTotalTax looks at for farm purchases even if m_hjse
  // changes later.
  fp.m_hjseSkp = fp.m_hjse;
}

void walkTexts(Record& record, CKwZzs& fp) {
  record.text("tzdbh", fp.m_tzdbh);
  record.text("kpjh", fp.m_kpjh);
  if (record.text("tspz", fp.m_tspz)) fp.noteSpecialKind();
  record.texts(fp, kPartyTexts);
  walkTotalWithTax(record, fp);
  record.text("zyspmc", fp.m_zyspmc);
  record.text("spsm", fp.m_spsm);
  // The seller's name stands in the record a second time. Reading skips this copy and keeps the
  // one read with the party texts.
  record.text("xhdwmc", writeOnly(fp.m_xhdwmc));
  record.texts(fp, kClosingTexts);
  if (record.since("9914")) record.text("bmbbbh", fp.m_bmbbbh);
  if (record.since("9915") && fp.m_chkHsslbs) record.text("hsslbs", fp.m_hsslbs);
}

// In the places that the other types leave reserved.
void walkExtensions(Record& record, CKwZzs& fp, std::string_view extractionCode) {
  // The condition governs writing only: if it fails, an empty text holds the place. Reading fills
  // the member either way.
  const auto onlyIf = [](bool written, std::string& member) {
    return Value(written ? std::string_view(member) : "", member);
  };
  record.text("ptlx", onlyIf(fp.isElectronic(), fp.m_ptlx));
  record.text("ptxh", onlyIf(fp.isElectronic(), fp.m_ptxh));
  // An electronic invoice writes the code passed in, not m_tqm, which getSkpFp sets only after the
  // record has succeeded. For the others the place stays empty and is not read into the invoice.
  record.text("tqm", fp.isElectronic() ? Value(extractionCode, fp.m_tqm) : writeOnly(""));
  record.emptyTexts(2);
  record.constantText("0");
  record.text("xtwplb", onlyIf(fp.m_tspz == special::kRareEarth, fp.m_xtwplb));
  record.emptyTexts(3);
}

void walkLines(Record& record, CKwZzs& fp) {
  const bool hasGoodsCodes = record.since("9914");
  const auto walkLine = [&](GoodsLine& line, std::size_t number) {
    record.constantText(std::to_string(number));
    record.texts(line, kLineTexts);
    // The flag written may differ from the line's own: in deduction mode it is "0" whatever hsbz
    // holds.
    const bool read = record.text("hsbz", {recordedTaxFlag(fp, line), line.hsbz});
    if (hasGoodsCodes) record.texts(line, kGoodsCodeFields<GoodsLine>);
    // Derived when reading and only after the goods codes, since spbm is one of them.
    if (read) line.spbm6 = line.spbm.starts_with('6');
  };
  // The ten line texts plus the line number and hsbz make 12. Goods codes are not counted, because
  // records before "9914" have none.
  constexpr std::size_t kFewestFields = std::size(kLineTexts) + 2;
  const Block fees{.tag = "fyxm", .fewestFields = kFewestFields, .mostLines = static_cast<std::size_t>(fp.m_maxFyxm)};
  if (record.lines(fees, fp.m_fyxmCount, fp.m_fyxm, walkLine)) recountOil(record, fp);
  record.lines({.tag = "qdxm", .fewestFields = kFewestFields}, fp.m_qdxmCount, fp.m_qdxm, walkLine);
}

// The other items are a parameter so that parseSkpFpTjxx can collect them without changing the
// invoice's own.
void walkBody(Record& record, CKwZzs& fp, std::vector<QtxmItem>& otherItems, std::string_view extractionCode = {}) {
  Frame frame = goodsFrame(record, fp, isZeroText);
  // A negative length means unset. getKplen comes here without checking for that, so the width is
  // held at zero; the other callers report it as an error.
  frame.codeWidth = std::max(fp.m_fpdmLen, 0);
  frame.numberWidth = std::max(fp.m_fphmLen, 0);
  if (!walkFrame(record, fp, frame)) return;
  record.constant("0001");
  // Has to come before the texts, as the version decides which of them the record holds.
  record.version("9916", fp.m_skpRecordVer);
  record.constant("0399");
  walkTexts(record, fp);
  if (record.since("9916")) walkExtensions(record, fp, extractionCode);
  walkLines(record, fp);
  walkOtherItems(record, fp.m_qtxmCount, otherItems);
  if (record.fromDisk(&fp.m_skm, kTaxControlCodeWidth) && fp.m_calcJym) calcJym(fp.m_skm, fp.m_jym);
}

Status checkWidthsSet(const CKwZzs& fp) {
  if (fp.m_fpdmLen < 0) return Error::RecordCodeLengthUnset;
  return require(fp.m_fphmLen >= 0, Error::RecordNumberLengthUnset);
}

}  // namespace

ErrorCode CKwZzs::getSkpFp(std::string& out) {
  // Drawn before the walk and stored in m_tqm only after success, so a failed write leaves the
  // earlier code in place.
  const std::string extractionCode = needsExtractionCode(*this) ? randomText(kExtractionCodeLength) : "";
  RecordWriter record(*this, {.writeBackCode = &m_skm});
  if (m_fpdmLen < 0) record.refuse("fpdm");
  if (m_fphmLen < 0) record.refuse("fphm");
  walkBody(record, *this, m_qtxm, extractionCode);
  if (const ErrorCode failure = report(record.finish(out))) return failure;

  if (!extractionCode.empty()) m_tqm = extractionCode;
  if (m_hsslbsValue != kDeduction) return 0;
  // The record holds "0" for each line of a deduction invoice, so the lines are brought into
  // agreement with it, again only after success.
  for (GoodsLine& line : countedLines(m_fyxm, m_fyxmCount)) line.hsbz = recordedTaxFlag(*this, line);
  for (GoodsLine& line : countedLines(m_qdxm, m_qdxmCount)) line.hsbz = recordedTaxFlag(*this, line);
  return 0;
}

int CKwZzs::getKplen() {
  RecordWriter record(*this, {.writeBackCode = &m_skm});
  // Measures by writing the record. Eight blanks stand in for the extraction code: the length is
  // the same, and no code is drawn or stored.
  walkBody(record, *this, m_qtxm, std::string(needsExtractionCode(*this) ? kExtractionCodeLength : 0, ' '));
  return record.bufferSize(usualKplen());
}

ErrorCode CKwZzs::parseSkpFp(const char* text) {
  if (const ErrorCode failure = report(checkWidthsSet(*this))) return failure;
  RecordReader record(*this, text, RecordReader::UploadFlag::Stored);
  walkBody(record, *this, m_qtxm);
  return report(record.finish());
}

ErrorCode CKwZzs::parseSkpFpTjxx(const char* text) {
  if (const ErrorCode failure = report(checkWidthsSet(*this))) return failure;
  // A local list, so the items are counted in the statistics without being added to the invoice.
  // It must outlive the reader's walk.
  std::vector<QtxmItem> items;
  RecordReader record(*this, text, {&m_skpRecordVer, &m_hsslbs, &items});
  walkBody(record, *this, items);
  // A record that fails adds nothing to the statistics, as no item is counted before the whole
  // text has been read.
  if (const ErrorCode failure = report(record.finish())) return failure;
  for (const QtxmItem& item : items) addToStatistics(*this, item, m_hsslbs == "1" ? "1" : "0");
  return 0;
}

}  // namespace kwfp
