#pragma once

#include <memory>
#include <string>

#include "engine/core/fields.h"

namespace fb {

/// Names a panel's template.
class IPanelKey {
public:
    virtual ~IPanelKey() = default;

    virtual std::string& ResourceName() = 0;
};

/// A panel key that is a data asset.
class KEY_PanelKey : public IPanelKey {
public:
    std::string& ResourceName() override { return _resourceName; }
    void ListFields(Fields& fields) { fields("resourceName", _resourceName); }

private:
    std::string _resourceName;
};

/// A request for a panel by such a key.
struct PanelSignalArgs {
    std::shared_ptr<IPanelKey> Key;
    int LayerIndex = 0;
    bool RemoveSamePanels = false;
    bool RemoveLayer = false;
    bool RemoveAll = false;
};

}  // namespace fb
