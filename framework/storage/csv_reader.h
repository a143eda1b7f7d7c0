#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

/// Turns comma-separated text into rows. Quotes protect commas but not line breaks. A line whose first cell is empty
/// is skipped, and a text without any line break gives no list at all.
class CsvReader {
public:
    /// Cells by their column's header, which is taken as it stands.
    using Row = std::map<std::string, std::string>;
    /// Cells by their index.
    using RawRow = std::map<int, std::string>;

    static std::optional<std::vector<Row>> ReadCSVText(std::string_view text);
    /// For a text without a header line.
    static std::optional<std::vector<RawRow>> ReadCSVRawText(std::string_view text);
    /// The same for files. They throw when the file cannot be read.
    static std::optional<std::vector<Row>> ReadCSV(const std::filesystem::path& file);
    static std::optional<std::vector<RawRow>> ReadCSVRaw(const std::filesystem::path& file);

    /// Drops one pair of enclosing double quotes.
    static std::string_view UnquoteString(std::string_view str);
};

}  // namespace fb
