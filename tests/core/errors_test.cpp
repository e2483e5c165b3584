// What a client sees of an error, its number and its message, is the table that docs/errors.md gives.
#include <utility>

#include "support/documents.h"
#include "support/expect.h"

namespace kwfp::test {
namespace {

const std::filesystem::path kDocument = sourceFile("docs/errors.md");

// The cells of a row of a Markdown table, without the blanks around them; none for another line.
Texts cellsOf(std::string_view line) {
  Texts cells;
  if (!line.starts_with('|')) return cells;
  for (std::size_t at = 1, end = 0; (end = line.find('|', at)) != std::string_view::npos; at = end + 1) {
    const std::string_view cell = line.substr(at, end - at);
    const std::size_t first = cell.find_first_not_of(' ');
    cells.emplace_back(first == std::string_view::npos ? ""
                                                       : cell.substr(first, cell.find_last_not_of(' ') + 1 - first));
  }
  return cells;
}

// The number and the message of each row of the table that follows the heading row.
std::vector<std::pair<std::string, std::string>> documentedErrors() {
  std::vector<std::pair<std::string, std::string>> rows;
  bool inTable = false;
  for (const std::string& line : linesOf(kDocument)) {
    const Texts cells = cellsOf(line);
    if (cells == Texts{"Number", "Meaning", "Message"}) {
      inTable = true;
    } else if (inTable && cells.empty()) {
      break;
    } else if (inTable && cells.front() != "---") {
      rows.emplace_back(cells.front(), gbkOf(cells.at(2)));
    }
  }
  return rows;
}

TEST(ErrorTable, IsTheDocumentedOne) {
  const auto rows = documentedErrors();
  ASSERT_EQ(rows.size(), errMsgTable.size()) << kDocument;
  for (std::size_t number = 0; number < rows.size(); ++number) {
    EXPECT_EQ(rows[number].first, std::to_string(number));
    EXPECT_EQ(rows[number].second, errMsgTable[number]) << "error " << number;
    EXPECT_EQ(codeOf(static_cast<Error>(number)), number == 0 ? 0 : 0x01000000 + number);
  }

  CKwFpDl fp = parsed(Input("004").with("ghdwsbh="));
  EXPECT_EQ(fp.GetErrMsg(), rows.at(0).second);
  EXPECT_EQ(fp.Check(kToday), 0x0100000CU);
  EXPECT_EQ(fp.GetErrMsg(), rows.at(12).second);
}

}  // namespace
}  // namespace kwfp::test
