/*
 * Answers goods-code queries from a script: the living ScriptedGoodsCodes sits in one file-wide
 * pointer that every query dereferences, so one must exist before any query is made. An empty code
 * echoes the queried value back.
 */
#include "support/scripted_goods_codes.h"

#include "velk.h"

namespace {
kwfp::test::ScriptedGoodsCodes* script = nullptr;
}

namespace kwfp::test {

ScriptedGoodsCodes::ScriptedGoodsCodes(int result, std::string code) : result(result), code(std::move(code)) {
  script = this;
}

ScriptedGoodsCodes::~ScriptedGoodsCodes() { script = nullptr; }

}  // namespace kwfp::test

ParseXml::ParseXml() = default;

ParseXml::~ParseXml() = default;

int ParseXml::QueryOrder_Anyone(SPBM_Data* row, std::string& /*table*/, std::string& /*key*/, std::string& value,
                                int /*count*/) {
  ++script->queries;
  row->code = script->code.empty() ? value : script->code;
  row->tableVersion = "33.0";
  return script->result;
}
