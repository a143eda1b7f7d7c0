/*
 * Splits text into lines, lines into cells and cells into plain values, and gathers them into rows
 * by header or by index. The two splitting steps only pass views into the caller's text, and
 * `CellValue` makes the first copies, so that text must outlive the call but not the rows. The
 * file variants read the file, strip its byte order mark and hand the rest to the text variants.
 */
#include "framework/storage/csv_reader.h"

#include <algorithm>

#include "framework/storage/files.h"

namespace fb {
namespace {

using Pieces = std::vector<std::string_view>;

constexpr char kQuote = '"';

/// A break is CR LF, LF CR, LF or CR.
Pieces SplitLines(std::string_view text) {
    Pieces lines;
    for (std::size_t end; (end = text.find_first_of("\r\n")) != text.npos;) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
        // A two-character break goes as one, or "a\r\nb" would give an empty line between a and b.
        // Two equal characters, as in "\n\n", are two breaks.
        text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
    }
    // The rest is added even when empty, so the list has at least one line, and a text that ends
    // in a break has an empty last one.
    lines.push_back(text);
    return lines;
}

/// A comma separates when an even number of quotes follows it.
Pieces SplitCells(std::string_view line) {
    Pieces cells;
    // For a,"b,c",d the count starts at 2. The first comma has 2 quotes ahead and splits, the
    // second has 1 and stays in the cell, the third has 0 and splits.
    auto quotesAhead = std::ranges::count(line, kQuote);
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == kQuote) --quotesAhead;
        if (line[i] != ',' || quotesAhead % 2 != 0) continue;
        cells.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

// The enclosing quotes go first, or those of an empty cell would pass for a doubled one.
std::string CellValue(std::string_view cell) {
    cell = CsvReader::UnquoteString(cell);
    std::string value;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        value += cell[i];
        // Skips the second quote of a pair: a""b becomes a"b.
        if (cell.substr(i).starts_with("\"\"")) ++i;
    }
    return value;
}

std::string ReadWithoutByteOrderMark(const std::filesystem::path& file) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    const std::string text = ReadWholeFile(file);
    // A mark left in place would become part of the first header or cell.
    return text.substr(text.starts_with(kMark) ? kMark.size() : 0);
}

}  // namespace

std::optional<std::vector<CsvReader::Row>> CsvReader::ReadCSVText(std::string_view text) {
    const Pieces lines = SplitLines(text);
    if (lines.size() < 2) return std::nullopt;
    const Pieces header = SplitCells(lines.front());
    std::vector<Row> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const Pieces cells = SplitCells(lines[i]);
        // This tests the raw text, so a line that starts with an empty pair of quotes is kept.
        // `SplitCells` gives at least one cell, so `front` is valid.
        if (cells.front().empty()) continue;
        Row& row = rows.emplace_back();
        // A short line leaves its last columns out of the row, and cells beyond the header are
        // dropped.
        for (std::size_t j = 0; j < std::min(header.size(), cells.size()); ++j)
            row[std::string(header[j])] = CellValue(cells[j]);
    }
    return rows;
}

std::optional<std::vector<CsvReader::RawRow>> CsvReader::ReadCSVRawText(std::string_view text) {
    const Pieces lines = SplitLines(text);
    if (lines.size() < 2) return std::nullopt;
    std::vector<RawRow> rows;
    for (const std::string_view line : lines) {
        const Pieces cells = SplitCells(line);
        if (cells.front().empty()) continue;
        RawRow& row = rows.emplace_back();
        for (int j = 0; j < std::ssize(cells); ++j) row[j] = CellValue(cells[j]);
    }
    return rows;
}

std::optional<std::vector<CsvReader::Row>> CsvReader::ReadCSV(const std::filesystem::path& file) {
    return ReadCSVText(ReadWithoutByteOrderMark(file));
}

std::optional<std::vector<CsvReader::RawRow>> CsvReader::ReadCSVRaw(const std::filesystem::path& file) {
    return ReadCSVRawText(ReadWithoutByteOrderMark(file));
}

std::string_view CsvReader::UnquoteString(std::string_view str) {
    const bool isQuoted = str.size() >= 2 && str.front() == kQuote && str.back() == kQuote;
    return isQuoted ? str.substr(1, str.size() - 2) : str;
}

}  // namespace fb
