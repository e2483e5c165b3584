// Valid input invoices, and a short way to say how another one differs.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kwfp::test {

constexpr const char* kTypes[] = {"004", "005", "006", "007", "009", "025", "026"};

// Goods codes of the sample table.
inline const std::string kPens = "1060401020000000000";  // 13%, short name 文具
inline const std::string kRice = "1010101020000000000";  // 9%
inline const std::string kPetrol = "1070101010100000000";
inline const std::string kCars = "1090305010100000000";
inline const std::string kUntaxed = "6010000000000000000";

// The policy of the reduced levy, 5% levied at 1.5%.
inline const std::string kReducedLevy = "按5%简易征收减按1.5%计征";

// An amount of the input as whole fen, and back with two decimals.
long long fenOf(const std::string& amount);
std::string yuanOf(long long fen);

class Input {
 public:
  // A blue invoice. Those with lines have one, of 100.00 without tax.
  explicit Input(std::string type);

  // Changes read "kplx=1|2.je=-5.00": a number in front names a line, which starts as a copy of the one before it.
  // The totals of VAT and roll invoices follow the lines unless they are changed themselves.
  [[nodiscard]] Input with(std::string_view changes) const;
  [[nodiscard]] Input withLines(std::size_t count) const;
  [[nodiscard]] Input asList() const;
  [[nodiscard]] Input asRed() const;

  [[nodiscard]] const std::string& type() const { return m_type; }
  [[nodiscard]] std::string xml() const;

 private:
  using Fields = std::vector<std::pair<std::string, std::string>>;

  [[nodiscard]] std::string total(std::string_view tag) const;
  [[nodiscard]] std::string linesXml() const;

  std::string m_type;
  Fields m_fields;
  std::vector<Fields> m_lines;
  std::string m_container = "fyxm";
};

// A text of that many bytes.
inline std::string bytes(std::size_t count, char filler = 'x') { return std::string(count, filler); }

}  // namespace kwfp::test
