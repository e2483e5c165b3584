// What the tests share beyond a client's steps.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/errors.h"
#include "support/road.h"

namespace kwfp::test {

using Texts = std::vector<std::string>;
using Preparation = std::function<void(CKwFpDl&)>;

// Whether an operation gave that error, and left it in the facade with that detail behind its message.
testing::AssertionResult gave(const CKwFpDl& fp, std::uint64_t code, Error error, const std::string& detail = "");

// Changes to a valid invoice, and what the check must say to them.
struct RuleCase {
  std::string changes;
  Error error;
  std::string detail = {};
  Preparation setup = {};
};
void expectChecks(const Input& valid, const std::vector<RuleCase>& cases, const Preparation& setup = {});

// The number of the error that Check gives, as the documents name it; 0 when it passes.
int checkedNumber(CKwFpDl& fp);

// The same, where every error is one of a line: its detail is the tag and the line's number, 1 unless given.
void expectLineChecks(const Input& valid, const std::string& tag, std::vector<RuleCase> cases,
                      const Preparation& setup = {});

// A text field takes that many bytes and no more, and refuses a question mark.
struct Limit {
  std::string field;
  std::size_t most;
  Error error;
  std::string detail = {};
};
void expectLimits(const Input& valid, const std::vector<Limit>& limits, const Preparation& setup = {});

// getSkpFp refuses the field and leaves its output alone.
void expectUnfit(CKwFpDl fp, const std::string& tag);

// Pieces of a record, spelled out independently of the library.
std::string hexOf(std::string_view text);
std::string fieldsOf(std::initializer_list<std::string_view> texts);
std::string padded(std::string text, std::size_t width = 20);
std::string zeros(std::size_t count);
std::string framed(const std::string& body, int state = 0);

// What stands between the taxpayer ids and the invoice code on an invoice that is not void.
std::string frameMiddle();

// One element of a print layout, and whether a layout has it.
std::string item(const std::string& text, int x, int y, int w, int h, int s, const std::string& font = "宋体",
                 int z = 0);
testing::AssertionResult has(const std::string& text, const std::string& part);

// A row of a layout table: the text of an element as it stands in the layout, and where and how it is printed.
struct Placed {
  std::string text;
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  int s = 0;
  std::string font = "宋体";
  int z = 0;
};
using Placings = std::vector<Placed>;

// The elements of these rows in their order, and the element that marks the form.
std::string itemsOf(const Placings& rows);
std::string ox(int x, int y, int w, int h, int s, const std::string& font);

// The texts of a print layout in their order, each followed by "|".
std::string printedTexts(const std::string& layout);

// The litres per goods code, and the statistics, in short.
Texts litresOf(const CKwFpDl& fp);
Texts statisticsOf(const CKwFpDl& fp);

inline const std::string kCourier = "Courier New";

}  // namespace kwfp::test
