#include "core/statistics.h"

#include <algorithm>

#include "common/number.h"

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

ST_SLTJ& rowOf(std::list<ST_SLTJ>& rows, const std::string& rate, std::string_view hsslbs) {
  const auto row = std::ranges::find_if(rows, [&](const ST_SLTJ& r) { return r.sl == rate && r.hsslbs == hsslbs; });
  return row != rows.end() ? *row : rows.emplace_back(ST_SLTJ{std::string(hsslbs), rate});
}

}  // namespace

void addToStatistics(CKwFp& fp, const QtxmItem& item, std::string_view hsslbs) {
  ST_SLTJ& row = rowOf(fp.m_sltj, percentText(toDouble(item.sl)), hsslbs);
  for (const Sums& sums : kSums) {
    if (sums.kind != fp.m_skpKplx) continue;
    row.*sums.amount += toDouble(item.je);
    row.*sums.tax += toDouble(item.se);
  }
}

}  // namespace kwfp
