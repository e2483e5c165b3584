// What docs/sign-text.md says of the text to be signed is what getSignStr gives: each example's whole text, and, for
// the examples and for invoices changed in the ways that the forms speak of, the text that the document's tables build
// from the result XML, field by field.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "support/documents.h"
#include "support/expect.h"

namespace kwfp::test {
namespace {

const std::filesystem::path kDocument = sourceFile("docs/sign-text.md");

// A row's field: "`hjje`:2", "`yfpdm`, `yfphm` (007, 026)", "*flag*", "`fyxm`, its lines".
struct Field {
  Texts tags;
  std::string form;  // what follows the last tag's closing backquote up to a blank, such as ":2"
  Texts types;       // those that it is limited to
  std::string mark;  // "*flag*" or "*number*"
  bool lines = false;
};

Field fieldIn(const std::string& cell) {
  Field field;
  field.tags = quotedIn(cell);
  field.types = typesIn(cell);
  field.lines = cell.ends_with("its lines");
  if (cell.starts_with('*')) field.mark = cell;
  const std::size_t end = cell.rfind('`');
  if (end != std::string::npos && cell.compare(end + 1, 1, ":") == 0) {
    field.form = cell.substr(end + 1, cell.find(' ', end) - end - 1);
  }
  return field;
}

struct Family {
  std::vector<Field> invoice;
  std::vector<Field> line;
};

// Each section names its types; a table whose columns begin "#" and "Field" lists an invoice's fields, "#" and "In a
// line" a line's. A row limited to some types names them. A block of text after a paragraph that names an example is
// that example's whole sign text.
class Document {
 public:
  Document() {
    for (const std::string& line : linesOf(kDocument)) take(line);
  }

  std::map<std::string, Family> families;
  std::map<std::string, Texts> examples;  // each line of the block, in GBK

 private:
  void take(const std::string& line) {
    if (line == "```") m_block = nullptr;
    if (m_block != nullptr) {
      m_block->push_back(gbkOf(line));
      return;
    }
    if (line.starts_with("## ")) m_types = typesIn(line);
    if (!line.starts_with('|')) m_table = Table::None;
    if (line.starts_with('|')) takeRow(cellsOf(line));
    if (line == "```text") m_block = &examples[exampleTypeIn(m_lastText)];
    if (!line.empty()) m_lastText = line;
  }

  void takeRow(const Texts& cells) {
    if (cells.size() > 1 && cells[0] == "#") {
      m_table = cells[1] == "In a line" ? Table::Line : Table::Invoice;
      return;
    }
    if (m_table == Table::None || cells[0].starts_with("---")) return;
    const Field field = fieldIn(cells[1]);
    for (const std::string& type : m_types) {
      if (!field.types.empty() && std::ranges::find(field.types, type) == field.types.end()) continue;
      (m_table == Table::Line ? families[type].line : families[type].invoice).push_back(field);
    }
  }

  enum class Table { None, Invoice, Line };

  Texts m_types;
  Table m_table = Table::None;
  Texts* m_block = nullptr;
  std::string m_lastText;
};

const Document& document() {
  static const Document read;
  return read;
}

// The result XML of an invoice, its line containers apart, each line's group on its own.
class Result {
 public:
  explicit Result(std::string xml) {
    for (const std::string name : {"fyxm", "qdxm"}) {
      const std::size_t open = xml.find("<" + name + " ");
      if (open == std::string::npos) continue;
      const std::size_t close = xml.find('>', open);
      const std::size_t end = xml[close - 1] == '/' ? close + 1 : xml.find("</" + name + ">") + name.size() + 3;
      const std::string inside = xml.substr(close + 1, end - close - 1);
      for (std::size_t at = inside.find("<group "); at != std::string::npos; at = inside.find("<group ", at + 1)) {
        m_lines[name].push_back(inside.substr(at, inside.find("</group>", at) - at));
      }
      xml.erase(open, end - open);
    }
    m_invoice = std::move(xml);
  }

  [[nodiscard]] std::string field(const std::string& tag) const { return valueIn(m_invoice, tag); }
  [[nodiscard]] Texts lines(const std::string& container) const {
    const auto found = m_lines.find(container);
    return found == m_lines.end() ? Texts{} : found->second;
  }

  static std::string valueIn(std::string_view xml, const std::string& tag) {
    const Texts values = valuesOf(xml, tag);
    EXPECT_EQ(values.size(), 1U) << "the result XML has one " << tag;
    return values.empty() ? "" : unescaped(values.front());
  }

 private:
  std::string m_invoice;
  std::map<std::string, Texts> m_lines;
};

// The forms of the notation, worked out on the decimal text.
struct Number {
  bool negative = false;
  std::string whole;
  std::string fraction;
};

Number numberOf(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  text = first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
  Number number;
  number.negative = text.starts_with('-');
  if (number.negative) text.remove_prefix(1);
  const std::size_t point = std::min(text.find('.'), text.size());
  number.whole = point == 0 ? "0" : std::string(text.substr(0, point));
  number.fraction = std::string(text.substr(std::min(point + 1, text.size())));
  return number;
}

std::string cut(std::string_view text, std::size_t decimals) {
  Number number = numberOf(text);
  number.fraction.resize(decimals, '0');
  return (number.negative ? "-" : "") + number.whole + "." + number.fraction;
}

// Half away from zero: the magnitude is rounded, and the sign put back.
std::string rounded(std::string_view text, std::size_t decimals) {
  Number number = numberOf(text);
  number.fraction.resize(decimals + 1, '0');
  const bool up = number.fraction.back() >= '5';
  std::string digits = number.whole + number.fraction.substr(0, decimals);
  for (std::size_t at = digits.size(); up && at-- > 0;) {
    if (digits[at] != '9') {
      ++digits[at];
      break;
    }
    digits[at] = '0';
    if (at == 0) digits.insert(0, 1, '1');
  }
  const std::size_t whole = digits.size() - decimals;
  return (number.negative ? "-" : "") + digits.substr(0, whole) + "." + digits.substr(whole);
}

// "9%" is 0.09, "1.5%" is 0.015.
std::string fractionOf(std::string percentage) {
  percentage.pop_back();
  Number number = numberOf(percentage);
  number.whole.insert(0, 3 - std::min<std::size_t>(3, number.whole.size()), '0');
  const std::size_t split = number.whole.size() - 2;
  const std::string whole = std::to_string(std::stoi(number.whole.substr(0, split)));
  return whole + "." + number.whole.substr(split) + number.fraction;
}

std::string written(const std::string& value, const std::string& form) {
  if (form == ":2") return cut(value, 2);
  if (form == ":8") return rounded(value, 8);
  if (form == ":r") return value == "0.015" ? "0.02" : cut(value, 2);
  if (form == ":0") return value.find_first_not_of('0') == std::string::npos ? std::string(15, '0') : value;
  EXPECT_EQ(form, "") << "a form of the notation";
  return value;
}

// The value of a field, from the invoice or from one of its lines, as the object holds it.
std::string heldValue(const std::string& type, const std::string& tag, const std::string& xml) {
  const std::string value = Result::valueIn(xml, tag);
  return type == "009" && tag == "sl" && value.ends_with('%') ? fractionOf(value) : value;
}

// The sign text as the document's tables build it from the invoice's result XML.
std::string builtSignText(const std::string& type, const std::string& xml) {
  const Family& family = document().families.at(type);
  const Result result(xml);
  std::string text;
  for (const Field& field : family.invoice) {
    if (field.mark == "*flag*") text += result.field("fpzt") == "0" || result.field("fpzt") == "1" ? "N" : "Y";
    if (field.lines) {
      int number = 0;
      for (const std::string& line : result.lines(field.tags.front())) {
        ++number;
        for (const Field& part : family.line) {
          if (part.mark == "*number*") text += std::to_string(number);
          for (const std::string& tag : part.tags) text += written(heldValue(type, tag, line), part.form);
        }
      }
      continue;
    }
    for (const std::string& tag : field.tags) text += written(heldValue(type, tag, xml), field.form);
  }
  return text;
}

// The sign text taken as a client takes it, before getXml, and the result XML after it.
struct Taken {
  std::string signText;
  std::string xml;
};

Taken taken(CKwFpDl& fp) {
  Taken result;
  result.signText = signTextOf(fp);
  result.xml = xmlOf(fp);
  return result;
}

struct Variant {
  Input input;
  Preparation setup = {};
  Preparation afterCheck = {};
};

const Preparation kVoided = [](CKwFpDl& fp) { fp.setZfxx(kToday, "Z"); };
const Preparation kNoted = [](CKwFpDl& fp) { must(fp, fp.setHzfpBz()); };

// The forms that the examples do not show.
std::vector<Variant> changedInvoices() {
  const std::string levy = "hsslbs=1|1.sl=0.015|1.hsbz=1|1.je=10500|1.se=150|1.dj=|1.yhzcbs=1|";
  const Preparation levyAllowed = [](CKwFpDl& fp) { fp.SetLxkzxx("0433", 3); };
  const Preparation padded = [](CKwFpDl& fp) { fp.setSwjg("200131010400", "T"); };
  const Preparation longCode = [](CKwFpDl& fp) { fp.setFpdmhm("003100211130", "00012345"); };
  return {
      {Input("004").asList()},
      {Input("007").asList().withLines(2).with("2.sl=0.09|2.spbm=" + kRice + "|2.se=9.00")},
      {Input("004").with("ghdwsbh=" + zeros(20))},
      {Input("026").with("ghdwsbh=")},
      {Input("025").with("ghdwsbh=" + zeros(15))},
      {Input("004").with("ghdwdzdh= B  A ")},
      {Input("004").with("tspz=01")},
      {Input("004").with("tzdbh=N1")},
      {Input("009").with("tzdbh=N1")},
      {Input("004").with("1.spsl=1.123456785|1.dj=")},
      {Input("004").with("1.spsl=3|1.dj=")},
      {Input("004").with("jshj=113")},
      {Input("004").with(levy + "1.zzstsgl=" + kReducedLevy), levyAllowed},
      {Input("026"), [](CKwFpDl& fp) { fp.SetPTXX("01", "M"); }},
      {Input("007"), longCode},
      {Input("007").asRed().with("yfpdm=003100201130"), longCode},
      {Input("005").with("bhsj=|zzsse="), padded},
      {Input("009"), padded},
      {Input("009").asRed().with("sl=0.015|se=-1.50|jshj=-101.50")},
  };
}

// Those, and every type blue, red, red with a note before its remark, voided blank, blue and red; 005 has no void kind.
std::vector<Variant> variants() {
  std::vector<Variant> all = changedInvoices();
  for (const std::string type : kTypes) {
    all.push_back({Input(type)});
    all.push_back({Input(type).asRed()});
    all.push_back({Input(type).asRed().with("bz=X"), {}, kNoted});
    if (type == "005") continue;
    all.push_back({Input(type).with("kplx=2"), kVoided});
    all.push_back({Input(type).with("kplx=3"), kVoided});
    all.push_back({Input(type).asRed().with("kplx=4"), kVoided});
  }
  return all;
}

TEST(SignDocument, TablesBuildTheTextOfEveryVariant) {
  for (const Variant& variant : variants()) {
    SCOPED_TRACE(variant.input.xml());
    CKwFpDl fp = parsed(variant.input);
    if (variant.setup) variant.setup(fp);
    must(fp, fp.Check(kToday));
    if (variant.afterCheck) variant.afterCheck(fp);
    issue(fp);
    const auto [signText, xml] = taken(fp);
    EXPECT_EQ(signText, builtSignText(variant.input.type(), xml));
  }
}

TEST(SignDocument, TablesBuildTheTextOfEveryExample) {
  ASSERT_EQ(document().families.size(), std::size(kTypes)) << kDocument;
  for (const std::string type : kTypes) {
    CKwFpDl fp = issuedExample(type);
    const auto [signText, xml] = taken(fp);
    EXPECT_EQ(signText, builtSignText(type, xml)) << type;
  }
}

TEST(SignDocument, ShowsTheWholeTextOfEachExample) {
  std::set<std::string> shown;
  for (const auto& entry : document().examples) shown.insert(entry.first);
  ASSERT_EQ(shown, std::set<std::string>(std::begin(kTypes), std::end(kTypes)));
  for (const auto& [type, block] : document().examples) {
    CKwFpDl fp = issuedExample(type);
    const std::string signText = signTextOf(fp);
    EXPECT_EQ(block, Texts{signText}) << type;
    EXPECT_TRUE(std::ranges::none_of(signText, [](char c) { return static_cast<unsigned char>(c) < 0x20; })) << type;
  }
}

// Where the result XML already shows a field as it is signed, the row's own example; and what the paragraphs say.
TEST(SignDocument, FormsAreTheRulesOfTheirRows) {
  CKwFpDl ordinary = checked(Input("007"));
  ordinary.setFpdmhm("003100211130", "00012345");
  issue(ordinary);
  EXPECT_TRUE(signTextOf(ordinary).starts_with("310021113000012345")) << "row 1 of the VAT invoices";

  for (const std::string type : {"005", "009"}) {
    const std::string next = type == "005" ? "100.00" : "PVD";
    for (const auto& [padded, code] : {std::pair{"200131010400", "131010400"},
                                       {"X31010400000", "31010400000"},
                                       {"B31010400000", ""},
                                       {"F31010400000", ""}}) {
      CKwFpDl fp = checked(Input(type));
      fp.setSwjg(padded, "T");
      issue(fp);
      EXPECT_TRUE(has(signTextOf(fp), std::string("T") + code + next)) << type << " " << padded;
    }
    CKwFpDl fp = checked(Input(type));
    fp.setSwjg("13101040000", "T");
    expectUnfit(fp, "swjgdm");
  }
  for (const auto& [kind, ending] :
       {std::pair{"0", "PRDN1*文具*笔"}, {"2", "PRDN1Y1*文具*笔"}, {"3", "PRDN1Y1*文具*笔"}}) {
    CKwFpDl special = parsed(Input("004").with(std::string("tzdbh=N1|kplx=") + kind));
    special.setZfxx(kToday, "Z");
    must(special, special.Check(kToday));
    issue(special);
    EXPECT_TRUE(has(signTextOf(special), ending)) << "a 004's notice number on every kind but blue";
  }
  CKwFpDl zeroBuyer = checked(Input("004").with("ghdwsbh=" + zeros(20)));
  EXPECT_TRUE(has(signTextOf(zeroBuyer), "买方" + zeros(15) + "BA"));

  CKwFpDl red = checked(Input("025").asRed().with("bz=X"));
  must(red, red.setHzfpBz());
  issue(red);
  EXPECT_TRUE(has(signTextOf(red), "P对应正数发票代码:031002000107号码:87654321\r\nX03100200010787654321N1"));

  expectChecks(Input("005"), {{"kplx=-1", Error::BadKind},
                              {"kplx=2", Error::BadKind},
                              {"kplx=3", Error::BadKind},
                              {"kplx=4", Error::BadKind}});

  CKwFpDl none;
  std::string kept = "kept";
  EXPECT_EQ(none.getSignStr(kept), kRefused);
  EXPECT_EQ(kept, "kept");

  CKwFpDl roll = issuedExample("025");
  std::string twice = "kept";
  must(roll, roll.getSignStr(twice));
  must(roll, roll.getSignStr(twice));
  const std::string signText = signTextOf(roll);
  EXPECT_EQ(twice, "kept" + signText + signText);
  xmlOf(roll);
  EXPECT_EQ(signTextOf(roll), replaced(signText, "个人" + zeros(15), "个人")) << "getXml empties the buyer's id";
}

// The answer for a voided blank brings no tax-control code, so a reused object signs the codes of the invoice before.
TEST(SignDocument, AVoidedBlankKeepsTheCodesThatTheObjectHeld) {
  CKwFpDl reused = issued(Input("007"));
  const std::string checkCode = reused.getJym();
  const std::string codes = reused.getsKm() + checkCode;
  ASSERT_TRUE(has(signTextOf(reused), kToday + codes + "DISK"));
  reused.DisPose();
  must(reused, parse(reused, Input("007").with("kplx=2").xml()));
  reused.setZfxx(kToday, "Z");
  must(reused, reused.Check(kToday));
  const std::string blank = answerOf(reused, 2);
  must(reused, reused.parseSkpFp(blank.c_str()));
  EXPECT_TRUE(has(signTextOf(reused), kToday + codes + "DISK"));
  reused.SetXmlFpXh(1);
  EXPECT_EQ(valueOf(reused, "jym"), checkCode) << "the result XML too";
  reused.setSkm("");
  must(reused, reused.parseSkpFp(blank.c_str()));
  EXPECT_TRUE(has(signTextOf(reused), kToday + checkCode + "DISK"));
  reused.getJym().clear();
  must(reused, reused.parseSkpFp(blank.c_str()));
  EXPECT_TRUE(has(signTextOf(reused), kToday + "DISK"));
}

}  // namespace
}  // namespace kwfp::test
