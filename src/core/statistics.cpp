#include "core/statistics.h"

#include "common/number.h"
#include "common/text.h"

namespace kwfp {
namespace {

struct Sums {
  InvoiceKind kind;
  double ST_SLTJ::*amount;
  double ST_SLTJ::*tax;
};

constexpr Sums kSums[] = {
    {kBlue, &ST_SLTJ::je0, &ST_SLTJ::se0},
    {kRed, &ST_SLTJ::je1, &ST_SLTJ::se1},
    {kVoidBlue, &ST_SLTJ::je3, &ST_SLTJ::se3},
    {kVoidRed, &ST_SLTJ::je4, &ST_SLTJ::se4},
};

ST_SLTJ& rowOf(CKwFp& fp, const std::string& rate, std::string_view hsslbs) {
  ST_SLTJ*& row = fp.m_sltjRows[concat({rate, hsslbs})];
  if (row == nullptr) row = &fp.m_sltj.emplace_back(ST_SLTJ{std::string(hsslbs), rate});
  return *row;
}

}  // namespace

void addToStatistics(CKwFp& fp, const QtxmItem& item, std::string_view hsslbs) {
  ST_SLTJ& row = rowOf(fp, percentText(toDouble(item.sl)), hsslbs);
  for (const Sums& sums : kSums) {
    if (sums.kind != fp.m_skpKplx) continue;
    row.*sums.amount += toDouble(item.je);
    row.*sums.tax += toDouble(item.se);
  }
}

}  // namespace kwfp
