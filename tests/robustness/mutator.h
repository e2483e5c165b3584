#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>

namespace kwfp::test {

// Damages texts. The same seed does the same damage on every platform.
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : m_random(seed) {}

  std::size_t below(std::size_t limit) { return limit == 0 ? 0 : static_cast<std::size_t>(m_random() % limit); }
  bool oneIn(std::size_t chances) { return below(chances) == 0; }
  const auto& pick(const auto& choices) { return choices[below(std::size(choices))]; }

  int number();
  std::string value();

  // These change values and leave the structure; `anyhow` respects nothing.
  std::string values(std::string xml);
  std::string record(std::string answer);
  std::string anyhow(std::string text);

 private:
  std::string digits();

  std::mt19937_64 m_random;
};

}  // namespace kwfp::test
