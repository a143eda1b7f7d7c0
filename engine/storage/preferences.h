#pragma once

#include "engine/core/service.h"
#include "engine/storage/key_value_file.h"

namespace fb {

/// Numbers and texts that outlive the run, in "preferences.json". They are committed like the save store, and a value
/// of the wrong type is treated as it is there.
class Preferences : public Service<Preferences> {
public:
    /// The format of the preferences that this version writes, raised as the save store's is.
    static constexpr int kFormat = 1;

    explicit Preferences(const std::filesystem::path& folder)
        : file(folder / "preferences.json", Disk::Real(), kFormat) {}

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string fallback = "");
    static void SetString(std::string_view key, std::string value);

    /// Commits now, without waiting for the end of the frame, unless the commits are held.
    static void Save();
    /// Holds back every commit until `Settle`, as the save store does while a start checks the save.
    static void HoldCommitsUntilSettled() { Get().file.HoldCommitsUntilSettled(); }
    static void Settle() { Get().file.Settle(); }
    /// Forgets everything and deletes the preferences' own files.
    static void DeleteFiles();

    KeyValueFile file;
};

}  // namespace fb
