#pragma once

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/storage/key_value_file.h"

namespace fb {

/// The player's progress, in "save.json": any field type (see engine/core/fields.h) under a text key.
/// All writes of a frame reach the disk together at its end.
class SaveStore : public Service<SaveStore> {
public:
    /// The format of the saves that this version writes. A version that adds a field to a saved record, or drops one,
    /// raises it and gives the field that format beside its name (see `Fields::Since`); so does one that starts to
    /// write a value always, which an earlier format may lack. What a save of each format holds is in
    /// game/core/models/saved_keys.cpp, and a test holds that against a picture of each format.
    static constexpr int kFormat = 2;

    explicit SaveStore(const std::filesystem::path& folder) : file(folder / "save.json", Disk::Real(), kFormat) {}

    static bool KeyExists(std::string_view key) { return Get().file.Has(key); }
    /// The format in which the value under the key was written.
    static int FormatOf(std::string_view key) { return Get().file.FormatOf(key); }
    static void DeleteKey(std::string_view key) { Get().file.Erase(key); }

    /// Stores the value as it is now.
    template <class T>
    static void Save(std::string_view key, const T& value) {
        Get().file.Set(key, ToData(value));
    }

    /// A fresh copy of the stored value, or the fallback when there is none. A value of the wrong shape is logged as
    /// an error, a copy of the file is kept, and the fallback is the answer too.
    template <class T>
    static T Load(std::string_view key, T fallback) {
        return Get().file.Get<T>(key, std::move(fallback));
    }

    /// As the form with a fallback, for a number that the game keeps between `lowest` and `highest`.
    template <class T>
    static T Load(std::string_view key, T fallback, const Bound& lowest, const Bound& highest) {
        return Get().file.Get<T>(key, std::move(fallback), lowest, highest);
    }

    /// Gives what the saves of each format hold, as the game's table of saved keys says.
    static void SetFormats(KeyValueFile::Formats formats) { Get().file.SetFormats(std::move(formats)); }

    /// Throws `DataError` where the other form falls back: for a value without which the caller cannot go on.
    template <class T>
    static T Load(std::string_view key) {
        return Get().file.Get<T>(key);
    }

    /// Keeps the save as it is on disk in a sibling file. Call it before a recovery discards progress.
    static bool KeepCopy() { return Get().file.KeepCopy(); }

    /// For a value that has the right shape and still cannot be used: it is treated as one of the wrong shape.
    static void ReportDamage(std::string_view key, const std::string& problem) {
        Get().file.ReportDamage(key, problem);
    }

    /// From boot until the level has been restored, nothing is written: a damaged save stays on disk beside its
    /// previous copy as it was found, and no unchecked save is kept as the previous copy.
    static void HoldCommitsUntilSettled() { Get().file.HoldCommitsUntilSettled(); }
    static bool HasUnsettledDamage() { return Get().file.HasUnsettledDamage(); }
    static void Settle() { Get().file.Settle(); }
    /// Keeps a copy of the save and goes on from the previous one, once; `leaving` runs first, and `onGoneBack` last.
    /// False when there is none to go on from.
    static bool GoBackToPrevious(const std::function<void()>& leaving) {
        if (!Get().file.GoBackToPrevious(leaving)) return false;
        Get().onGoneBack();
        return true;
    }

    /// Forgets everything and deletes the store's own files. The folder may hold other people's.
    static void DeleteFiles() { Get().file.DeleteFiles(); }

    KeyValueFile file;
    /// Raised once the values are those of the previous copy, for whoever holds on to what it read before.
    Event<> onGoneBack;
};

}  // namespace fb
