// What docs/output-xml.md says of the result XML, its element lists and its whole examples, is what getXml writes.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "support/documents.h"
#include "support/expect.h"

namespace kwfp::test {
namespace {

const std::filesystem::path kDocument = sourceFile("docs/output-xml.md");

std::string resultOfExample(const std::string& type) {
  CKwFpDl fp = issuedExample(type);
  return xmlOf(fp);
}

// The names of the root's children, and of the children of each line, in the order written.
struct Elements {
  Texts invoice;
  std::vector<Texts> lines;
};

// A text holds no "<", so every one opens or closes a tag; a line's group stands two levels below the root.
Elements elementsOf(std::string_view xml) {
  Elements elements;
  int depth = 0;
  for (std::size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at + 1)) {
    const std::string_view tag = xml.substr(at + 1, xml.find('>', at) - at - 1);
    if (tag.starts_with('/')) {
      --depth;
      continue;
    }
    const std::string name(tag.substr(0, tag.find_first_of(" /")));
    if (depth == 1) elements.invoice.push_back(name);
    if (depth == 2) elements.lines.emplace_back();
    if (depth == 3) elements.lines.back().push_back(name);
    if (!tag.ends_with('/')) ++depth;
  }
  return elements;
}

// Each section names its types; a table whose first column is "Element" lists an invoice's elements, one whose first
// column is "In a line" a line's. A row names its elements in its first cell, and the types there if not all of them.
// A whole result is a block of XML after a line that names the example it comes from.
class Document {
 public:
  Document() {
    for (const std::string& line : linesOf(kDocument)) take(line);
  }

  std::map<std::string, Texts> invoiceElements;
  std::map<std::string, Texts> lineElements;
  std::map<std::string, std::string> results;  // in GBK, each line ended as getXml ends it

 private:
  void take(std::string_view line) {
    if (line == "```") m_result = nullptr;
    if (m_result != nullptr) {
      *m_result += gbkOf(line) + "\r\n";
      return;
    }
    if (line.starts_with("## ")) m_types = typesIn(line);
    if (!line.starts_with('|')) m_table = nullptr;
    if (line.starts_with('|')) takeRow(line.substr(1, line.find('|', 1) - 1));
    if (line == "```xml") m_result = &results[exampleTypeIn(m_lastText)];
    if (!line.empty()) m_lastText = line;
  }

  void takeRow(std::string_view firstCell) {
    if (firstCell == " Element ") m_table = &invoiceElements;
    if (firstCell == " In a line ") m_table = &lineElements;
    const Texts rowTypes = typesIn(firstCell);
    for (const std::string& type : rowTypes.empty() ? m_types : rowTypes) {
      if (m_table != nullptr) std::ranges::copy(quotedIn(firstCell), std::back_inserter((*m_table)[type]));
    }
  }

  Texts m_types;
  std::map<std::string, Texts>* m_table = nullptr;
  std::string* m_result = nullptr;
  std::string m_lastText;
};

TEST(OutputDocument, ListsTheElementsOfEveryType) {
  Document document;
  ASSERT_EQ(document.invoiceElements.size(), std::size(kTypes)) << kDocument;
  for (const std::string type : kTypes) {
    const Elements written = elementsOf(resultOfExample(type));
    EXPECT_EQ(written.invoice, document.invoiceElements[type]) << type;
    EXPECT_EQ(written.lines.empty(), document.lineElements[type].empty()) << type;
    for (const Texts& line : written.lines) EXPECT_EQ(line, document.lineElements[type]) << type;
  }
}

TEST(OutputDocument, ShowsOneWholeResultOfEachFamily) {
  Document document;
  std::set<std::string> shown;
  for (const auto& entry : document.results) shown.insert(entry.first);
  ASSERT_EQ(shown, (std::set<std::string>{"004", "005", "006", "009", "025"}));
  for (const auto& [type, result] : document.results) EXPECT_EQ(result, resultOfExample(type)) << type;
}

}  // namespace
}  // namespace kwfp::test
