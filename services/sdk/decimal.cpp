/*
 * Accepts text only when it holds one int and nothing else but white space.
 */
#include "services/sdk/decimal.h"

#include <sstream>

namespace fb {

std::optional<int> ParseDecimal(std::string_view text) {
    std::istringstream stream{std::string(text)};
    int number = 0;
    char rest = 0;
    // The second read must fail: "12 " gives 12, while "12x", "1.5" and a number too large for an
    // int give nothing.
    if (!(stream >> number) || stream >> rest) return std::nullopt;
    return number;
}

}  // namespace fb
