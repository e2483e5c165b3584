// The results depend on nothing but the calls: not on other threads, and not on the host's locale.
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <locale>
#include <map>
#include <string>
#include <thread>

#include "support/expect.h"

namespace kwfp::test {
namespace {

// Every output of every type, over lines that make the library read and print fractions.
std::string allResults() {
  std::string results;
  for (const std::string type : kTypes) {
    const bool hasGoods = type != "005" && type != "006" && type != "009";
    const Input input = Input(type).with(hasGoods ? "1.spsl=1.5|1.dj=|bz=&times;" : "");
    CKwFpDl fp = checked(type == "004" ? input.asList() : input);
    results += recordOf(fp);
    fp.parseSkpFpTjxx(answerOf(fp, 0).c_str());
    issue(fp);
    results += xmlOf(fp) + signTextOf(fp) + qrTextOf(fp) + printOf(fp) + listPrintOf(fp);
    std::string image;
    int length = 0;
    results += fp.Generate_DZFP_EWM(image, length);

    CKwFpDl refused = parsed(input.with(type == "006" ? "cjhj=x" : "jshj=1.25"));
    refused.Check(kToday);
    results += refused.GetErrMsg();
  }
  return results;
}

std::map<std::filesystem::path, std::uintmax_t> logSizes() {
  std::map<std::filesystem::path, std::uintmax_t> sizes;
  for (const auto& file : std::filesystem::directory_iterator(driverFolder() / "_skpclog")) {
    sizes[file] = file_size(file.path());
  }
  return sizes;
}

Texts logLinesSince(std::map<std::filesystem::path, std::uintmax_t> sizes) {
  Texts lines;
  for (const auto& entry : logSizes()) {
    std::ifstream log(entry.first, std::ios::binary);
    log.seekg(static_cast<std::streamoff>(sizes[entry.first]));
    for (std::string line; std::getline(log, line);) lines.push_back(line);
  }
  return lines;
}

TEST(Threads, GiveTheSingleThreadsResultsAndWholeLogLines) {
  constexpr std::size_t kThreads = 8;
  constexpr std::size_t kRounds = 5;
  const auto sizes = logSizes();
  std::vector<Texts> results(kThreads);
  std::vector<std::thread> threads;
  for (Texts& own : results) {
    threads.emplace_back([&own] {
      while (own.size() < kRounds) own.push_back(allResults() + CKwFpDl().getJym());
    });
  }
  for (std::thread& thread : threads) thread.join();

  const Texts lines = logLinesSince(sizes);
  const std::size_t stamp = std::string_view("2021-09-24 11:37:58.000 0000abcd ").size();
  EXPECT_EQ(lines.size(), kThreads * kRounds * 2 * std::size(kTypes));
  for (const std::string& line : lines) ASSERT_EQ(line.substr(stamp), "KwFpVersion: : V2.6.0.76\r");
  for (const Texts& own : results) EXPECT_EQ(own, Texts(kRounds, allResults()));
}

// Puts the process's C and C++ locales back however the test ends.
class LocaleGuard {
 public:
  LocaleGuard() = default;
  LocaleGuard(const LocaleGuard&) = delete;
  LocaleGuard& operator=(const LocaleGuard&) = delete;
  ~LocaleGuard() {
    std::locale::global(m_global);  // a named locale sets the C locale too, so this goes first
    std::setlocale(LC_ALL, m_c.c_str());
  }

 private:
  std::locale m_global;
  std::string m_c = std::setlocale(LC_ALL, nullptr);
};

TEST(Locale, WithADecimalCommaChangesNothing) {
  struct Comma : std::numpunct<char> {
    [[nodiscard]] char do_decimal_point() const override { return ','; }
  };
  const std::string expected = allResults();
  const LocaleGuard guard;
  // ctest names a locale that must be there: the build makes one on Linux, and Windows has its own. Run by hand, the
  // test skips where neither usual name is installed; a locale that is not there leaves the process's as it was.
  if (const char* supplied = std::getenv("KWFP_COMMA_LOCALE")) {
    ASSERT_NE(std::setlocale(LC_ALL, supplied), nullptr) << supplied << " is missing";
  } else if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr && std::setlocale(LC_ALL, "German") == nullptr) {
    GTEST_SKIP() << "no locale with a decimal comma is installed; ctest supplies one";
  }
  std::locale::global(std::locale(std::locale::classic(), new Comma));
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(allResults(), expected);
}

}  // namespace
}  // namespace kwfp::test
