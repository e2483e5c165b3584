// Field tables: runs of texts that XML, records and sign texts take in the same order.
#pragma once

#include <string>
#include <string_view>

namespace kwfp {

template <class Object>
struct Field {
  std::string_view tag;  // always a literal, and so zero-terminated
  std::string Object::*member;
};

template <class Visit, class... Tables>
void forEachField(Visit visit, const Tables&... tables) {
  [[maybe_unused]] const auto visitTable = [&](const auto& table) {
    for (const auto& field : table) visit(field);
  };
  (visitTable(tables), ...);
}

// The values with nothing between them.
template <class Object, class... Tables>
std::string joinFields(const Object& object, const Tables&... tables) {
  std::string text;
  forEachField([&](const auto& field) { text += object.*field.member; }, tables...);
  return text;
}

}  // namespace kwfp
