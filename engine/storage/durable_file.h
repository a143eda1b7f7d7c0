#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/disk.h"

namespace fb {

/// A file that is replaced whole or not at all, and whose contents are never lost to a bad write.
///
/// Beside "save.json" live "save.json.previous" (the last good contents), "save.json.new" (during a commit),
/// "save.json.unreadable-N" (moved aside), "save.json.in-the-way-N" (whatever stood at the previous or the new file's
/// name and could not be replaced, such as a folder, moved aside) and "save.json.kept-N" (copies made on request).
class DurableFile {
public:
    /// Takes in a file's text, or throws when it is not what the file should hold. `path` is where the text was read.
    using Reader = std::function<void(const std::string& text, const std::filesystem::path& path)>;
    enum class Source { NONE, CURRENT, PREVIOUS };

    explicit DurableFile(std::filesystem::path path, Disk& disk = Disk::Real());

    const std::filesystem::path& Path() const { return _path; }

    /// Hands the reader the file, or failing that the previous one. What cannot be read is logged and moved aside.
    Source Read(const Reader& reader);
    /// Hands the reader the previous file alone: false when there is none or it cannot be read, as `Read` treats it.
    bool ReadPrevious(const Reader& reader);
    /// The file holds something that cannot be used, so the next commit does not keep it as the previous one.
    void DiscardCurrent() { _isCurrentDiscarded = true; }
    /// Replaces the contents. Throws when any step fails, and the old contents then still stand.
    void Commit(std::string_view text);
    /// Writes the text to a sibling that no commit overwrites, and answers its path: the path of a kept copy that
    /// holds the same text already, where there is one. Throws on failure.
    std::filesystem::path KeepCopy(std::string_view text);
    /// Deletes the file and the siblings named above, and nothing else. Throws on failure.
    void Delete();

private:
    bool TryRead(const std::filesystem::path& path, const Reader& reader);
    void MoveAsideUnreadable();
    void MoveAsideOrLog();
    void ClearTheWay(const std::filesystem::path& path);
    void WriteChecked(const std::filesystem::path& path, std::string_view text);
    void KeepAsPrevious();
    /// The siblings named above, each with its suffix, and none of the other files in the folder.
    std::vector<std::pair<std::filesystem::path, std::string>> Siblings() const;
    std::filesystem::path Sibling(std::string_view suffix) const;
    std::filesystem::path UnusedSibling(std::string_view suffix) const;

    std::filesystem::path _path;
    Disk& _disk;
    std::vector<std::filesystem::path> _unreadable;  ///< Still in place, so no commit may go ahead.
    bool _isCurrentDiscarded = false;
};

}  // namespace fb
