/*
 * Writes a roll invoice as a record and reads it back. One set of walk functions serves both
 * directions: given a `RecordWriter` they put the fields out, given a `RecordReader` they fill
 * them in, so the order of the calls is the format of the record. `getSkpFp` and `getKplen` first
 * work out prices with tax on a copy of the lines. `parseSkpFp` also chooses the print layout, and
 * `parseSkpFpTjxx` adds the other items to the statistics.
 */
#include "core/goods/record.h"

#include <cmath>

#include "common/capitals.h"
#include "common/number.h"
#include "common/text.h"
#include "core/fields.h"
#include "core/record_reader.h"
#include "core/record_writer.h"
#include "core/statistics.h"
#include "roll/form.h"
#include "roll/invoice.h"

namespace kwfp {
namespace {

constexpr int kUsualKplen = 8192;
constexpr int kPriceDigits = 15;

// The order of the entries is their order in the record, here as in the tables below.
constexpr Field<CKwJsPtfp> kNameTexts[] = {
    {"bz", &CKwJsPtfp::m_bz},         {"skr", &CKwJsPtfp::m_skr},       {"kpr", &CKwJsPtfp::m_kpr},
    {"ghdwmc", &CKwJsPtfp::m_ghdwmc}, {"xhdwmc", &CKwJsPtfp::m_xhdwmc}, {"swjgmc", &CKwJsPtfp::m_swjgmc},
};

constexpr Field<CKwJsPtfp> kSellerTexts[] = {
    {"xhdwmc", &CKwJsPtfp::m_xhdwmc},
    {"xhdwdzdh", &CKwJsPtfp::m_xhdwdzdh},
    {"xhdwyhzh", &CKwJsPtfp::m_xhdwyhzh},
};

constexpr Field<GoodsLine> kLineTexts[] = {
    {"spmc", &GoodsLine::spmc}, {"fphxz", &GoodsLine::fphxz}, {"dj", &GoodsLine::dj},
    {"spsl", &GoodsLine::spsl}, {"sl", &GoodsLine::sl},       {"se", &GoodsLine::se},
    {"je", &GoodsLine::je},     {"hsdj", &GoodsLine::hsdj},   {"hsje", &GoodsLine::hsje},
};

std::string sumAmounts(std::string_view a, std::string_view b) { return fixedText(toDouble(a) + toDouble(b), 2); }

// Replaces `hsdj` and `hsje` by the price and the amount with tax, unless the price has too many digits for that.
void calcTaxInclusive(GoodsLine& line) {
  constexpr double kWithFivePercent = 1 + 0.05;  // the reduced levy is 1.5% of the price less 5%
  const double rate = toDouble(line.sl);
  const double net = toDouble(line.dj);
  // At 13% a net price of 100 gives 113. At the reduced levy it gives 1.05 * 100 / 1.035, about
  // 101.449.
  const double price =
      line.sl == kReducedLevyRate ? kWithFivePercent * net / (kWithFivePercent - rate) : (1 + rate) * net;
  // Counts the digits before the decimal point: for 113 the logarithm is about 2.05, plus 1 and
  // cut off makes 3. A price of zero gives minus infinity and so passes.
  if (std::trunc(std::log10(std::abs(price)) + 1) > kPriceDigits) return;
  line.hsdj = generalText(price, kPriceDigits);
  line.hsje = fixedText(roundedToFen(toDouble(line.spsl) * price));
}

std::vector<GoodsLine> linesWithTax(const CKwJsPtfp& fp) {
  // A copy, because `getKplen` only measures and must leave the invoice's own lines as they are.
  std::vector<GoodsLine> lines = fp.m_fyxm;
  for (GoodsLine& line : countedLines(lines, fp.m_fyxmCount)) {
    const bool priced = !line.dj.empty() || !line.spsl.empty();
    // These stand when `calcTaxInclusive` is not called or gives up, so old values of the two
    // fields never reach the record.
    line.hsdj = line.dj;
    line.hsje = line.je;
    if (priced && isOneOf(line.hsbz, {"0", "1"})) calcTaxInclusive(line);
    // Has to follow `calcTaxInclusive`, whose amount it replaces. For these lines the sum counts
    // and not price times quantity: 100.00 and 13.00 of tax give 113.00.
    if (!priced || line.fphxz == "1") line.hsje = sumAmounts(line.je, line.se);
  }
  return lines;
}

// A stored invoice gives its kind as `fpzt`.
void walkKindAndTotal(Record& record, CKwJsPtfp& fp) {
  record.fixed(record.writesBack() ? "fpzt" : "kplx", writeOnly("0" + fp.m_sKplx), 2);
  if (record.fixed("fplxdm", {amountToHex(fp.GetFplxDm(), 0, 2), fp.m_fplxdm}, 2)) {
    fp.m_fplxdm = hexBytesToDec3(fp.m_fplxdm);
  }
  // The record carries only the figure, so the capitals are made from it.
  if (record.amount("jshj", fp.m_jshj, {Minus::Always})) fp.m_jshjCapitals = amountToCapitals(fp.m_jshj);
}

// Version 9916 moved the special kind to the front.
void walkTexts(Record& record, CKwJsPtfp& fp) {
  const auto walkSpecialKind = [&] {
    if (record.text("tspz", fp.m_tspz)) fp.noteSpecialKind();
  };
  record.text("skpbh", fp.m_skpbh);
  if (record.since("9916")) {
    walkSpecialKind();
    record.texts(fp, kNameTexts, kSellerTexts);
  } else {
    record.texts(fp, kNameTexts);
    record.emptyTexts(1);
    walkSpecialKind();
  }
  record.emptyTexts(3);
  if (record.since("9914")) record.text("bmbbbh", fp.m_bmbbbh);
  if (record.since("9916")) walkReservedFields(record);
}

// The record does not say whether a line was given with tax, so a reader guesses it from the two prices.
void walkLines(Record& record, CKwJsPtfp& fp, std::vector<GoodsLine>& lines) {
  const auto walkLine = [&](GoodsLine& line, std::size_t /*number*/) {
    record.texts(line, kLineTexts);
    if (record.stores(&line.hsbz)) line.hsbz = std::abs(toDouble(line.dj)) > std::abs(toDouble(line.hsdj)) ? "0" : "1";
    if (record.since("9914")) record.texts(line, kGoodsCodeFields<GoodsLine>);
  };
  // Lines of records before 9914 end after these nine texts, so no more can be demanded.
  const Block fees{.tag = "fyxm", .fewestFields = std::size(kLineTexts)};
  if (record.lines(fees, fp.m_fyxmCount, lines, walkLine)) recountOil(record, fp);
}

// The fifteen zeros that the check puts in for a missing buyer id read back as they are.
bool isBlankedId(std::string_view id) { return id == kUnusedAmounts.substr(0, kIdWidth); }

// The version has to be walked before the texts and the lines, which both ask `since` what the
// record contains. `otherItems` is separate from the invoice so that `parseSkpFpTjxx` can collect
// into a list of its own.
void walkBody(Record& record, CKwJsPtfp& fp, std::vector<GoodsLine>& lines, std::vector<QtxmItem>& otherItems) {
  if (!walkFrame(record, fp, goodsFrame(record, fp, isBlankedId))) return;
  walkKindAndTotal(record, fp);
  record.constant("00");
  record.version("9916", fp.m_skpRecordVer);
  record.constant("0299");
  walkTexts(record, fp);
  walkLines(record, fp, lines);
  walkOtherItems(record, fp.m_qtxmCount, otherItems);
  walkShortTaxControlCode(record, fp);
}

Status chooseLayout(CKwJsPtfp& fp) {
  const RollForm* form = rollFormOfInvoice(fp.m_fpdm);
  // On the 57 roll without a remark, names of up to 14 lines of 8 bytes stay in the normal layout.
  // Beyond that they are measured again at 10 bytes, where 17 lines are the limit.
  if (!fp.m_isFpdy || fp.m_skpKplx == kVoidBlank || form == nullptr || form->normal.fits(fp.m_fyxm, fp.m_bz)) return {};
  if (!form->compact.fits(fp.m_fyxm, fp.m_bz)) return Error::RollTooLongToPrint;
  fp.m_normalLayout = false;
  return {};
}

}  // namespace

ErrorCode CKwJsPtfp::getSkpFp(std::string& out) {
  std::vector<GoodsLine> lines = linesWithTax(*this);
  RecordWriter record(*this, {.writeBackCode = &m_jym});
  walkBody(record, *this, lines, m_qtxm);
  if (const ErrorCode failure = report(record.finish(out))) return failure;
  // Only now, with the record finished, does the invoice take over the lines with tax. After a
  // failure it still has its former ones.
  m_fyxm = std::move(lines);
  if (m_tspz == special::kRefinedOil) m_isCpy = true;
  return 0;
}

// Walks the whole record as `getSkpFp` does, but keeps only the size of the buffer.
int CKwJsPtfp::getKplen() {
  std::vector<GoodsLine> lines = linesWithTax(*this);
  RecordWriter record(*this, {.writeBackCode = &m_jym});
  walkBody(record, *this, lines, m_qtxm);
  return record.bufferSize(kUsualKplen);
}

ErrorCode CKwJsPtfp::parseSkpFp(const char* text) {
  RecordReader record(*this, text, RecordReader::UploadFlag::Stored);
  // `chooseLayout` only ever sets the flag to false, so without this an invoice read after a
  // compact one would stay compact.
  if (record.ok()) m_normalLayout = true;
  walkBody(record, *this, m_fyxm, m_qtxm);
  if (const ErrorCode failure = report(record.finish())) return failure;
  return report(chooseLayout(*this));
}

ErrorCode CKwJsPtfp::parseSkpFpTjxx(const char* text) {
  std::vector<QtxmItem> items;
  RecordReader record(*this, text, {&m_skpRecordVer, &m_bmbbbh, &items});
  walkBody(record, *this, m_fyxm, items);
  if (const ErrorCode failure = report(record.finish())) return failure;
  // Waits for `finish`, so that a record that fails adds nothing to the statistics.
  for (const QtxmItem& item : items) addToStatistics(*this, item);
  return 0;
}

}  // namespace kwfp
