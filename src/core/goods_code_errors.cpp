#include <algorithm>
#include <utility>

#include "core/goods_code.h"

namespace kwfp {
namespace {

constexpr std::pair<SpbmResult, Error> kErrors[] = {
    {SpbmResult::Passed, Error::None},
    {SpbmResult::NoSuchTable, Error::CodeTableMissing},
    {SpbmResult::DatabaseUnrecognised, Error::CodeDatabaseUnrecognised},
    {SpbmResult::FileUnreadable, Error::CodeFileUnreadable},
    {SpbmResult::DatabaseUnopened, Error::CodeDatabaseUnopened},
    {SpbmResult::TableNotCreated, Error::CodeTableNotCreated},
    {SpbmResult::RowNotInserted, Error::CodeRowNotInserted},
    {SpbmResult::NoSuchRow, Error::UnknownGoodsCode},
    {SpbmResult::BadQuery, Error::BadCodeQuery},
    {SpbmResult::TableNotDeleted, Error::CodeTableNotDeleted},
    {SpbmResult::FileCorrupt, Error::CodeFileCorrupt},
    {SpbmResult::CodeMismatch, Error::GoodsCodeMismatch},
    {SpbmResult::NotVehicleCode, Error::NotVehicleCode},
    {SpbmResult::RateNotAllowed, Error::RateNotAllowed},
    {SpbmResult::PolicyNotForCode, Error::PolicyNotForCode},
    {SpbmResult::PolicyFieldsDisagree, Error::PolicyFieldsDisagree},
    {SpbmResult::PolicyNotAllowed, Error::PolicyNotAllowed},
    {SpbmResult::BadLength, Error::BadGoodsCodeLength},
    {SpbmResult::UntaxedCodeWithRate, Error::UntaxedCodeWithRate},
    {SpbmResult::NotSmallScaleRate, Error::NotSmallScaleRate},
    {SpbmResult::ShortNameMismatch, Error::ShortNameMismatch},
    {SpbmResult::NotUsable, Error::GoodsCodeNotUsable},
    {SpbmResult::FormerRate, Error::FormerRateNotAuthorised},
    {SpbmResult::VersionMismatch, Error::CodeVersionMismatch},
    {SpbmResult::MixedRateClasses, Error::MixedRateClasses},
    {SpbmResult::FourPercent, Error::FourPercentOnBlueInvoice},
    {SpbmResult::UnknownPolicy, Error::UnknownPolicy},
    {SpbmResult::ReducedRateNeedsItsPolicy, Error::ReducedRateNeedsItsPolicy},
    {SpbmResult::NotRareEarthCode, Error::NotRareEarthCode},
    {SpbmResult::RareEarthCode, Error::RareEarthCodeOnOtherInvoice},
};

}  // namespace

Error goodsCodeError(SpbmResult result, std::initializer_list<SpbmResult> exceptions, Error exceptional) {
  if (std::ranges::find(exceptions, result) != exceptions.end()) return exceptional;
  for (const auto& [known, error] : kErrors) {
    if (known == result) return error;
  }
  return Error::Unknown;
}

}  // namespace kwfp
