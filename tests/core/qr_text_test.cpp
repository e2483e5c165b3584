// The QR texts that docs/qr-code.md shows are those of the example invoices.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "support/expect.h"

namespace kwfp::test {
namespace {

const std::filesystem::path kSources = u8"" KWFP_SOURCE_FOLDER;

std::string contentOf(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

// The example of each type: the first cell of a row, and the text in backquotes that begins with "01,".
std::map<std::string, std::string> documentedTexts() {
  std::map<std::string, std::string> texts;
  std::istringstream document(contentOf(kSources / "docs" / "qr-code.md"));
  for (std::string line; std::getline(document, line);) {
    const std::size_t quote = line.find("`01,");
    if (!line.starts_with("| 0") || quote == std::string::npos) continue;
    texts[line.substr(2, 3)] = line.substr(quote + 1, line.find('`', quote + 1) - quote - 1);
  }
  return texts;
}

std::string exampleOf(const std::string& type) {
  for (const auto& entry : std::filesystem::directory_iterator(kSources / "examples")) {
    if (entry.path().filename().string().starts_with(type + "-")) return contentOf(entry.path());
  }
  throw std::runtime_error("no example of " + type);
}

// The example taken down the road of examples/client.cpp, whose disk differs from the tests' in these three.
std::string exampleQrText(const std::string& type) {
  CKwFpDl fp = newFacade(type);
  fp.setNsrmc("上海青禾商贸有限公司");
  fp.setSwjg("013101040000", "上海市徐汇区税务局");
  fp.setSkph("499000123456");
  must(fp, parse(fp, exampleOf(type)));
  must(fp, fp.Check(kToday));
  issue(fp);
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
