#include "core/registry.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "common/log.h"

namespace kwfp {
namespace {

struct childMapLess {
  static int lowerCase(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

  bool operator()(std::string_view a, std::string_view b) const {
    return std::ranges::lexicographical_compare(a, b, {}, lowerCase, lowerCase);
  }
};

using ChildMap = std::map<std::string_view, Creator, childMapLess>;

// A plain pointer has no initialiser or destructor that could run out of turn with those of the start-up unit.
ChildMap* childMap = nullptr;

}  // namespace

void registerChild(const char* typeCode, Creator creator) {
  writeLog("CKwFp childMap", typeCode);
  if (childMap == nullptr) childMap = new ChildMap;
  childMap->emplace(typeCode, creator);
}

CKwFp* createChild(const char* typeCode) {
  if (childMap == nullptr || typeCode == nullptr) return nullptr;
  const auto entry = childMap->find(typeCode);
  return entry != childMap->end() ? entry->second() : nullptr;
}

void deleteChildMap() {
  writeLog("Del childMap", "CKwFp");
  delete std::exchange(childMap, nullptr);
}

}  // namespace kwfp
