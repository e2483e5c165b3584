#include "support/documents.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/platform.h"
#include "support/road.h"

namespace kwfp::test {

std::filesystem::path sourceFile(std::string_view relative) {
  return std::filesystem::path(u8"" KWFP_SOURCE_FOLDER) / relative;
}

std::string fileText(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

std::vector<std::string> linesOf(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::istringstream text(fileText(file));
  for (std::string line; std::getline(text, line);) {
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string gbkOf(std::string_view utf8) {
  std::string gbk;
  while (!utf8.empty()) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    const std::size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
    if (lead >= 0xF0 || size > utf8.size()) throw std::runtime_error("no GBK for " + std::string(utf8));
    char32_t character = lead & (size == 1 ? 0x7FU : size == 2 ? 0x1FU : 0x0FU);
    for (const char trail : utf8.substr(1, size - 1)) character = character << 6U | (trail & 0x3FU);
    gbk += size == 1 ? std::string(1, utf8.front()) : platform::gbkBytes(static_cast<char16_t>(character));
    utf8.remove_prefix(size);
  }
  return gbk;
}

std::filesystem::path exampleOf(const std::string& type, std::string_view folder) {
  for (const auto& entry : std::filesystem::directory_iterator(sourceFile(folder))) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(type + "-") && name.ends_with(".xml")) return entry.path();
  }
  throw std::runtime_error("no example of " + type);
}

// The example's disk differs from the tests' own by these few settings.
CKwFpDl parsedExample(const std::string& type, std::string_view folder) {
  CKwFpDl fp = newFacade(type);
  fp.setNsrmc("上海青禾商贸有限公司");
  fp.setSwjg("013101040000", "上海市徐汇区税务局");
  fp.setSkph("499000123456");
  fp.SetLxkzxx("022021010120211231000000000000000000", 1);
  fp.SetFppy(7);
  fp.SetIsFpdy();
  must(fp, parse(fp, fileText(exampleOf(type, folder))));
  return fp;
}

CKwFpDl checkedExample(const std::string& type, std::string_view folder) {
  CKwFpDl fp = parsedExample(type, folder);
  must(fp, fp.Check(kToday));
  return fp;
}

CKwFpDl issuedExample(const std::string& type) {
  CKwFpDl fp = checkedExample(type);
  issue(fp);
  return fp;
}

}  // namespace kwfp::test
