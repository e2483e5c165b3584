// The check of a line's goods tax-classification code, rate and policy: what it takes and what it answers.
#pragma once

#include <initializer_list>
#include <string_view>

#include "core/errors.h"

namespace kwfp {

struct CodedGoods {
  std::string_view spbm;     // goods code
  std::string_view slv;      // rate, as a fraction
  std::string_view zzstsgl;  // name of the preferential policy
  std::string_view yhzcbs;   // "1" when a policy applies, "0" when none does
};

// The goods-code library may also answer with a number that has no name here.
enum class SpbmResult {
  Passed = 0,

  // The library's own failures.
  NoSuchTable = 1,
  DatabaseUnrecognised = 26,
  FileUnreadable = -1,
  DatabaseUnopened = -2,
  TableNotCreated = -3,
  RowNotInserted = -4,
  NoSuchRow = -5,
  BadQuery = -6,
  TableNotDeleted = -7,
  FileCorrupt = -8,

  // The rules.
  CodeMismatch = -9,
  NotVehicleCode = -10,
  RateNotAllowed = -11,
  PolicyNotForCode = -12,
  PolicyFieldsDisagree = -13,
  PolicyNotAllowed = -14,
  BadLength = -15,
  UntaxedCodeWithRate = -16,
  NotSmallScaleRate = -17,
  ShortNameMismatch = -18,
  NotUsable = -19,
  FormerRate = -20,
  VersionMismatch = -21,
  MixedRateClasses = -22,
  FourPercent = -23,
  UnknownPolicy = -24,
  ReducedRateNeedsItsPolicy = -25,
  NotRareEarthCode = -26,
  RareEarthCode = -27,
};

// The error that a result stands for. A type that maps some results in its own way lists those as `exceptions`,
// which all give `exceptional`.
Error goodsCodeError(SpbmResult result, std::initializer_list<SpbmResult> exceptions = {},
                     Error exceptional = Error::Unknown);

}  // namespace kwfp
