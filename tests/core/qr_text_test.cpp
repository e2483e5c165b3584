// The QR texts that docs/qr-code.md shows are those of the example invoices.
#include <map>

#include "support/documents.h"
#include "support/expect.h"

namespace kwfp::test {
namespace {

// The example of each type: the first cell of a row, and the text in backquotes that begins with "01,".
std::map<std::string, std::string> documentedTexts() {
  std::map<std::string, std::string> texts;
  for (const std::string& line : linesOf(sourceFile("docs/qr-code.md"))) {
    const std::size_t quote = line.find("`01,");
    if (!line.starts_with("| 0") || quote == std::string::npos) continue;
    texts[line.substr(2, 3)] = line.substr(quote + 1, line.find('`', quote + 1) - quote - 1);
  }
  return texts;
}

std::string exampleQrText(const std::string& type) {
  CKwFpDl fp = issuedExample(type);
  return qrTextOf(fp);
}

TEST(QrText, IsTheDocumentedOneOfEachExample) {
  const auto documented = documentedTexts();
  ASSERT_EQ(documented.size(), 6U) << "a row for each type but the roll";
  for (const auto& [type, text] : documented) EXPECT_EQ(exampleQrText(type), text) << type;
  EXPECT_EQ(exampleQrText("025"), "") << "a roll invoice has none";
}

}  // namespace
}  // namespace kwfp::test
