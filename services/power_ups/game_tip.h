#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fb {

class Image;
class Text;

/// A short message over everything, which fades away.
class GameTip : public Component {
public:
    static inline Handle<GameTip> instance;

    Handle<Text> infoText;
    /// It is tinted with the text's colour.
    Handle<Image> bg;

    void ShowTip(std::string text);
    void PlayTipAnim();
    void UpdateUIOnShow();

    void ListFields(Fields& fields) override;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { UpdateUIOnShow(); }

    void SetAlpha(float alpha);
};

}  // namespace fb
