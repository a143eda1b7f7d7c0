#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "services/shop/plane_upgrade_manager.h"

namespace fb {

class Button;
class Image;
class Text;

/// The plane shop. Time goes on while it is open.
class PlaneUpgradePanel : public Component {
public:
    /// One step for each level. A step's first child flashes when it is bought, and its second shows once it is owned.
    using Row = std::vector<Handle<SceneObject>>;

    Row progressTrans_life;
    Row progressTrans_damage;
    Handle<Button> lifeBtn, damageBtn, closeBtn;
    Handle<Text> lifeLvText, damageLvText, costText;
    bool isShowing = false;

    void Show();
    void Hide();
    void RefreshBtn();
    /// Draws one row, and all the texts.
    void RefreshProgress(int level, const Row& row, bool showLightAnim);
    void OnLifeBtnClick() { Buy(Type::Life, progressTrans_life); }
    void OnDamageBtnClick() { Buy(Type::Damage, progressTrans_damage); }

    void ListFields(Fields& fields) override;

private:
    using Type = PlaneUpgradeManager::PlaneUpgradeType;

    void OnStart() override;
    void OnCurrencyAdd() { RefreshBtn(); }
    void OnCurrencySpend() { RefreshBtn(); }
    void Buy(Type type, const Row& row);
    void Flash(SceneObject* highlight);

    Connection _added, _spent;
};

/// The HUD button that opens the shop, from the fourth level on. It pulses until it is first used.
class PlaneUpgradeButton : public Component {
public:
    static inline bool hasClick = false;

    Handle<Image> icon;

    void OpenPanel();

    void ListFields(Fields& fields) override;

private:
    void OnStart() override;
};

/// Marks a row of steps in the shop.
class PlaneUpgradeProgressList : public Component {};

}  // namespace fb
