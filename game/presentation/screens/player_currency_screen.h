#pragma once

#include "framework/screens/screen_view.h"
#include "framework/views/mediator.h"
#include "game/core/signals/model_signals.h"

namespace fb {

class IPlayerModel;
class Text;

/// The tags that the player carries, and the warning that he can carry no more.
class PlayerCurrencyScreensView : public MVCScreenView {
public:
    void UpdateCountGrey(int count);
    void UpdateCountYellow(int count);
    void CheckForMaxCapacity();

    void ListFields(Fields& fields) override;

    Handle<Text> greyTagCount;
    Handle<Text> yellowTagCount;
    Handle<Text> maxCapacityText;

private:
    void OnCreate() override;
    void OnDisable() override;

    int _lastGrey = 0;
    int _lastYellow = 0;
};

/// Keeps the counts in step with the player's purse.
class PlayerCurrencyScreensMediator : public Mediator<PlayerCurrencyScreensView> {
    Inject<ModelSignals> _modelSignals{this};
    Inject<IPlayerModel> _playerModel{this};

    void OnRegister() override;
    void OnCurrencyChanged(const ModelSignals::PlayerCurrencyChangeArgs& change);
};

}  // namespace fb
