#include "core/goods/fuel.h"

#include <map>

#include "common/big_decimal.h"
#include "common/text.h"

namespace kwfp {
namespace {

// The ninth and the eleventh digit of a goods code name the fuel.
struct Density {
  std::string_view ninth;
  std::string_view eleventh;  // empty for any
  std::string_view litresPerTon;
};

constexpr Density kDensities[] = {
    {"1", "", "1388"}, {"2", "1", "1246"}, {"2", "2", "1176"}, {"3", "", "1176"},
    {"4", "", "1015"}, {"5", "", "1385"},  {"6", "", "1282"},  {"7", "", "1126"},
};

std::string_view litresPerTon(std::string_view spbm) {
  for (const Density& density : kDensities) {
    const bool named = piece(spbm, 8, 1) == density.ninth && piece(spbm, 10).starts_with(density.eleventh);
    if (named) return density.litresPerTon;
  }
  return "0";
}

}  // namespace

void addFuelQuantity(std::span<const KcBmSl> source, std::vector<KcBmSl>& target, FuelOperation operation,
                     bool fiveDecimals) {
  std::map<std::string, std::size_t> places;
  for (std::size_t i = 0; i < target.size(); ++i) places.emplace(target[i].bm, i);
  for (const KcBmSl& entry : source) {
    const auto [place, isNew] = places.try_emplace(entry.bm, target.size());
    KcBmSl& sum = isNew ? target.emplace_back(KcBmSl{entry.bm, ""}) : target[place->second];
    const BigDecimal held(sum.sl);
    BigDecimal quantity(entry.sl);
    if (operation == FuelOperation::Subtract) {
      quantity = held.subtract(quantity);
    } else if (!isNew) {
      quantity = quantity.add(held);
    }
    sum.sl = quantity.toString(fiveDecimals ? 5 : BigDecimal::kScale);
  }
}

std::string convertFuelToLitres(std::string_view spbm, std::string_view tons) {
  return BigDecimal(tons).multiplyBigDecimal(BigDecimal(litresPerTon(spbm))).toString(BigDecimal::kScale);
}

void addLitres(std::span<const GoodsLine> lines, std::vector<KcBmSl>& target) {
  std::vector<KcBmSl> litres;
  for (const GoodsLine& line : lines) {
    litres.push_back({line.spbm, line.dw == kTon ? convertFuelToLitres(line.spbm, line.spsl) : line.spsl});
  }
  addFuelQuantity(litres, target);
}

}  // namespace kwfp
