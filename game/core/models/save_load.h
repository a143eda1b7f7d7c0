#pragma once

namespace fb {

/// A model that keeps its state in the save store, under keys of its own.
class ISaveLoad {
public:
    virtual ~ISaveLoad() = default;

    virtual bool HasSavedProgress() const = 0;
    virtual void Save() = 0;
    /// A stored value of the wrong shape is logged, and the file kept. Where a level cannot go on without that value,
    /// this also throws `DataError`.
    virtual void Load() = 0;
    virtual void Clear() = 0;
};

}  // namespace fb
