// What docs/vehicles.md shows of the business information is what the library writes and reads: the whole texts of
// the examples in examples/vehicles/, the table of changed answers, and the table of the original's details.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>

#include "support/documents.h"
#include "support/expect.h"

namespace kwfp::test {
namespace {

const std::filesystem::path kDocument = sourceFile("docs/vehicles.md");
constexpr std::string_view kFolder = "examples/vehicles";

// The authority's answer to an example lies under the example's name in answers/.
std::string answerTo(const std::string& type) {
  const std::filesystem::path example = exampleOf(type, kFolder);
  return fileText(example.parent_path() / "answers" / example.filename());
}

CKwFpDl requestingExample() {
  CKwFpDl fp = checkedExample("004", kFolder);
  fp.GetJDCCheckywxx();
  return fp;
}

CKwFpDl filledExample() {
  CKwFpDl fp = parsedExample("005", kFolder);
  must(fp, fp.SetJDCHzFpxx(answerTo("005")));
  return fp;
}

CKwFpDl checkedFilledExample() {
  CKwFpDl fp = filledExample();
  must(fp, fp.Check(kToday));
  return fp;
}

// A table's rows under the first cell of its heading, and the blocks of XML with each line ended by LF, in GBK.
struct Document {
  Document() {
    std::string* block = nullptr;
    std::vector<Texts>* table = nullptr;
    for (const std::string& line : linesOf(kDocument)) {
      if (line == "```") block = nullptr;
      if (block != nullptr) *block += gbkOf(line) + "\n";
      if (line == "```xml") block = &blocks.emplace_back();
      if (!line.starts_with('|')) table = nullptr;
      if (!line.starts_with('|') || line.starts_with("| ---")) continue;
      if (table == nullptr) {
        table = &tables[gbkCellsOf(line).front()];
      } else {
        table->push_back(gbkCellsOf(line));
      }
    }
  }

  // Split before GBK, whose second bytes may be "|".
  static Texts gbkCellsOf(const std::string& line) {
    Texts cells = cellsOf(line);
    for (std::string& cell : cells) cell = gbkOf(cell);
    return cells;
  }

  Texts blocks;
  std::map<std::string, std::vector<Texts>> tables;
};

// "`ghdwmc`" or "`bhsj`, with a minus" name a field by its first quoted tag; "empty" is an empty value.
std::string fieldIn(const std::string& cell) {
  if (!cell.starts_with('`')) return "";
  return cell.substr(1, cell.find('`', 1) - 1);
}

std::string hexCode(std::uint64_t code) {
  if (code == 0) return "`0`";
  if (code == kRefused) return "all bits set";
  std::array<char, 24> text{};
  std::snprintf(text.data(), text.size(), "`0x%llX`", static_cast<unsigned long long>(code));
  return text.data();
}

// The names of the elements inside <fpmx>, and their texts.
std::vector<std::pair<std::string, std::string>> detailsIn(const std::string& ywxx) {
  std::vector<std::pair<std::string, std::string>> details;
  std::size_t at = ywxx.find("<fpmx>") + 6;
  for (; ywxx.compare(at, 7, "</fpmx>") != 0; at = ywxx.find('<', at + 1)) {
    const std::size_t end = ywxx.find('>', at);
    if (ywxx[end - 1] == '/') {
      details.emplace_back(ywxx.substr(at + 1, end - at - 2), "");
      continue;
    }
    const std::string name = ywxx.substr(at + 1, end - at - 1);
    const std::size_t close = ywxx.find("</" + name + ">", end);
    details.emplace_back(name, ywxx.substr(end + 1, close - end - 1));
    at = close;
  }
  return details;
}

TEST(VehicleDocument, ShowsTheTextsOfItsExamples) {
  CKwFpDl red = checkedFilledExample();
  const Texts expected = {
      checkedExample("004", kFolder).GetJDCCheckywxx() + "\n", answerTo("004"),           red.GetJDCCheckywxx() + "\n",
      parsedExample("005", kFolder).GetYfpxxywxx() + "\n",     red.GetYfpxxywxx() + "\n", answerTo("005"),
  };
  EXPECT_EQ(Document().blocks, expected);
}

TEST(VehicleDocument, SaysWhatAChangedAnswerGives) {
  const std::string answer = answerTo("004");
  const std::size_t second = answer.find("    <tzxx>", answer.find("</tzxx>"));
  const std::string secondRecord = answer.substr(second, answer.find("</tzxx>\n", second) + 8 - second);
  const std::string records =
      answer.substr(answer.find("<tzxxs>"), answer.find("</tzxxs>") + 8 - answer.find("<tzxxs>"));
  // The document's rows, in its order.
  const std::pair<std::string, std::string> changes[] = {
      {"", ""},
      {"2021-03-02", "2021-05-02"},
      {"<wzhgzzt>00", "<wzhgzzt>01"},
      {secondRecord, ""},
      {"LQH00000000000012</clsbdh>", "lqh00000000000012</clsbdh>"},
      {records, "<tzxxs></tzxxs>"},
  };
  const std::vector<Texts> rows = Document().tables["Change to the example's answer"];
  ASSERT_EQ(rows.size(), std::size(changes));
  for (std::size_t row = 0; row < rows.size(); ++row) {
    CKwFpDl fp = requestingExample();
    const std::uint64_t result = fp.SetJDCxx(replaced(answer, changes[row].first, changes[row].second), "");
    const bool failed = fp.GetErrCode() != 0;
    EXPECT_EQ((Texts{hexCode(result), failed ? hexCode(fp.GetErrCode()) : "", failed ? fp.GetErrMsg() : ""}),
              Texts(rows[row].begin() + 1, rows[row].end()))
        << rows[row].front();
  }
}

class OriginalsDetails : public testing::Test {
 protected:
  struct Row {
    std::string element;
    std::string written;  // the field that GetYfpxxywxx writes, "always empty", or "—"
    std::string read;     // the field that SetJDCHzFpxx fills, or "—"
    bool negated;
    std::string example;  // what the example's answer leaves in that field
  };

  OriginalsDetails() {
    Document document;
    for (const Texts& cells : document.tables["In `<fpmx>`"]) {
      m_rows.push_back({fieldIn(cells[0]), cells[1], cells[2], cells[2].find("with a minus") != std::string::npos,
                        fieldIn(cells[3])});
    }
  }

  std::vector<Row> m_rows;
};

TEST_F(OriginalsDetails, AreWrittenInTheOrderOfTheTable) {
  CKwFpDl red = checkedFilledExample();
  const auto written = detailsIn(red.GetYfpxxywxx());
  Texts names;
  for (const Row& row : m_rows) {
    if (row.written != "—") names.push_back(row.element);
  }
  ASSERT_EQ(written.size(), names.size());
  for (std::size_t at = 0; at < names.size(); ++at) {
    const auto row = std::ranges::find(m_rows, names[at], &Row::element);
    EXPECT_EQ(written[at].first, names[at]);
    const std::string field = fieldIn(row->written);
    if (row->written.starts_with("always empty")) {
      EXPECT_EQ(written[at].second, "") << names[at];
    } else if (!field.empty()) {
      EXPECT_EQ(written[at].second, valueOf(red, field)) << names[at];
    }
  }
}

TEST_F(OriginalsDetails, AreReadInTheOrderOfTheTable) {
  const Input input = Input("005").with("slbs=1|yhzcbs=1");
  std::string details = "<ywxx><fpmx>";
  std::string emptyDetails = details;
  for (const Row& row : m_rows) {
    details += "<" + row.element + ">" + row.element + "</" + row.element + ">";
    emptyDetails += "<" + row.element + "/>";
  }
  CKwFpDl fp = parsed(input);
  must(fp, fp.SetJDCHzFpxx(details + "</fpmx></ywxx>"));
  CKwFpDl emptied = parsed(input);
  must(emptied, emptied.SetJDCHzFpxx(emptyDetails + "</fpmx></ywxx>"));
  CKwFpDl unchanged = parsed(input);
  CKwFpDl example = filledExample();
  for (const Row& row : m_rows) {
    const std::string field = fieldIn(row.read);
    if (field.empty()) {  // an element that fills nothing changes nothing
      CKwFpDl alone = parsed(input);
      must(alone, alone.SetJDCHzFpxx("<ywxx><fpmx><" + row.element + ">X</" + row.element + "></fpmx></ywxx>"));
      EXPECT_EQ(xmlOf(alone), xmlOf(unchanged)) << row.element;
      continue;
    }
    EXPECT_EQ(valueOf(fp, field), (row.negated ? "-" : "") + row.element) << row.element;
    EXPECT_EQ(valueOf(emptied, field), "") << row.element;
    EXPECT_EQ(valueOf(example, field), row.example) << row.element;
  }
}

}  // namespace
}  // namespace kwfp::test
