#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace fb {

class Button;
class UnitVo;

/// Offers the dead player a revive with the power-up, for an ad. Time stands still while he decides.
class RevivePanel : public Component {
public:
    Handle<Button> rvBtn;
    Handle<Button> cancelBtn;
    std::shared_ptr<UnitVo> unitVo;

    void Show(std::shared_ptr<UnitVo> player);
    void Hide();

    void ListFields(Fields& fields) override;

private:
    void OnStart() override;
    void ReviveForAd();
    void GiveUp();

    Connection _levelEnd;
};

}  // namespace fb
