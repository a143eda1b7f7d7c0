/*
 * Shows a line of text at full opacity, then fades it and its background out together over three
 * seconds.
 */
#include "services/power_ups/game_tip.h"

#include <initializer_list>

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace fb {

void GameTip::ShowTip(std::string text) {
    infoText->text = std::move(text);
    PlayTipAnim();
}

void GameTip::PlayTipAnim() {
    constexpr float kFadeSeconds = 3;

    SetAlpha(1);
    for (Graphic* graphic : std::initializer_list<Graphic*>{infoText, bg}) {
        // A fade left from an earlier tip would go on lowering the alpha under the new text.
        tween::Kill(graphic);
        tween::Fade(this, graphic, 0, kFadeSeconds).Eased(Ease::InOutQuad);
    }
}

void GameTip::UpdateUIOnShow() { SetAlpha(0); }

void GameTip::SetAlpha(float alpha) { bg->color = infoText->color = infoText->color.WithAlpha(alpha); }

void GameTip::ListFields(Fields& fields) { fields("infoText", infoText)("bg", bg); }

}  // namespace fb
