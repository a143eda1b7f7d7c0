#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/storage/durable_file.h"

namespace fb {

/// Typed values under text keys, held in memory and committed to one JSON file together or not at all.
///
/// The file also holds the format of its values under a key of its own, which no value can take; one without it is of
/// the first format. A value is read by the rules of the format in which it was written (see `Fields::Since`). The
/// first commit after reading an earlier format writes every value anew as this version writes it (see `SetRewrite`),
/// and the file then states this version's format; until it can, it states the oldest format that a value still has.
class KeyValueFile {
public:
    static constexpr int kFirstFormat = 1;
    static constexpr std::string_view kFormatKey = "formatVersion";

    /// Reads the file, or the previous good one, or starts empty. `format` is the one that this version of the game
    /// writes. A file of a later format is kept as a copy before anything is written, and the previous one is used
    /// where its format is known, as an unreadable file's would be.
    explicit KeyValueFile(std::filesystem::path path, Disk& disk = Disk::Real(), int format = kFirstFormat);

    /// What the owner knows of the values that each format holds, for only the owner knows what a key holds.
    struct Formats {
        /// Reads a value of an earlier format by the rules of that format (`stored.format`), and answers it as this
        /// version writes it; throws `DataError` where it cannot be read.
        std::function<Data(std::string_view key, const DataCursor& stored)> rewrite;
        /// Each key that every file of the format read holds, given the other keys that this one holds, and this one
        /// lacks: the key, and the problem in words.
        std::function<std::vector<std::pair<std::string, std::string>>(KeyValueFile& file)> missing;
    };

    /// The format in which the value under the key was written.
    int FormatOf(std::string_view key) const { return _olderKeys.contains(key) ? _olderFormat : _format; }
    bool Has(std::string_view key) const { return key != kFormatKey && _values.Find(key) != nullptr; }
    void Set(std::string_view key, Data value);
    void Erase(std::string_view key);

    /// Throws `DataError` when the key is missing, or when its value has the wrong shape, which is also logged and
    /// has a copy of the file kept. Values are written whole and in full, so one that lacks a field of its format,
    /// holds one that the game does not know or gives a shorthand where the game writes more is of the wrong shape too.
    template <class T>
    T Get(std::string_view key) {
        const Data& value = Require(key);
        try {
            T read{};
            DataCursor at(value, key);
            constexpr bool kIsWritten = requires { FieldCodec<T>::Write(read); };
            if constexpr (kIsWritten) at.format = FormatOf(key);
            ReadField(at, read);
            if constexpr (kIsWritten) RequireWrittenShape(ToData(read), at);
            return read;
        } catch (const DataError& error) {
            ReportDamage(key, error);
            throw;
        }
    }

    /// Answers the fallback where the other form throws.
    template <class T>
    T Get(std::string_view key, T fallback) {
        if (!Has(key)) return fallback;
        try {
            return Get<T>(key);
        } catch (const DataError&) {
            return fallback;
        }
    }

    /// As the form with a fallback, for a number that the game keeps between `lowest` and `highest`: a value outside is
    /// of the wrong shape.
    template <class T>
    T Get(std::string_view key, T fallback, const Bound& lowest, const Bound& highest) {
        if (!Has(key)) return fallback;
        try {
            const T read = Get<T>(key);
            try {
                CheckWithin(DataCursor(Require(key), key), read, lowest, highest);
            } catch (const DataError& error) {
                ReportDamage(key, error);
                throw;
            }
            return read;
        } catch (const DataError&) {
            return fallback;
        }
    }

    /// Reports each key that the contents lack as damage, at once and whenever they are replaced by the previous
    /// file's, and lets the commits write the values of an earlier format anew. Without it those are written as they
    /// stand, and the file goes on stating their format.
    void SetFormats(Formats formats);
    /// The format of the contents as they were read.
    int ReadFormat() const { return _olderFormat; }

    /// Throws `DataError` where `stored` gives anything but a list of the same length where `written`, the value as it
    /// would be stored now, has a list: a position as one number, say. Which keys a map must hold, its fields say.
    static void RequireWrittenShape(const Data& written, const DataCursor& stored);

    /// Logs a stored value that has the right shape and still cannot be used, and treats it as one of the wrong shape:
    /// once a copy of the file is kept, the value goes.
    void ReportDamage(std::string_view key, const DataError& error);
    /// The same for a problem in words: the line names the file that the value was read from.
    void ReportDamage(std::string_view key, std::string_view problem);
    /// From now until `Settle`, nothing is committed, so that the file and the previous one stay on disk as they were
    /// found while the owner checks what it reads and finds out which of them it can go on from.
    void HoldCommitsUntilSettled() { _holdsCommits = true; }
    /// Whether a value was reported since `HoldCommitsUntilSettled`, and no `Settle` came since.
    bool HasUnsettledDamage() const { return _holdsCommits && _hasReportedDamage; }
    void Settle();
    /// Once, after keeping a copy of the current contents: calls `leaving` while they still stand, then puts the
    /// previous file's contents in their place, and the next commit writes them without keeping the current file as
    /// the previous one. False, and nothing called or changed, when there is no previous file that can be read and
    /// differs from the current one. Where no copy can be kept yet, the contents go back all the same and nothing is
    /// committed until it is.
    bool GoBackToPrevious(const std::function<void()>& leaving);

    /// Writes what has changed, if anything, and answers whether it is all on disk: false while commits are held, and
    /// after a failure, which is logged. Changes that are not written stay pending.
    bool Commit();
    /// The frame loop's commit, which waits a moment after a failure before it tries again.
    void CommitAtFrameEnd();
    /// Keeps the last committed contents in a sibling file that nothing overwrites. False, and logged, on failure: the
    /// next commits then keep the copy first, and write nothing until they have.
    bool KeepCopy();
    /// Forgets every value, and deletes the file with its previous, kept and moved-aside siblings.
    void DeleteFiles();

private:
    struct Contents {
        Data values;
        int format = kFirstFormat;
        /// What is wrong with the stated format, which no version writes. The values are then read by the rules of the
        /// first format, which take those of every later one as well.
        std::string formatDamage;
    };
    static Contents ParseValues(const std::string& text, const std::filesystem::path& path);
    static Data NoValues(int format);
    static void RequireOwnKey(std::string_view key);
    void Take(Contents contents);
    /// Takes the contents, and reports a damaged format as a damaged value is reported.
    void TakeAndReport(Contents contents);
    void RewriteOlderValues();
    void ReportMissingKeys();
    void LeaveLaterFormat(DurableFile::Source source);
    const Data& Require(std::string_view key) const;
    /// Writes each copy that was asked for and not kept yet. Throws on failure.
    void KeepWaitingCopies();
    bool TryToKeepCopy();

    DurableFile _file;
    const int _format;
    Data _values;
    /// The keys whose values are of `_olderFormat`, which is older than `_format`, and have not been written since.
    std::set<std::string, std::less<>> _olderKeys;
    int _olderFormat = kFirstFormat;
    std::string _committedText;
    std::string _keptText;
    std::vector<std::string> _waitingCopies;  ///< Contents left behind that no kept copy holds yet.
    std::string _lastFailure;
    std::set<std::string> _reportedKeys;
    Formats _formats;
    bool _isDirty = false;
    bool _hasReportedDamage = false;
    bool _holdsCommits = false;
    bool _hasGoneBack = false;
    int _framesUntilRetry = 0;
};

}  // namespace fb
