// The unit tests bring their own goods-code library, which answers what they tell it to.
#pragma once

#include <string>

namespace kwfp::test {

// While one lives, every query gives this result, and fills in a row of that code if one is named.
struct ScriptedGoodsCodes {
  explicit ScriptedGoodsCodes(int result, std::string code = "");
  ScriptedGoodsCodes(const ScriptedGoodsCodes&) = delete;
  ScriptedGoodsCodes& operator=(const ScriptedGoodsCodes&) = delete;
  ~ScriptedGoodsCodes();

  int result;
  std::string code;
  int queries = 0;
};

}  // namespace kwfp::test
