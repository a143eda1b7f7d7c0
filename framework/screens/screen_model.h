#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/kernel/injection.h"
#include "framework/screens/panel.h"

namespace fb {

struct ScreenSignals;

/// What is open and what was shown. It also opens the screens whose keys were bound through `IMVCScreenBinder`.
class IScreenModel {
public:
    virtual ~IScreenModel() = default;

    virtual std::vector<std::shared_ptr<IPanelVO>>& History() = 0;
    /// In the order opened. A panel that has destroyed itself is no longer among them.
    virtual std::vector<Handle<IPanel>>& CurrentPanels() = 0;
    virtual bool HasScreenOpened(std::string_view key) = 0;
    /// The names in the history, each followed by a comma.
    virtual std::string GetHistoryData() const = 0;

    /// A type keeps its first key.
    virtual void AddMapping(TypeKey screenViewType, std::string key) = 0;
    /// Logs an error and gives an empty key when the type has none.
    virtual std::string GetScreenKeyWithType(TypeKey screenViewType) const = 0;

    template <class ScreenView>
    void OpenScreen(const std::shared_ptr<IPanelVO>& panelVO, AnyValue panelParam = {}) {
        if (!panelParam.IsEmpty()) panelVO->Params = std::move(panelParam);
        Display(kTypeKey<ScreenView>, panelVO);
    }
    template <class ScreenView>
    void OpenScreen(int layerIndex, bool ignoreHistory, AnyValue screenParam = {}) {
        Open(kTypeKey<ScreenView>, layerIndex, ignoreHistory, std::move(screenParam));
    }

    /// The first open one, or null.
    template <class ScreenView>
    ScreenView* GetScreen() {
        for (const Handle<IPanel>& panel : CurrentPanels())
            if (auto* screen = panel.As<ScreenView>()) return screen;
        return nullptr;
    }

protected:
    virtual void Display(TypeKey screenViewType, const std::shared_ptr<IPanelVO>& panelVO) = 0;
    virtual void Open(TypeKey screenViewType, int layerIndex, bool ignoreHistory, AnyValue screenParam) = 0;
};

/// The screen model that all contexts share.
class ScreenModel : public IScreenModel, public Injectable {
public:
    std::vector<std::shared_ptr<IPanelVO>>& History() override { return _history; }
    std::vector<Handle<IPanel>>& CurrentPanels() override;
    bool HasScreenOpened(std::string_view key) override;
    std::string GetHistoryData() const override;

    void AddMapping(TypeKey screenViewType, std::string key) override;
    std::string GetScreenKeyWithType(TypeKey screenViewType) const override;

private:
    void Display(TypeKey screenViewType, const std::shared_ptr<IPanelVO>& panelVO) override;
    void Open(TypeKey screenViewType, int layerIndex, bool ignoreHistory, AnyValue screenParam) override;

    Inject<ScreenSignals> _screenSignals{this};
    std::vector<std::shared_ptr<IPanelVO>> _history;
    std::map<TypeKey, std::string> _screenMapping;
    std::vector<Handle<IPanel>> _currentPanels;
};

}  // namespace fb
