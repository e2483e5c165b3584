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

std::vector<std::string> cellsOf(std::string_view line) {
  std::vector<std::string> cells;
  if (!line.starts_with('|')) return cells;
  for (std::size_t at = 1, end = 0; (end = line.find('|', at)) != std::string_view::npos; at = end + 1) {
    const std::string_view cell = line.substr(at, end - at);
    const std::size_t first = cell.find_first_not_of(' ');
    cells.emplace_back(first == std::string_view::npos ? ""
                                                       : cell.substr(first, cell.find_last_not_of(' ') + 1 - first));
  }
  return cells;
}

std::vector<std::string> quotedIn(std::string_view text) {
  std::vector<std::string> quoted;
  for (std::size_t open = text.find('`'); open != std::string_view::npos; open = text.find('`', open + 1)) {
    const std::size_t close = text.find('`', open + 1);
    if (close == std::string_view::npos) break;
    quoted.emplace_back(text.substr(open + 1, close - open - 1));
    open = close;
  }
  return quoted;
}

std::vector<std::vector<std::string>> tableIn(const std::filesystem::path& file,
                                              const std::vector<std::string>& heading) {
  std::vector<std::vector<std::string>> rows;
  bool inTable = false;
  for (const std::string& line : linesOf(file)) {
    const std::vector<std::string> cells = cellsOf(line);
    if (cells == heading) {
      inTable = true;
    } else if (inTable && cells.empty()) {
      break;
    } else if (inTable && cells.front() != "---") {
      rows.push_back(cells);
    }
  }
  return rows;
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
