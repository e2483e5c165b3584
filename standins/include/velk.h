// The interface of the goods-code library, Velk_DLL.
#pragma once

#include <array>
#include <string>
#include <utility>

// One row of the goods tax-classification table: 24 texts and a pair. Only those that KwFp reads have names.
struct SPBM_Data {
  std::array<std::string, 2> fields0To1;
  std::string tableVersion;
  std::array<std::string, 5> fields3To7;
  std::string code;
  std::array<std::string, 2> fields9To10;
  std::string rates;  // such as "9%、13%"
  std::string field12;
  std::string isSummary;  // "Y" for a heading that only groups other codes
  std::string usable;     // "N" for a code that has been withdrawn
  std::array<std::string, 8> fields15To22;
  std::string shortName;
  std::pair<std::string, std::string> lastPair;
};

class ParseXml {
 public:
  ParseXml();
  ParseXml(const ParseXml&) = delete;
  ParseXml& operator=(const ParseXml&) = delete;
  ~ParseXml();

  // Fills `row` from the row of `table` whose column `key` holds `value`, and returns 0. Anything else is a failure.
  int QueryOrder_Anyone(SPBM_Data* row, std::string& table, std::string& key, std::string& value, int count);
};
