// The steps of a client, for tests and benchmarks. A step that must succeed throws when it does not.
#pragma once

#include <kwfp/kwfp.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/input.h"

namespace kwfp::test {

inline const std::string kToday = "20210924";

// Where the libraries, Config.ini and the log are.
std::filesystem::path driverFolder();

void must(const CKwFpDl& fp, std::uint64_t code);

// A facade that knows a disk with the rates 13%, 9%, 6% and 3%, and the next invoice's code and number.
CKwFpDl newFacade(const std::string& type);

// Both take a document whose root is <fp>.
std::uint64_t parse(CKwFpDl& fp, const std::string& xml);
std::uint64_t parseStored(CKwFpDl& fp, const std::string& xml);

// An invoice after so many steps of the road.
CKwFpDl parsed(const Input& input);
CKwFpDl checked(const Input& input);
CKwFpDl issued(const Input& input);

// Takes a checked invoice to the disk and back.
void issue(CKwFpDl& fp);

std::string recordOf(CKwFpDl& fp);
std::string answerOf(CKwFpDl& fp, int state);
std::string xmlOf(CKwFpDl& fp);
std::string signTextOf(CKwFpDl& fp);
std::string qrTextOf(CKwFpDl& fp);
std::string printOf(CKwFpDl& fp);
std::string listPrintOf(CKwFpDl& fp);

// The result XML as a client would store it, with what that lacks put in, ready for parseStored.
std::string storedXmlOf(CKwFpDl& fp);

// The texts of all the elements of that name, as written.
std::vector<std::string> valuesOf(std::string_view xml, const std::string& tag);
std::string valueOf(CKwFpDl& fp, const std::string& tag);

std::string replaced(std::string text, std::string_view part, std::string_view by);

}  // namespace kwfp::test
