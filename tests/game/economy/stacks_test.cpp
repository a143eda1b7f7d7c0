/*
 * Checks how a purse is shown as tags: a change to a CurrencyVo reaches the stacker bound to it,
 * tags come out of the pool and fly to the place that the aligner gives them, and they go back
 * once spent or absorbed. A stacker shows tags only while the visual manager serves it. Since a
 * lost or doubled tag is easy to miss on a pile, tests compare the number of tags out of the pool
 * before and after. Time has to run for a flight to end, so positions are read after a short Run.
 */
#include <set>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "game/core/models/player_model.h"
#include "game/core/rules/currency_ext.h"
#include "game/core/signals/level_signals.h"
#include "game/economy/stacks/currency_visual_manager_view.h"
#include "game/economy/stacks/player_currency_aligner.h"
#include "game/economy/stacks/player_currency_stacker.h"
#include "game/economy/stacks/renderer_pile_stackers.h"
#include "game/economy/stacks/stackable_currency.h"
#include "game/economy/stacks/storage_box_currency_stacker.h"
#include "game/entities/buildings/base_hq_building_mono.h"
#include "services/hooks/rewards.h"
#include "tests/support/game_test.h"

namespace fb {
namespace {

constexpr CurrencyType kGrey = CurrencyType::DOG_TAG_GREY;
constexpr CurrencyType kYellow = CurrencyType::DOG_TAG_YELLOW;
constexpr CurrencySource kCheat = CurrencySource::CHEAT;

class Stacks : public GameTest {
protected:
    CurrencyVo& PlayerPurse() const { return *game->Get<IPlayerModel>().PlayerCurrency(); }
    CurrencyVo& PurseOf(std::string_view building) const { return *game->Building(building)->currencyVo; }
    // Only for purses shown by this pair of stacker and aligner; here those are the player's and
    // the dispenser's.
    static PlayerCurrencyAligner* PileOf(const CurrencyVo& purse) {
        return purse.baseCurrencyStackerRef.As<PlayerCurrencyStacker>()
            ->baseCurrencyAligner.As<PlayerCurrencyAligner>();
    }

    // Climbs from the tent to the object that has no parent. Nothing is kept between calls, so the
    // result also holds after a level change.
    const SceneObject* LevelRoot() const {
        const SceneObject* root = game->Building("Tent1")->gameObjectRef;
        while (root->Parent()) root = root->Parent();
        return root;
    }
    CurrencyVisualManagerView* Manager() const { return LevelRoot()->GetInChildren<CurrencyVisualManagerView>(); }

    /// The tags that are out of the pool, in the level.
    int TagsInPlay() const {
        const auto tags = LevelRoot()->GetAllInChildren<StackableCurrency>(Inactive::Include);
        // A pooled tag has an empty pool key. Going by the key and not by the active state also
        // finds a tag that was switched off but never given back.
        return static_cast<int>(std::ranges::count_if(tags, [](auto* tag) { return !tag->GetPoolKey().empty(); }));
    }

    /// A served stacker of that type, with two pile renderers and an aligner, that shows `purse`.
    template <class T>
    T* RendererPile(std::string_view moreFields = "") {
        // `moreFields` is pasted in behind the stacker's last field, so it has to begin with a
        // comma. Doubled braces are how fmt writes a single one.
        const std::string json = fmt::format(R"({{
            "components": {{"{}": {{"currencyGrey": "Grey", "currencyYellow": "Yellow"{}}},
                           "PlayerCurrencyAligner": {{"currencyOrder": ["DOG_TAG_GREY", "DOG_TAG_YELLOW"]}}}},
            "children": {{"Grey": {{"components": {{"MeshRenderer": {{}}}}}},
                         "Yellow": {{"components": {{"MeshRenderer": {{}}}}}}}}}})",
                                             TypeName<T>(), moreFields);
        SceneObject* object = Templates::Build("Pile", Data::Parse(json, "pile"))->Instantiate(Manager()->Object());
        T* stacker = object->Require<T>();
        // The purse is bound before the manager takes the stacker on, so it is never served
        // without one.
        stacker->BindCurrencyVo(purse);
        Manager()->AddStacker(stacker);
        return stacker;
    }

    // Where flights start, far enough from the piles to tell a tag that has just set out from one
    // that has arrived.
    const TransformVo farAway{{50, 2, 50}, kNoRotation, kOne, true};
    const std::shared_ptr<CurrencyVo> purse = std::make_shared<CurrencyVo>();
};

TEST_F(Stacks, TagsFlyOntoThePileYellowAboveGreyAndTheOldestLeavesFirst) {
    PlayerCurrencyAligner* pile = PileOf(PlayerPurse());
    pile->grayStartOffset = 0.5f;
    pile->yellowStartOffset = 0.25f;
    PlayerPurse().AddCurrency(kYellow, 1, farAway, kCheat);
    PlayerPurse().AddCurrency(kGrey, 2, farAway, kCheat);
    // A copy, so the tags can still be named after the pile has changed. Grey comes first in it
    // although yellow was added first.
    const auto tags = pile->GetAll();
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_LT(Distance(tags[1]->Object()->Position(), farAway.position), 1e-3f);

    game->Run(0.2f);
    EXPECT_EQ(tags[2]->currencyType, kYellow);
    // Tags lie 0.1 apart: 0.5 for the grey start, 0.2 for two grey tags and 0.25 for the yellow
    // start make 0.95. With one grey tag gone it is 0.85 below.
    EXPECT_LT(Distance(tags[2]->Object()->LocalPosition(), kUp * 0.95f), 1e-4f);

    PlayerPurse().SpendCurrency(kGrey, 1, kCheat);
    game->Run(0.2f);
    EXPECT_EQ(pile->GetAll(), (std::vector{tags[1], tags[2]}));
    EXPECT_FALSE(tags[0]->Object()->IsActive());
    EXPECT_NEAR(tags[2]->Object()->LocalPosition().y, 0.85f, 1e-4f);

    // Just one yellow tag is left, so asking for two has to be reported. TakeErrors hands that
    // report to the test for comparison.
    PlayerPurse().SpendCurrency(kYellow, 2, kCheat);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"This should not happen "});
}

TEST_F(Stacks, AStackerIsServedOnceAndGivesEverythingBackWhenRemoved) {
    const int before = TagsInPlay();
    Carry(kGrey, 3);
    auto* stacker = PlayerPurse().baseCurrencyStackerRef.As<BaseCurrencyStacker>();
    // Neither adding the stacker again nor a second level start may get it served twice; the next
    // tag would then be shown twice, and the pile would hold 5 instead of 4.
    Manager()->AddStacker(stacker);
    game->Get<LevelSignals>().LevelStart.Dispatch();
    Carry(kGrey, 1);
    EXPECT_EQ(PileOf(PlayerPurse())->GetAll().size(), 4u);
    EXPECT_EQ(TagsInPlay(), before + 4);

    Manager()->RemoveStacker(stacker);
    // The purse still takes the tag, but nobody shows it any more.
    Carry(kGrey, 1);
    EXPECT_TRUE(PileOf(PlayerPurse())->GetAll().empty());
    EXPECT_EQ(TagsInPlay(), before);
}

TEST_F(Stacks, PilesMatchTheirPursesAfterALevelChangeAndARestart) {
    const auto expectMatchingPiles = [this] {
        // One set for both piles, so a tag that is held by two piles, or twice by one, fails to
        // insert.
        std::set<const StackableCurrency*> seen;
        // Purses and piles are looked up at every call, because a level change or a restart can
        // put others in their place.
        for (const CurrencyVo* shown : {&PlayerPurse(), &PurseOf("Dispenser")}) {
            const PlayerCurrencyAligner* pile = PileOf(*shown);
            EXPECT_EQ(std::ssize(pile->GetAll()), shown->GetCurrency(kGrey) + shown->GetCurrency(kYellow));
            for (const StackableCurrency* tag : pile->GetAll()) {
                EXPECT_TRUE(seen.insert(tag).second);
                EXPECT_EQ(tag->Object()->Parent(), pile->Object());
            }
        }
    };
    Carry(kGrey, 140);
    PurseOf("Dispenser").AddCurrency(kYellow, 700, kCheat);
    SwitchToLevel(1);
    expectMatchingPiles();

    Carry(kYellow, 3);
    QuitAndBoot();
    EXPECT_GE(game->Carried(kYellow), 3);
    expectMatchingPiles();
}

TEST_F(Stacks, APaymentFliesIntoTheShownPadAndVanishesEvenWhilePaused) {
    SetLevel("Tent1", 1);
    Carry(kGrey, 2);
    const int before = TagsInPlay();
    const SceneObject* slot = game->Building("Tent1")->gameObjectRef->Find("Level1/Pad/Unlocked/Slot");

    CurrencyExt::VisualTransaction(PlayerPurse(), PurseOf("Tent1"), kGrey, 1, kCheat);
    // The tag belongs to the slot as soon as it sets out, before any frame has run.
    EXPECT_EQ(slot->ChildCount(), 1);
    game->Run(0.3f);
    EXPECT_GT(slot->LocalScale().x, 1);
    // It has left the player's pile and must not stay on the pad, so the level holds one tag
    // fewer.
    EXPECT_EQ(TagsInPlay(), before - 1);

    CurrencyExt::VisualTransaction(PlayerPurse(), PurseOf("Tent1"), kGrey, 1, kCheat);
    // At scale 0 no scaled time passes during the Run, yet the tag must not be left hanging. The
    // plain AddCurrency that follows may not leave a tag behind either, so the count is down by
    // two.
    Time::SetScale(0);
    game->Run(0.3f);
    PurseOf("Tent1").AddCurrency(kGrey, 1, kCheat);
    EXPECT_EQ(TagsInPlay(), before - 2);
}

TEST_F(Stacks, TheStorageColumnGrowsAsTagsArrive) {
    const int before = TagsInPlay();
    auto* box = PurseOf("StorageBox").baseCurrencyStackerRef.As<StorageBoxCurrencyStacker>();
    PurseOf("StorageBox").AddCurrency(kGrey, 40, farAway, kCheat);
    game->Run(0.2f);
    // A single mesh stands for the whole store and is stretched by 1 for each tag, while the tags
    // that flew in go back to the pool.
    EXPECT_EQ(box->visual->LocalScale(), Vec3(1, 40, 1));
    EXPECT_NEAR(box->GetNextCurrencySource(kGrey)->LocalPosition().y, 1.94f, 1e-4f);
    EXPECT_EQ(TagsInPlay(), before);
}

TEST_F(Stacks, ADroppedTagCanBeTakenOnceItHasLandedAndKeepsNoMagnet) {
    auto& signals = game->Get<GameplaySignals>();
    const auto drop = [&] {
        signals.SpawnDeadUnitCurrency.Dispatch({.spawnPoint = {50, 3, 50}, .poolKey = PoolKey::DogTag});
        return Manager()->GroundedCurrencies().back().Get();
    };
    // Set before the drop, as a tag dropped while the magnet runs gets a collider ten times as
    // large each way: 22.5 instead of 2.25.
    MagnetReward::isRewarding = true;
    const StackableCurrency* tag = drop();
    EXPECT_EQ(tag->boxCollider->Size(), Vec3(22.5f, 8, 22.5f));
    // Near the top of its arc, at 5.1 after starting from 3, the tag cannot be taken, because its
    // collider is off until it lies on the ground.
    game->Run(0.8f);
    EXPECT_NEAR(tag->Object()->Position().y, 5.1f, 0.01f);
    EXPECT_FALSE(tag->boxCollider->IsEnabled());
    game->Run(0.9f);
    EXPECT_NEAR(tag->Object()->Position().y, 0.1f, 1e-3f);
    EXPECT_GT(tag->Object()->Up().y, 0.99f);
    EXPECT_TRUE(tag->boxCollider->IsEnabled());

    signals.ClearAllGroundedTags.Dispatch();
    // The same tag has to come out of the pool again to show that it has lost the large collider.
    // Each other tag that is handed out instead is cleared before the next try.
    MagnetReward::isRewarding = false;
    while (drop() != tag) signals.ClearAllGroundedTags.Dispatch();
    EXPECT_EQ(tag->boxCollider->Size(), Vec3(2.25f, 0.8f, 2.25f));
}

TEST_F(Stacks, ARendererPileGrowsSmoothlyAndKeepsNoTags) {
    const int before = TagsInPlay();
    auto* pile = RendererPile<PlayerCurrencyStacker_2>();
    purse->AddCurrency(kGrey, 7, farAway, kCheat);
    EXPECT_EQ(TagsInPlay(), before + 7);
    // Once the seven have arrived, the grey mesh shows them by its `collected` value and the tags
    // are free again.
    game->Run(0.7f);
    EXPECT_EQ(TagsInPlay(), before);
    EXPECT_EQ(pile->currencyGrey->material.collected, 7);
    EXPECT_FALSE(pile->currencyYellow->IsEnabled());
    // There is no yellow to show, but its mesh already sits on top of the grey: 7 tags at 0.1
    // each.
    EXPECT_NEAR(pile->currencyYellow->Object()->LocalPosition().y, 0.7f, 1e-4f);
}

TEST_F(Stacks, AFoldingPileWaitsForTheLastTagAndPulsesWhileFull) {
    purse->hasCapacity = true;
    purse->totalCapacity = 3;
    auto* pile = RendererPile<PlayerCurrencyStacker_3>(R"(, "baseCurrencyAligner": ".")");
    for (int i = 0; i < 3; ++i) {
        purse->AddCurrency(kGrey, 1, farAway, kCheat);
        game->Run(0.2f);
    }
    // Real tags are still lying there 0.2 s after the last one was added; they fold into the mesh
    // within the next 0.2 s. Each new tag puts that off, or the first would have been folded by
    // now.
    EXPECT_EQ(pile->baseCurrencyAligner->GetAll().size(), 3u);
    EXPECT_EQ(pile->currencyGrey->material.collected, 0);

    game->Run(0.2f);
    EXPECT_TRUE(pile->baseCurrencyAligner->GetAll().empty());
    EXPECT_EQ(pile->currencyGrey->material.collected, 3);
    // Three of three is full, so the yellow mesh glows although it holds nothing; spending one tag
    // must end that.
    EXPECT_GT(pile->currencyYellow->material.emission.r, 0);

    purse->SpendCurrency(kGrey, 1, kCheat);
    game->Run(0.2f);
    EXPECT_EQ(pile->currencyYellow->material.emission, kBlack);
}

TEST_F(Stacks, APadWithASlotForEachTypeSwellsTheOneThatIsPaid) {
    const Data pad = Data::Parse(R"({
        "components": {"UpgradeSlotStacker": {}, "UpgradeSlotAlignerMultiple": {"currencyRoot": [
            {"currencyType": "DOG_TAG_GREY", "root": "Grey"}, {"currencyType": "DOG_TAG_YELLOW", "root": "Yellow"}]}},
        "children": {"Grey": {}, "Yellow": {"scale": 2}}})",
                                 "pad");
    SceneObject* object = Templates::Build("Pad", pad)->Instantiate(Manager()->Object());
    auto* stacker = object->Require<BaseCurrencyStacker>();
    stacker->BindCurrencyVo(purse);
    Manager()->AddStacker(stacker);
    const int before = TagsInPlay();

    purse->AddCurrency(kYellow, 1, farAway, kCheat);
    EXPECT_EQ(object->Find("Yellow")->ChildCount(), 1);
    game->Run(0.3f);
    // The slot's own scale is 2, so swelling starts from there and not from 1. Grey was not paid
    // and keeps its scale.
    EXPECT_GT(object->Find("Yellow")->LocalScale().x, 2);
    EXPECT_EQ(object->Find("Grey")->LocalScale(), kOne);
    EXPECT_EQ(TagsInPlay(), before);
}

TEST_F(Stacks, AWatchedTagThatIsSwitchedOffGoesBackToThePoolOnce) {
    const int before = TagsInPlay();
    game->Get<GameplaySignals>().SpawnUnitCurrency.Dispatch({farAway.position, kNoRotation, PoolKey::DogTag, kGrey});
    StackableCurrency* tag = Manager()->GroundedCurrencies().back();
    // Ties the manager to this tag's signal by hand, so that switching the tag off calls
    // OnCurrencyDisabled. The tag has to leave the grounded list as well as the level.
    tag->Disabled.Add(Manager(), &CurrencyVisualManagerView::OnCurrencyDisabled);
    tag->Object()->SetActive(false);
    EXPECT_EQ(TagsInPlay(), before);
    EXPECT_TRUE(Manager()->GroundedCurrencies().empty());
}

}  // namespace
}  // namespace fb
