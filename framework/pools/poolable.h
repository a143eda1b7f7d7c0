#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace fb {

/// Implemented by one component on the root of every pooled object.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    /// The object is already active and under its new parent.
    virtual void OnGetFromPool() = 0;
    /// The object is still active and where it was.
    virtual void OnReturnFromPool() = 0;

    /// The key of the pool that made the object.
    const std::string& GetPoolKey() const { return _poolKeyText; }
    void SetPoolKey(std::string key) { _poolKeyText = std::move(key); }

private:
    std::string _poolKeyText;
};

/// Makes an object poolable that needs no hooks.
class BasePoolObject : public Component, public IPoolable {
public:
    void OnGetFromPool() override {}
    void OnReturnFromPool() override {}
};

}  // namespace fb
