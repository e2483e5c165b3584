#include "support/expect.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace kwfp::test {
namespace {

// The tests' own figures, whatever locale a test has set.
std::ostringstream plainStream() {
  std::ostringstream stream;
  stream.imbue(std::locale::classic());
  return stream;
}

std::string hexNumber(std::size_t number, int width, bool upper) {
  std::ostringstream text = plainStream();
  text << std::hex << std::setfill('0') << std::setw(width) << (upper ? std::uppercase : std::nouppercase) << number;
  return text.str();
}

// The opening of a layout element up to its font, which both kinds of element place alike.
std::ostringstream placed(std::string_view name, int x, int y, int w, int h, int s, const std::string& font) {
  std::ostringstream element = plainStream();
  element << '<' << name << " x=\"" << x << "\" y=\"" << y << "\" w=\"" << w << "\" h=\"" << h << "\" s=\"" << s
          << "\" f=\"" << font << '"';
  return element;
}

}  // namespace

testing::AssertionResult gave(const CKwFpDl& fp, std::uint64_t code, Error error, const std::string& detail) {
  const bool stored = fp.GetErrCode() == code && fp.GetErrMsg() == std::string(messageOf(error)) + detail;
  if (code == codeOf(error) && (code == 0 || stored)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "expected error " << static_cast<int>(error) << " '" << detail << "', got "
                                     << (code & 0xFFFFU) << ' ' << testing::PrintToString(fp.GetErrMsg());
}

int checkedNumber(CKwFpDl& fp) { return static_cast<int>(fp.Check(kToday) & 0xFFFFU); }

void expectChecks(const Input& valid, const std::vector<RuleCase>& cases, const Preparation& setup) {
  for (const RuleCase& rule : cases) {
    CKwFpDl fp = parsed(valid.with(rule.changes));
    if (setup) setup(fp);
    if (rule.setup) rule.setup(fp);
    EXPECT_TRUE(gave(fp, fp.Check(kToday), rule.error, rule.detail)) << valid.type() << ": " << rule.changes;
  }
}

void expectLineChecks(const Input& valid, const std::string& tag, std::vector<RuleCase> cases,
                      const Preparation& setup) {
  for (RuleCase& rule : cases) rule.detail = tag + (rule.detail.empty() ? "1" : rule.detail);
  expectChecks(valid, cases, setup);
}

void expectLimits(const Input& valid, const std::vector<Limit>& limits, const Preparation& setup) {
  for (const auto& [field, most, error, detail] : limits) {
    expectChecks(valid,
                 {{field + "=" + bytes(most), Error::None},
                  {field + "=" + bytes(most + 1), error, detail},
                  {field + "=" + bytes(most - 1) + "?", error, detail}},
                 setup);
  }
}

void expectUnfit(CKwFpDl fp, const std::string& tag) {
  std::string out = "kept";
  EXPECT_TRUE(gave(fp, fp.getSkpFp(out), Error::BadInvoiceData, tag)) << fp.GetFplxDm();
  EXPECT_EQ(out, "kept");
}

std::string hexOf(std::string_view text) {
  std::string hex;
  for (const char c : text) hex += hexNumber(static_cast<unsigned char>(c), 2, false);
  return hex;
}

std::string fieldsOf(std::initializer_list<std::string_view> texts) {
  std::string fields;
  for (const std::string_view text : texts) fields += hexNumber(text.size(), 2, true) + hexOf(text);
  return fields;
}

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string zeros(std::size_t count) { return bytes(count, '0'); }

std::string framed(const std::string& body, int state) {
  return "8101" + hexNumber(state, 2, false) + hexNumber(body.size() / 2, 8, false) + body;
}

std::string frameMiddle() { return "113758" + zeros(14) + hexOf(padded("")) + zeros(12) + "0004000000000000"; }

std::string item(const std::string& text, int x, int y, int w, int h, int s, const std::string& font, int z) {
  std::ostringstream element = placed("Item", x, y, w, h, s, font);
  element << " z=\"" << z << (text.empty() ? "\"/>" : "\">" + text + "</Item>") << "\r\n";
  return element.str();
}

std::string itemsOf(const Placings& rows) {
  std::string items;
  for (const auto& [text, x, y, w, h, s, font, z] : rows) items += item(text, x, y, w, h, s, font, z);
  return items;
}

std::string ox(int x, int y, int w, int h, int s, const std::string& font) {
  std::ostringstream element = placed("OX", x, y, w, h, s, font);
  element << ">1</OX>\r\n";
  return element.str();
}

testing::AssertionResult has(const std::string& text, const std::string& part) {
  if (text.find(part) != std::string::npos) return testing::AssertionSuccess();
  return testing::AssertionFailure() << testing::PrintToString(part) << " is not in " << testing::PrintToString(text);
}

std::string printedTexts(const std::string& layout) {
  std::string texts;
  for (const std::string& text : valuesOf(layout, "Item")) texts += text + "|";
  return texts;
}

Texts litresOf(const CKwFpDl& fp) {
  std::vector<KcBmSl> quantities(1);
  fp.GetSykc(quantities);
  Texts texts;
  for (const KcBmSl& quantity : quantities) texts.push_back(quantity.bm + " " + quantity.sl);
  return texts;
}

Texts statisticsOf(const CKwFpDl& fp) {
  std::list<ST_SLTJ> rows(1);
  fp.GetSltj(&rows);
  Texts texts;
  for (const ST_SLTJ& row : rows) {
    std::ostringstream text = plainStream();
    text << row.hsslbs << ':' << row.sl << " blue " << row.je0 << '/' << row.se0 << " red " << row.je1 << '/' << row.se1
         << " void " << row.je3 << '/' << row.se3 << ' ' << row.je4 << '/' << row.se4;
    texts.push_back(text.str());
  }
  return texts;
}

}  // namespace kwfp::test
