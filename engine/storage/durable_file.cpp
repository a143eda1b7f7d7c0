/*
 * Replaces a file by writing the new contents beside it and renaming them over it, so a failure
 * part way leaves the old contents in place. Reading falls back to the previous contents and notes
 * in _unreadable what could not be read. A commit first moves those files aside, then stages and
 * checks the new text, keeps the current file as the previous one, and renames last. The other
 * names are the file's own path plus a suffix, by which Siblings finds them again.
 */
#include "engine/storage/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

#include "engine/core/log.h"

namespace fb {
namespace {

namespace fs = std::filesystem;

// A suffix that ends in a dash is followed by a number. Siblings lists each kind by hand, so one
// added here must be added there, or Delete leaves its files behind.
constexpr std::string_view kNew = ".new";
constexpr std::string_view kPrevious = ".previous";
constexpr std::string_view kUnreadable = ".unreadable-";
constexpr std::string_view kInTheWay = ".in-the-way-";
constexpr std::string_view kKept = ".kept-";

/// Closes a file descriptor at the end of its scope.
struct Descriptor {
    const int number;

    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }
};

void Require(bool succeeded, const char* step, const fs::path& path) {
    if (succeeded) return;
    // Saved first, since building the message may change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", step, path.string()));
}

std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    Require(file.is_open(), "open", path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// With the kind ".kept-", the suffix ".kept-12" counts, while ".kept-" and ".kept-1a" do not, so a
// file that merely has a similar name is left alone.
bool IsNumbered(std::string_view suffix, std::string_view kind) {
    return suffix.starts_with(kind) && suffix.size() > kind.size() &&
           suffix.find_first_not_of("0123456789", kind.size()) == std::string_view::npos;
}

}  // namespace

// An absolute path keeps its meaning when the working directory changes, and gives a bare name
// such as "save.json" a parent folder, which commits need.
DurableFile::DurableFile(fs::path path, Disk& disk) : _path(fs::absolute(path)), _disk(disk) {}

DurableFile::Source DurableFile::Read(const Reader& reader) {
    Source source = Source::NONE;
    if (TryRead(_path, reader)) {
        source = Source::CURRENT;
    } else if (TryRead(Sibling(kPrevious), reader)) {
        source = Source::PREVIOUS;
        Log::Warning("Going on from {}", Sibling(kPrevious).string());
    }
    MoveAsideOrLog();
    return source;
}

bool DurableFile::ReadPrevious(const Reader& reader) {
    const bool hasRead = TryRead(Sibling(kPrevious), reader);
    MoveAsideOrLog();
    return hasRead;
}

bool DurableFile::TryRead(const fs::path& path, const Reader& reader) {
    std::error_code ignored;
    if (fs::status(path, ignored).type() == fs::file_type::not_found) return false;
    try {
        reader(ReadAll(path), path);
        return true;
    } catch (const std::exception& error) {
        Log::Error("{} is unreadable: {}", path.string(), error.what());
        _unreadable.push_back(path);
        return false;
    }
}

// A reader has what it needs by now, and a commit tries again.
void DurableFile::MoveAsideOrLog() {
    try {
        MoveAsideUnreadable();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void DurableFile::MoveAsideUnreadable() {
    while (!_unreadable.empty()) {
        const fs::path& path = _unreadable.front();
        const fs::path aside = UnusedSibling(kUnreadable);
        Require(_disk.Rename(path, aside) == 0 || errno == ENOENT, "move aside", path);
        Log::Warning("Moved {} aside to {}", path.string(), aside.string());
        // Forgotten only after the rename, so a failure that throws leaves the entry for the next
        // commit to try.
        _unreadable.erase(_unreadable.begin());
    }
}

void DurableFile::Commit(std::string_view text) {
    MoveAsideUnreadable();
    const fs::path staged = Sibling(kNew);
    ClearTheWay(staged);
    WriteChecked(staged, text);
    KeepAsPrevious();
    Require(_disk.Rename(staged, _path) == 0, "rename", staged);
    // Cleared only now, so after a failed commit the next one still does not keep the discarded
    // contents as the previous.
    _isCurrentDiscarded = false;

    // This makes the rename itself outlast a power cut. Some file systems refuse it, and the commit stands anyway.
    const Descriptor folder(open(_path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.number >= 0) _disk.Sync(folder.number);
}

void DurableFile::WriteChecked(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    const Descriptor file(_disk.Open(path));
    Require(file.number >= 0, "open", path);
    try {
        for (std::string_view rest = text; !rest.empty();) {
            const std::ptrdiff_t written = _disk.Write(file.number, rest);
            if (written < 0 && errno == EINTR) continue;
            // A write may take only part: of 10 bytes with 4 written, 6 go round again. Zero
            // counts as failure, or the loop might never end.
            Require(written > 0, "write", path);
            rest.remove_prefix(written);
        }
        if (ReadAll(path) != text) throw std::runtime_error(path.string() + " does not hold what was written");
        Require(_disk.Sync(file.number) == 0, "sync", path);
    } catch (...) {
        std::error_code ignored;
        fs::remove(path, ignored);
        throw;
    }
}

// What a file cannot replace, such as a folder of files, would stop every commit: it goes where no commit looks.
void DurableFile::ClearTheWay(const fs::path& path) {
    std::error_code cannotRemove;
    // Remove answers false without an error when nothing was there, so only a real refusal, such
    // as a folder with files in it, gets past this line.
    if (fs::remove(path, cannotRemove) || !cannotRemove) return;
    const fs::path aside = UnusedSibling(kInTheWay);
    Require(_disk.Rename(path, aside) == 0, "move aside", path);
    Log::Warning("Moved {} aside to {}, since it stood in the way of saving", path.string(), aside.string());
}

// A link or a copy, not a rename, so that there is no moment without the file.
void DurableFile::KeepAsPrevious() {
    if (_isCurrentDiscarded || !fs::exists(_path)) return;
    const fs::path previous = Sibling(kPrevious);
    ClearTheWay(previous);
    std::error_code cannotLink;
    // Both names then share one file. The commit's rename only replaces the name at _path and
    // never writes into the file, so the previous keeps the old contents.
    fs::create_hard_link(_path, previous, cannotLink);
    if (cannotLink) fs::copy_file(_path, previous);
}

fs::path DurableFile::KeepCopy(std::string_view text) {
    for (const auto& [path, suffix] : Siblings()) {
        std::error_code ignored;
        // Cheap checks come first, so only a numbered copy of the right size is read. Keeping the
        // same text twice answers the first copy.
        if (IsNumbered(suffix, kKept) && fs::is_regular_file(path, ignored) &&
            fs::file_size(path, ignored) == text.size() && ReadAll(path) == text)
            return path;
    }
    const fs::path copy = UnusedSibling(kKept);
    WriteChecked(copy, text);
    return copy;
}

void DurableFile::Delete() {
    _unreadable.clear();
    _isCurrentDiscarded = false;
    // What was moved aside may be a folder with files in it, which a plain remove would refuse.
    for (const auto& [path, suffix] : Siblings()) fs::remove_all(path);
    fs::remove(_path);  // Last, or an interruption would bring the previous contents back.
}

std::vector<std::pair<fs::path, std::string>> DurableFile::Siblings() const {
    std::vector<std::pair<fs::path, std::string>> siblings;
    if (!fs::exists(_path.parent_path())) return siblings;
    const std::string ownName = _path.filename().string();
    for (const fs::directory_entry& entry : fs::directory_iterator(_path.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(ownName)) continue;
        std::string suffix = name.substr(ownName.size());
        if (suffix == kNew || suffix == kPrevious || IsNumbered(suffix, kUnreadable) || IsNumbered(suffix, kInTheWay) ||
            IsNumbered(suffix, kKept))
            siblings.emplace_back(entry.path(), std::move(suffix));
    }
    return siblings;
}

fs::path DurableFile::Sibling(std::string_view suffix) const { return fs::path(_path) += suffix; }

// Any entry takes its name, a link that leads nowhere too: a copy written through it would land elsewhere, or not at
// all.
fs::path DurableFile::UnusedSibling(std::string_view suffix) const {
    // Takes the first free number, so gaps are used again: with 1 and 3 taken it answers 2.
    for (int number = 1;; ++number) {
        const fs::path candidate = Sibling(suffix) += std::to_string(number);
        if (fs::symlink_status(candidate).type() == fs::file_type::not_found) return candidate;
    }
}

}  // namespace fb
