#pragma once

#include <string>

/// The quantity of refined oil that an invoice covers under one goods code.
struct KcBmSl {
  std::string bm;  ///< goods tax-classification code
  std::string sl;  ///< litres, as decimal text; negative on a red invoice
};

/// One row of the tax-rate statistics: amounts (`je`) and taxes (`se`) in yuan, summed per invoice kind.
struct ST_SLTJ {
  std::string hsslbs;  ///< VAT invoices: "1" for the reduced levy, else "0"; empty for the other types
  std::string sl;      ///< the rate, such as "13%"
  double je0 = 0.0;    ///< blue invoices
  double se0 = 0.0;
  double je3 = 0.0;  ///< voided blue invoices
  double se3 = 0.0;
  double je1 = 0.0;  ///< red invoices
  double se1 = 0.0;
  double je4 = 0.0;  ///< voided red invoices
  double se4 = 0.0;
};
