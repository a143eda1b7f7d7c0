/*
 * Forwards the static calls to the one `Preferences` object's `file`, so reads and writes act on
 * values in memory, and `Save` asks for them to reach the disk.
 */
#include "engine/storage/preferences.h"

namespace fb {

bool Preferences::HasKey(std::string_view key) { return Get().file.Has(key); }

void Preferences::DeleteKey(std::string_view key) { Get().file.Erase(key); }

// A stored value that does not read as an int answers the fallback.
int Preferences::GetInt(std::string_view key, int fallback) { return Get().file.Get(key, fallback); }

void Preferences::SetInt(std::string_view key, int value) { Get().file.Set(key, value); }

std::string Preferences::GetString(std::string_view key, std::string fallback) {
    return Get().file.Get(key, std::move(fallback));
}

void Preferences::SetString(std::string_view key, std::string value) { Get().file.Set(key, std::move(value)); }

void Preferences::Save() { Get().file.Commit(); }

void Preferences::DeleteFiles() { Get().file.DeleteFiles(); }

}  // namespace fb
