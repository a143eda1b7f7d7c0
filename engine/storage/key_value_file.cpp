#include "engine/storage/key_value_file.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace fb {
namespace {

constexpr int kFramesBetweenRetries = 60;

}  // namespace

KeyValueFile::KeyValueFile(std::filesystem::path path, Disk& disk, int format)
    : _file(std::move(path), disk), _format(format), _values(NoValues(format)) {
    std::string formatDamage;
    const DurableFile::Source source = _file.Read([&](const std::string& text, const std::filesystem::path& read) {
        Contents contents = ParseValues(text, read);
        formatDamage = contents.formatDamage;
        Take(std::move(contents));
        _committedText = text;
    });
    if (!formatDamage.empty()) ReportDamage(kFormatKey, DataError(formatDamage));
    _isDirty = source == DurableFile::Source::PREVIOUS;
    _hasGoneBack = source == DurableFile::Source::PREVIOUS;
    if (_olderFormat > _format) LeaveLaterFormat(source);
}

KeyValueFile::Contents KeyValueFile::ParseValues(const std::string& text, const std::filesystem::path& path) {
    Contents contents{Data::Parse(text, path.filename().string())};
    DataCursor(contents.values).Expect(Data::Kind::Map);
    if (const Data* format = contents.values.Find(kFormatKey)) {
        // The values read all the same, so a format that no version writes is damage and not an unreadable file.
        try {
            const DataCursor atFormat(*format, kFormatKey);
            contents.format = FromData<int>(*format, kFormatKey);
            if (contents.format < kFirstFormat) atFormat.Fail(fmt::format("there is no format {}", contents.format));
        } catch (const DataError& error) {
            contents.format = kFirstFormat;
            contents.formatDamage = error.what();
        }
        return contents;
    }
    Data values = NoValues(kFirstFormat);
    for (auto& [key, value] : contents.values.Entries()) values[key] = std::move(value);
    contents.values = std::move(values);
    return contents;
}

Data KeyValueFile::NoValues(int format) {
    Data values = Data::Map();
    values[kFormatKey] = format;
    return values;
}

void KeyValueFile::TakeAndReport(Contents contents) {
    const std::string damage = std::move(contents.formatDamage);
    Take(std::move(contents));
    if (!damage.empty()) ReportDamage(kFormatKey, DataError(damage));
}

void KeyValueFile::Take(Contents contents) {
    _values = std::move(contents.values);
    _olderFormat = contents.format;
    _olderKeys.clear();
    if (contents.format >= _format) return;
    for (const Data::Entry& entry : _values.Entries())
        if (entry.key != kFormatKey) _olderKeys.insert(entry.key);
}

// What the values of a later format mean, this version cannot know.
void KeyValueFile::LeaveLaterFormat(DurableFile::Source source) {
    Log::Error("{} is of format {}, which is later than this version's {}: going on without it", _file.Path().string(),
               _olderFormat, _format);
    KeepCopy();
    _committedText.clear();
    _file.DiscardCurrent();
    Take({NoValues(_format), _format});
    _isDirty = true;
    _hasGoneBack = true;
    if (source != DurableFile::Source::CURRENT) return;
    _file.ReadPrevious([this](const std::string& text, const std::filesystem::path& path) {
        Contents previous = ParseValues(text, path);
        // The commit after next would replace it: the next one keeps it first.
        if (previous.format > _format) return _waitingCopies.push_back(text);
        _committedText = text;
        Log::Warning("Going on from {}", path.string());
        TakeAndReport(std::move(previous));
        ReportMissingKeys();
    });
}

void KeyValueFile::Settle() {
    _holdsCommits = false;
    _hasReportedDamage = false;
}

void KeyValueFile::RequireWrittenShape(const Data& written, const DataCursor& stored) {
    if (written.IsMap() && stored.data.IsMap()) {
        // Sorted once, so that a map of many keys takes no longer than reading it did.
        std::vector<const Data::Entry*> fields;
        fields.reserve(stored.data.Entries().size());
        for (const Data::Entry& entry : stored.data.Entries()) fields.push_back(&entry);
        std::ranges::sort(fields, {}, &Data::Entry::key);
        for (const auto& [key, value] : written.Entries()) {
            const auto field = std::ranges::lower_bound(fields, key, {}, &Data::Entry::key);
            if (field != fields.end() && (*field)->key == key)
                RequireWrittenShape(value, DataCursor((*field)->value, stored, key));
        }
    } else if (written.IsList()) {
        if (written.Items().size() != stored.ListSize())
            stored.Fail(fmt::format("expected {} items, found {}", written.Items().size(), stored.ListSize()));
        for (size_t i = 0; i < written.Items().size(); ++i) RequireWrittenShape(written.Items()[i], stored.Item(i));
    }
}

bool KeyValueFile::GoBackToPrevious(const std::function<void()>& leaving) {
    if (_hasGoneBack) return false;
    KeepCopy();
    _hasGoneBack = true;
    std::optional<Contents> contents;
    std::string text;
    std::filesystem::path previous;
    if (!_file.ReadPrevious([&](const std::string& read, const std::filesystem::path& path) {
            contents = ParseValues(read, path);
            text = read;
            previous = path;
        }) ||
        text == _committedText || contents->format > _format || !contents->formatDamage.empty())
        return false;

    leaving();
    Log::Warning("Going on from {}", previous.string());
    _file.DiscardCurrent();
    Take(std::move(*contents));
    _committedText = std::move(text);
    _reportedKeys.clear();
    _hasReportedDamage = false;
    _isDirty = true;
    ReportMissingKeys();
    return true;
}

void KeyValueFile::Set(std::string_view key, Data value) {
    RequireOwnKey(key);
    if (const auto older = _olderKeys.find(key); older != _olderKeys.end()) _olderKeys.erase(older);
    if (const Data* old = _values.Find(key); old && *old == value) return;
    _values[key] = std::move(value);
    _isDirty = true;
}

void KeyValueFile::Erase(std::string_view key) {
    RequireOwnKey(key);
    if (const auto older = _olderKeys.find(key); older != _olderKeys.end()) _olderKeys.erase(older);
    if (_values.Erase(key)) _isDirty = true;
}

void KeyValueFile::RequireOwnKey(std::string_view key) {
    if (key == kFormatKey) throw std::invalid_argument(fmt::format("\"{}\" is the file's own key", key));
}

const Data& KeyValueFile::Require(std::string_view key) const {
    if (const Data* value = Has(key) ? _values.Find(key) : nullptr) return *value;
    throw DataError(fmt::format("{}: {}: nothing is stored under this key", _file.Path().filename().string(), key));
}

// Once it is safe in the copy the value goes, or every later start would report it again. Where no copy can be made it
// stays, and since some keys are read every frame, each is reported once.
void KeyValueFile::ReportDamage(std::string_view key, const DataError& error) {
    if (!_reportedKeys.emplace(key).second) return;
    Log::Error("A stored value cannot be used: {}", error.what());
    _hasReportedDamage = true;
    _file.DiscardCurrent();
    // The format goes with the next commit, which states this version's.
    if (TryToKeepCopy() && key != kFormatKey) Erase(key);
}

void KeyValueFile::ReportDamage(std::string_view key, std::string_view problem) {
    // A missing key is named in the copy that lacks it, which after a go-back is the previous one.
    const Data* value = _values.Find(key);
    const Data& holder = value ? *value : _values;
    const std::string file = !holder.File().empty() ? std::string(holder.File()) : _file.Path().filename().string();
    ReportDamage(key, DataError(fmt::format("{}: {}: {}", file, key, problem)));
}

bool KeyValueFile::Commit() {
    if (!_isDirty) return true;
    if (_holdsCommits) return false;
    try {
        KeepWaitingCopies();
        RewriteOlderValues();
        _values[kFormatKey] = _olderKeys.empty() ? _format : _olderFormat;
        std::string text = _values.ToJson() + '\n';
        _file.Commit(text);
        _committedText = std::move(text);
    } catch (const std::exception& error) {
        if (std::exchange(_lastFailure, error.what()) != error.what()) {
            Log::Error("Saving failed and will be tried again: {}", error.what());
        }
        _framesUntilRetry = kFramesBetweenRetries;
        return false;
    }
    if (!std::exchange(_lastFailure, "").empty()) Log::Info("{} is saved again", _file.Path().string());
    _isDirty = false;
    _framesUntilRetry = 0;
    return true;
}

// A value that cannot be read by the rules of its format is damage as it would be at any read: where the copy of the
// file cannot be kept, it stays as it was, and so does the format that the file states.
void KeyValueFile::RewriteOlderValues() {
    if (!_formats.rewrite) return;
    const std::vector<std::string> older(_olderKeys.begin(), _olderKeys.end());
    for (const std::string& key : older) {
        try {
            DataCursor at(Require(key), key);
            at.format = _olderFormat;
            Data written = _formats.rewrite(key, at);
            _values[key] = std::move(written);
            _olderKeys.erase(key);
        } catch (const DataError& error) {
            ReportDamage(key, error);
        }
    }
}

void KeyValueFile::SetFormats(Formats formats) {
    _formats = std::move(formats);
    // The values of an earlier format are written anew by the next commit, whatever else it writes.
    if (_formats.rewrite && !_olderKeys.empty()) _isDirty = true;
    ReportMissingKeys();
}

void KeyValueFile::ReportMissingKeys() {
    if (!_formats.missing) return;
    for (const auto& [key, problem] : _formats.missing(*this)) ReportDamage(key, problem);
}

void KeyValueFile::CommitAtFrameEnd() {
    if (_framesUntilRetry > 0) --_framesUntilRetry;
    if (_framesUntilRetry == 0) Commit();
}

bool KeyValueFile::KeepCopy() {
    const bool isKept = TryToKeepCopy();
    if (!isKept && std::ranges::find(_waitingCopies, _committedText) == _waitingCopies.end())
        _waitingCopies.push_back(_committedText);
    return isKept;
}

// Where the copy cannot be kept, the caller leaves the contents as they are.
bool KeyValueFile::TryToKeepCopy() {
    if (_committedText == _keptText) return true;
    try {
        Log::Warning("Kept a copy in {}", _file.KeepCopy(_committedText).string());
    } catch (const std::exception& error) {
        Log::Error("No copy could be kept: {}", error.what());
        return false;
    }
    _keptText = _committedText;
    return true;
}

void KeyValueFile::KeepWaitingCopies() {
    while (!_waitingCopies.empty()) {
        Log::Warning("Kept a copy in {}", _file.KeepCopy(_waitingCopies.front()).string());
        _keptText = std::move(_waitingCopies.front());
        _waitingCopies.erase(_waitingCopies.begin());
    }
}

void KeyValueFile::DeleteFiles() {
    _file.Delete();
    _values = NoValues(_format);
    _olderKeys.clear();
    _committedText.clear();
    _keptText.clear();
    _waitingCopies.clear();
    _isDirty = false;
    _hasReportedDamage = false;
    _hasGoneBack = false;
}

}  // namespace fb
