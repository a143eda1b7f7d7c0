#pragma once

#include "engine/core/lifetime.h"
#include "framework/kernel/injection.h"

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

/// A model that reads the save when it is made, and holds on to what it read. It reads the save again whenever the
/// store goes back to its previous copy, so that nothing of the save that was left stays with it.
class ReadsTheSaveWhenMade : public Injectable, public Owner {
protected:
    /// Reads the model's keys as the store holds them now, and writes those that it lacks anew.
    virtual void ReadSave() = 0;

    void PostConstruct() override;
};

}  // namespace fb
