// The quantities of refined oil that an invoice covers, kept exactly and in litres.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"

namespace kwfp {

constexpr std::string_view kLitre = "升";
constexpr std::string_view kTon = "吨";

enum class FuelOperation { Add, Subtract };

// Merges quantities into a list that has one entry for each goods code.
void addFuelQuantity(std::span<const KcBmSl> source, std::vector<KcBmSl>& target,
                     FuelOperation operation = FuelOperation::Add, bool fiveDecimals = false);

// By the density of the fuel that the goods code names; 0 for a code that names none.
std::string convertFuelToLitres(std::string_view spbm, std::string_view tons);

// Adds the lines' quantities, converted where the unit is the ton.
void addLitres(std::span<const GoodsLine> lines, std::vector<KcBmSl>& target);

}  // namespace kwfp
