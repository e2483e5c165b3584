// What docs/print.md says of the print layouts is what getPrintXml and getPrintQdXml lay out for the examples: row by
// row, each item has the text of the field that its row names, at the place that the row gives.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <regex>

#include "support/documents.h"
#include "support/expect.h"

namespace kwfp::test {
namespace {

const std::filesystem::path kDocument = sourceFile("docs/print.md");
constexpr std::size_t kLinesOnPage = 26;

double numberIn(std::string_view text) {
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

std::string formatted(double number, std::chars_format format, int precision) {
  char text[64];
  return {text, std::to_chars(std::begin(text), std::end(text), number, format, precision).ptr};
}

std::string trimmedText(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" ,");
  return first == std::string_view::npos ? ""
                                         : std::string(text.substr(first, text.find_last_not_of(" ,") - first + 1));
}

// One element of a layout, as the print component reads it.
struct Printed {
  std::string tag;
  int x = 0;
  int y = 0;
  std::string text;
};

// A layout is its elements and nothing else, each on a line of its own.
std::vector<Printed> printedIn(const std::string& layout) {
  static const std::regex element(R"re(<(Item|OX) x="(-?\d+)" y="(-?\d+)"[^>]*?(/>|>([^<]*)</\1>)\r\n)re");
  std::vector<Printed> items;
  std::size_t covered = 0;
  for (auto match = std::sregex_iterator(layout.begin(), layout.end(), element); match != std::sregex_iterator();
       ++match) {
    if (static_cast<std::size_t>(match->position()) != covered) break;
    covered += match->length();
    items.push_back({(*match)[1], static_cast<int>(numberIn((*match)[2].str())),
                     static_cast<int>(numberIn((*match)[3].str())), unescaped((*match)[5])});
  }
  EXPECT_EQ(covered, layout.size()) << "a layout holds elements only";
  return items;
}

using Row = std::map<std::string, std::string>;  // the cells by their column's heading, in GBK

// A cell's text also loses a comma at either end.
Texts trimmedCellsOf(const std::string& line) {
  Texts cells = cellsOf(line);
  for (std::string& cell : cells) cell = trimmedText(cell);
  return cells;
}

// The texts in backquotes, each with the words that follow it up to the next, and the words before the first.
struct Parts {
  std::string leading;
  std::vector<std::pair<std::string, std::string>> quoted;
};

Parts partsOf(const std::string& cell) {
  Parts parts;
  std::size_t at = cell.find('`');
  parts.leading = trimmedText(cell.substr(0, at));
  while (at != std::string::npos) {
    const std::size_t end = cell.find('`', at + 1);
    const std::size_t next = cell.find('`', end + 1);
    parts.quoted.emplace_back(cell.substr(at + 1, end - at - 1), trimmedText(cell.substr(end + 1, next - end - 1)));
    at = next;
  }
  return parts;
}

bool isTag(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// The tables of docs/print.md: each type's layout, the goods list's blocks and their orders, the width codes and the
// roll's broken names; and the layouts that it shows, each with the paragraph before it, which names its example.
class Document {
 public:
  Document() {
    for (const std::string& line : linesOf(kDocument)) take(gbkOf(line));
  }

  std::map<std::string, std::vector<Row>> layouts;
  std::vector<Row> blocks;
  std::vector<Row> orders;
  std::vector<Row> widths;
  std::vector<Row> breaks;
  std::vector<std::pair<std::string, std::string>> shown;

 private:
  void take(const std::string& line) {
    if (line == "```") m_shown = nullptr;
    if (m_shown != nullptr) {
      *m_shown += line + "\r\n";
      return;
    }
    if (line.starts_with("## ")) m_types = typesIn(line);
    if (!line.starts_with('|')) m_headings.clear();
    if (line.starts_with('|')) takeRow(trimmedCellsOf(line));
    if (line == "```xml") m_shown = &shown.emplace_back(m_paragraph, "").second;
    if (!line.empty()) m_paragraph = (m_afterGap ? "" : m_paragraph) + line + " ";
    m_afterGap = line.empty();
  }

  void takeRow(const Texts& cells) {
    if (m_headings.empty()) {
      m_headings = cells;
      return;
    }
    if (cells.front().starts_with("---")) return;
    Row row;
    for (std::size_t i = 0; i < cells.size() && i < m_headings.size(); ++i) row[m_headings[i]] = cells[i];
    const std::string& kind = m_headings.front();
    if (kind == "#") {
      for (const std::string& type : m_types) layouts[type].push_back(row);
    }
    if (kind == "Block") blocks.push_back(row);
    if (kind == "Lines") orders.push_back(row);
    if (kind == "Example") widths.push_back(row);
    if (kind == "Roll") breaks.push_back(row);
  }

  static Texts typesIn(const std::string& heading) {
    Texts types;
    for (const std::string type : kTypes) {
      if (heading.find(type) != std::string::npos) types.push_back(type);
    }
    return types;
  }

  Texts m_types;
  Texts m_headings;
  std::string* m_shown = nullptr;
  std::string m_paragraph;
  bool m_afterGap = false;
};

// Lines of the printed container, from `first` up to `end`.
struct Lines {
  std::size_t first = 0;
  std::size_t end = 0;
};

// The result XML of the invoice that was printed, its lines apart.
class Source {
 public:
  Source(CKwFpDl& fp, const std::string& container, bool red) : red(red), type(fp.GetFplxDm()) {
    std::string xml = xmlOf(fp);
    for (const std::string name : {"fyxm", "qdxm"}) {
      const std::size_t open = xml.find("<" + name + " ");
      if (open == std::string::npos) continue;
      const std::size_t close = xml.find('>', open);
      const std::size_t end = xml[close - 1] == '/' ? close + 1 : xml.find("</" + name + ">") + name.size() + 3;
      if (name == container) m_lines = groupsIn(xml.substr(close + 1, end - close - 1));
      xml.erase(open, end - open);
    }
    m_invoice = xml;
  }

  [[nodiscard]] std::size_t lineCount() const { return m_lines.size(); }

  [[nodiscard]] std::string field(const std::string& tag, std::optional<std::size_t> line = {}) const {
    if (line && tag == "xh") return std::to_string(*line + 1);
    const Texts values = valuesOf(line ? m_lines.at(*line) : m_invoice, tag);
    EXPECT_EQ(values.size(), 1U) << "the result XML has one " << tag;
    return values.empty() ? "" : unescaped(values.front());
  }

  [[nodiscard]] std::string sum(const std::string& tag, Lines lines) const {
    double sum = 0;
    for (std::size_t line = lines.first; line < lines.end; ++line) sum += numberIn(field(tag, line));
    return formatted(sum, std::chars_format::fixed, 2);
  }

  const bool red;
  const std::string type;

 private:
  static Texts groupsIn(const std::string& lines) {
    Texts groups;
    for (std::size_t at = lines.find("<group"); at != std::string::npos;) {
      const std::size_t next = lines.find("<group", at + 1);
      groups.push_back(lines.substr(at, next - at));
      at = next;
    }
    return groups;
  }

  std::string m_invoice;
  Texts m_lines;
};

// What a row must print: a text, or a text and then an amount in capitals.
struct Wanted {
  std::string text;
  bool capitals = false;
};

// Characters of two bytes each, all of them numerals or units of an amount in capitals.
bool isCapitals(std::string_view text) {
  constexpr std::string_view kNumerals = "负零壹贰叁肆伍陆柒捌玖拾佰仟万亿圆角分整";
  bool all = !text.empty() && text.size() % 2 == 0;
  for (std::size_t at = 0; all && at < text.size(); at += 2) {
    all = false;
    for (std::size_t numeral = 0; numeral < kNumerals.size(); numeral += 2) {
      all = all || text.substr(at, 2) == kNumerals.substr(numeral, 2);
    }
  }
  return all;
}

// Reads a row's cell for one item: from the invoice, or from one of its lines; a sum over the lines that it names.
class Reading {
 public:
  Reading(const Source& source, std::optional<std::size_t> line, std::map<std::string, Lines> sums = {})
      : m_source(source), m_line(line), m_sums(std::move(sums)) {}

  [[nodiscard]] Wanted wanted(const Row& row) const {
    const Parts parts = partsOf(row.at("Prints"));
    Wanted wanted{parts.leading == "twelve blanks" ? std::string(12, ' ') : ""};
    EXPECT_TRUE(parts.leading.empty() || parts.leading == "nothing" || !wanted.text.empty()) << parts.leading;
    for (const auto& [quoted, words] : parts.quoted) {
      if (words == "in capitals") wanted.capitals = true;
      if (!isTag(quoted)) wanted.text += words.empty() || m_source.red ? quoted : "";
      EXPECT_TRUE(isTag(quoted) || words.empty() || words == "if red") << words;
      if (isTag(quoted) && !wanted.capitals) wanted.text += value(quoted, words, row);
    }
    return wanted;
  }

 private:
  [[nodiscard]] std::string value(const std::string& tag, const std::string& words, const Row& row) const {
    if (m_sums.contains(words)) return m_source.sum(tag, m_sums.at(words));
    const std::string text = m_source.field(tag, m_line);
    std::smatch characters;
    if (std::regex_match(words, characters, std::regex("characters (\\d+)–(\\d+)"))) {
      const auto first = static_cast<std::size_t>(numberIn(characters[1].str()));
      return text.substr(first - 1, static_cast<std::size_t>(numberIn(characters[2].str())) - first + 1);
    }
    if (words == "as YYYY-MM-DD") return text.substr(0, 4) + "-" + text.substr(4, 2) + "-" + text.substr(6, 2);
    if (words == "as YYYY年MM月DD日")
      return text.substr(0, 4) + "年" + text.substr(4, 2) + "月" + text.substr(6, 2) + "日";
    if (words == "in groups of five")
      return " " + text.substr(0, 5) + " " + text.substr(5, 5) + " " + text.substr(10, 5) + " " + text.substr(15);
    const double number = numberIn(text);
    if (words == "with two decimals") return text.empty() ? "" : formatted(number, std::chars_format::fixed, 2);
    if (words == "as a percentage")
      return text.empty() ? "" : formatted(number * 100, std::chars_format::general, 6) + "%";
    if (words == "as a label") return labelOf(text, row.at("Notes"));
    EXPECT_EQ(words, "") << "a notation that the document does not explain";
    return text;
  }

  // The notes give each label before its value.
  static std::string labelOf(const std::string& value, const std::string& notes) {
    const Parts labels = partsOf(notes);
    for (std::size_t i = 0; i + 1 < labels.quoted.size(); i += 2) {
      if (labels.quoted[i + 1].first == value) return labels.quoted[i].first;
    }
    return "";
  }

  const Source& m_source;
  std::optional<std::size_t> m_line;
  std::map<std::string, Lines> m_sums;
};

// One item that a table's row says the layout has.
struct Expected {
  std::string row;
  bool ox = false;
  Wanted wanted;
  std::string x;
  std::string y;
  int n = 0;  // what a formula of the place counts: the line, or its row on its page
};

Expected expected(const Row& row, const Reading& reading, const std::string& form, int n) {
  const std::string& number = row.contains("#") ? row.at("#") : row.at("Block");
  return {
      number + " " + row.at("Prints"), number == "OX", reading.wanted(row), row.at("x" + form), row.at("y" + form), n};
}

// A place is a number, or numbers of which it is one, or a number and a step for each n; anything else holds no number.
bool fits(const std::string& place, int value, int n) {
  static const std::regex alternatives(R"(-?\d+((, | or )-?\d+)*)");
  static const std::regex stepped(R"((-?\d+) \+ (\d+) × n)");
  std::smatch parts;
  if (std::regex_match(place, parts, stepped)) return value == numberIn(parts[1].str()) + numberIn(parts[2].str()) * n;
  if (!std::regex_match(place, alternatives)) return true;
  static const std::regex number(R"(-?\d+)");
  for (auto each = std::sregex_iterator(place.begin(), place.end(), number); each != std::sregex_iterator(); ++each) {
    if (numberIn(each->str()) == value) return true;
  }
  return false;
}

void expectLaidOut(const std::vector<Expected>& expectedItems, const std::string& layout, const std::string& what) {
  const std::vector<Printed> printed = printedIn(layout);
  ASSERT_EQ(printed.size(), expectedItems.size()) << what;
  for (std::size_t i = 0; i < printed.size(); ++i) {
    const Expected& want = expectedItems[i];
    const Printed& item = printed[i];
    const std::string where = what + ", row " + want.row;
    EXPECT_EQ(item.tag, want.ox ? "OX" : "Item") << where;
    const std::string_view rest =
        std::string_view(item.text).substr(std::min(want.wanted.text.size(), item.text.size()));
    EXPECT_TRUE(want.wanted.capitals ? item.text.starts_with(want.wanted.text) && isCapitals(rest)
                                     : item.text == want.wanted.text)
        << where << ": " << item.text;
    EXPECT_TRUE(fits(want.x, item.x, want.n)) << where << ": x " << item.x;
    EXPECT_TRUE(fits(want.y, item.y, want.n)) << where << ": y " << item.y;
  }
}

// How often a run of rows with this "When" is printed: once or not at all, or for each line or each column.
std::size_t timesOf(const std::string& when, const Source& source) {
  if (when.empty()) return 1;
  if (when == "blue" || when == "red") return source.red == (when == "red") ? 1 : 0;
  if (when == "each fee line") return source.lineCount();
  if (when == "each column") return source.lineCount() == 1 ? 1 : source.lineCount() <= 10 ? 2 : 3;
  const Parts condition = partsOf(when);
  if (condition.quoted.size() == 1) return source.field(condition.quoted[0].first) == condition.quoted[0].second;
  EXPECT_TRUE(std::regex_match(when, std::regex(R"(\d{3}(, \d{3})*)"))) << "a condition that the test cannot read";
  return when.find(source.type) != std::string::npos ? 1 : 0;
}

std::vector<Expected> invoiceItems(const std::vector<Row>& rows, const Source& source, const std::string& form) {
  std::vector<Expected> items;
  for (std::size_t first = 0, end = 0; first < rows.size(); first = end) {
    const std::string& when = rows[first].at("When");
    end = first + 1;
    while (end < rows.size() && rows[end].at("When") == when) ++end;
    for (std::size_t n = 0; n < timesOf(when, source); ++n) {
      const Reading reading(source, when == "each fee line" ? std::optional(n) : std::nullopt);
      for (std::size_t row = first; row < end; ++row) {
        items.push_back(expected(rows[row], reading, form, static_cast<int>(n)));
      }
    }
  }
  return items;
}

// The example of a type as the disk answered it, in a state of that kind; with a code, for the form that it names.
CKwFpDl answered(const std::string& type, int kind, const char* code = nullptr) {
  CKwFpDl fp = checkedExample(type);
  if (code != nullptr) fp.setFpdmhm(code, "00012345");
  must(fp, fp.parseSkpFp(answerOf(fp, kind).c_str()));
  return fp;
}

// The columns of a roll's places name the roll: its example has the code of the 76 roll, and this one the 57.
struct Form {
  const char* code;
  std::string columns;
};

std::vector<Form> formsOf(const std::string& type) {
  if (type != "025") return {{nullptr, ""}};
  return {{nullptr, " (76)"}, {"031002100106", " (57)"}};
}

TEST(PrintDocument, NamesTheFieldOfEveryItemOfEachExample) {
  Document document;
  ASSERT_EQ(document.layouts.size(), std::size(kTypes));
  for (const std::string type : kTypes) {
    for (const auto& [code, columns] : formsOf(type)) {
      for (const int kind : {0, 1}) {
        CKwFpDl fp = answered(type, kind, code);
        const std::string layout = printOf(fp);  // before getXml, which may shorten a 007 code
        const Source source(fp, "fyxm", kind == 1);
        expectLaidOut(invoiceItems(document.layouts[type], source, columns), layout,
                      type + columns + (kind == 1 ? " red" : " blue"));
      }
    }
  }
}

// An invoice with as many list lines as the cell says, or the example that it names.
CKwFpDl withList(const std::string& cell) {
  const std::string example = exampleTypeIn(cell);
  if (!example.empty()) return issuedExample(example);
  return issued(Input("004").asList().withLines(static_cast<std::size_t>(numberIn(cell))));
}

// The items of the blocks that a row of the order names, such as "lines 1–26, sums, header".
std::vector<Expected> listItems(const std::vector<Row>& blocks, const std::string& order, const Source& source) {
  const std::size_t count = source.lineCount();
  const Lines lastLines{count - count % kLinesOnPage, count};
  std::map<std::string, Lines> sums{{"summed over the lines after the last full page", lastLines}};
  std::vector<Expected> items;
  const auto add = [&](const std::string& block, const Reading& reading, int n) {
    for (const Row& row : blocks) {
      if (row.at("Block") == block && timesOf(row.at("When"), source) == 1) {
        items.push_back(expected(row, reading, "", n));
      }
    }
  };
  for (std::size_t at = 0; at < order.size();) {
    const std::size_t end = std::min(order.find(", ", at), order.size());
    const std::string block = order.substr(at, end - at);
    at = end + 2;
    std::smatch lines;
    if (!std::regex_match(block, lines, std::regex(R"(lines? (\d+)(–(\d+))?)"))) {
      add(block, Reading(source, std::nullopt, sums), 0);
      continue;
    }
    const auto first = static_cast<std::size_t>(numberIn(lines[1].str())) - 1;
    const auto last = lines[3].matched ? static_cast<std::size_t>(numberIn(lines[3].str())) : first + 1;
    for (std::size_t line = first; line < last; ++line)
      add("line", Reading(source, line), static_cast<int>(line % kLinesOnPage));
    sums["summed over the page"] = {first, last};
    sums["summed over the pages so far"] = {0, last};
  }
  return items;
}

TEST(PrintDocument, OrdersTheBlocksOfTheGoodsListsPages) {
  Document document;
  ASSERT_FALSE(document.orders.empty());
  for (const Row& order : document.orders) {
    CKwFpDl fp = withList(order.at("Lines"));
    std::string list;
    std::uint64_t pages = 99;
    must(fp, fp.getPrintQdXml(list, &pages));
    EXPECT_EQ(std::to_string(pages), order.at("Pages")) << order.at("Lines");
    const Source source(fp, "qdxm", false);
    expectLaidOut(listItems(document.blocks, order.at("The text, in order"), source), list, order.at("Lines"));
  }
}

TEST(PrintDocument, GivesTheFormKindAndWidthCodesOfTheExamples) {
  Document document;
  ASSERT_EQ(document.widths.size(), 3U);
  for (const Row& row : document.widths) {
    CKwFpDl fp = issuedExample(exampleTypeIn(row.at("Example")));
    std::string layout;
    std::string kind;
    int taxWidth = 0;
    int amountWidth = 0;
    must(fp, fp.getPrintXml(layout, kind, taxWidth, amountWidth));
    EXPECT_EQ("`" + kind + "`", row.at("`formKind`"));
    EXPECT_EQ(std::to_string(amountWidth), row.at("`amountWidth`"));
    EXPECT_EQ(std::to_string(taxWidth), row.at("`taxWidth`"));
    EXPECT_EQ(valueOf(fp, "hjje"), row.at("Total amount"));
    EXPECT_EQ(valueOf(fp, "hjse"), row.at("Total tax"));
  }
}

// A name is printed as the texts of its cell, with a line break where the cell says CR LF.
TEST(PrintDocument, BreaksTheRollsNamesAsShown) {
  Document document;
  ASSERT_EQ(document.breaks.size(), 3U);
  for (const Row& row : document.breaks) {
    const Input input("025");
    CKwFpDl fp = checked(
        input.with("1.spbm=" + quotedIn(row.at("`spbm`")).at(0) + "|1.spmc=" + quotedIn(row.at("`spmc`")).at(0)));
    const bool on57 = row.at("Roll") == "57";
    fp.setFpdmhm(on57 ? "031002100106" : "031002100107", "00012345");
    must(fp, fp.parseSkpFp(answerOf(fp, 0).c_str()));
    std::string wanted;
    for (const auto& [text, words] : partsOf(row.at("Prints")).quoted) {
      EXPECT_TRUE(words.empty() || words == "CR LF") << words;
      wanted += text + (words.empty() ? "" : "\r\n");
    }
    const std::vector<Printed> items = printedIn(printOf(fp));
    const auto name = std::ranges::find_if(items, [&](const Printed& item) { return item.y == (on57 ? 755 : 600); });
    ASSERT_NE(name, items.end()) << row.at("Prints");
    EXPECT_EQ(name->text, wanted) << row.at("Roll");
  }
}

// A layout shown whole is the library's own; one whose paragraph says "begins" is the start of one.
TEST(PrintDocument, ShowsTheLibrarysOwnLayouts) {
  Document document;
  ASSERT_EQ(document.shown.size(), 2U);
  for (const auto& [introduction, shown] : document.shown) {
    CKwFpDl fp = issuedExample(exampleTypeIn(introduction));
    const std::string layout = introduction.find("goods list") != std::string::npos ? listPrintOf(fp) : printOf(fp);
    EXPECT_EQ(introduction.find("begins") != std::string::npos ? layout.substr(0, shown.size()) : layout, shown)
        << introduction;
  }
}

}  // namespace
}  // namespace kwfp::test
