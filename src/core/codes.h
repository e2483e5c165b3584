// The short codes by which the client and the disk name kinds and modes.
#pragma once

#include <string_view>

namespace kwfp {

// The invoicing kind, `kplx`. Clients may give other numbers, which no rule knows.
enum InvoiceKind { kUnknownKind = -3, kBlue = 0, kRed = 1, kVoidBlank = 2, kVoidBlue = 3, kVoidRed = 4 };

// The entries of the client's control texts, `lxkzxx`.
enum ControlText { kUsedCarIssuer, kVehicleQualification, kRareEarthQualification, kReducedLevyCode, kControlTexts };

// How the tax of a VAT invoice is worked out, `hsslbs`.
enum RateMode { kNormalRates = 0, kReducedLevy = 1, kDeduction = 2 };

namespace type {  // `fplxdm`
constexpr std::string_view kVatSpecial = "004";
constexpr std::string_view kMotorVehicle = "005";
constexpr std::string_view kUsedCar = "006";
constexpr std::string_view kVatOrdinary = "007";
constexpr std::string_view kFreight = "009";
constexpr std::string_view kRoll = "025";
constexpr std::string_view kVatElectronic = "026";
constexpr std::string_view kVatElectronicSpecial = "028";
}  // namespace type

namespace special {  // `tspz`
constexpr std::string_view kNone = "00";
constexpr std::string_view kFarmSale = "01";
constexpr std::string_view kFarmPurchase = "02";
constexpr std::string_view kRareEarth = "03";
constexpr std::string_view kRefinedOil = "08";
constexpr std::string_view kMotorVehicle = "12";
}  // namespace special

namespace collection {  // `blxx`
constexpr std::string_view kUnmixedRates = "05";
constexpr std::string_view kSmallScale = "08";
}  // namespace collection

namespace zero_rate {  // `slbs`
constexpr std::string_view kExempt = "1";
constexpr std::string_view kNotTaxable = "2";
constexpr std::string_view kOrdinary = "3";
}  // namespace zero_rate

// The simplified levy of 5%, reduced to 1.5%.
constexpr std::string_view kReducedLevyPolicy = "按5%简易征收减按1.5%计征";
constexpr std::string_view kReducedLevyRate = "0.015";

constexpr bool claimsReducedLevy(std::string_view zzstsgl, std::string_view rate) {
  return zzstsgl.starts_with(kReducedLevyPolicy) && rate == kReducedLevyRate;
}

}  // namespace kwfp
