#pragma once

#include <optional>
#include <string_view>

namespace kwfp::xml {

// The Unicode character behind an entity name of XML or HTML, such as "amp" or "times".
std::optional<char16_t> entityCharacter(std::string_view name);

}  // namespace kwfp::xml
