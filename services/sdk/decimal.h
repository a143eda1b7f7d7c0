#pragma once

#include <optional>
#include <string_view>

namespace fb {

/// The SDKs pass numbers as text: digits with an optional sign, and perhaps white space around them.
std::optional<int> ParseDecimal(std::string_view text);

}  // namespace fb
