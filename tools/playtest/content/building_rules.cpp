/*
 * Checks the building templates the player uses in the base: their level roots, upgrade pads,
 * triggers and solid colliders, and the wiring of the crate, the pod and the nuke silo. Each rule
 * is a free function that fetches its own data through the lookup helpers and hands a condition,
 * an asset path and a message to Findings::Expect. The rules share no state and do not depend on
 * one another's order. RootsOf and PadOf give several of them the same idea of a level's root and
 * its pad.
 */
#include "app/content_files.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "game/entities/buildings/base_hq_building_mono.h"
#include "game/entities/buildings/hq_building_upgrade_holder.h"
#include "game/entities/buildings/nuke_hq_building_mono.h"
#include "game/entities/interaction/interactables.h"
#include "tools/playtest/content/lookup.h"
#include "tools/playtest/content/rules.h"

namespace fb::content {
namespace {

// Entry i is the root of building level i. The result refers to a field of the building's
// component, so callers keep the Template in a named local for as long as they use the list.
const std::vector<Handle<SceneObject>>& RootsOf(const Template& building) {
    return building.First<BaseHqBuildingMono>().levelVisualRoots;
}

/// The trigger on which a root's next level is paid, or null.
const Collider* PadOf(const SceneObject& root) {
    // Inactive objects are searched too, so a pad that is switched off in the template still
    // counts. The collider has to sit on the same object as the slot component.
    const auto* pad = root.GetInChildren<UpgradeSlotInteractable>(Inactive::Include);
    return pad ? pad->Object()->Get<Collider>() : nullptr;
}

// The match is exact, so a surplus root is reported as well as a missing one. A building with 3
// levels and 2 roots gives "it has 2 and needs 3".
void OneRootForEachLevel(Findings& findings) {
    for (const Building& building : Buildings()) {
        // Without levels there is nothing to pay for, and the roots may be of any number. This
        // comes before the statue's exception, so a statue without levels is skipped too.
        if (building.LevelCount() == 0) continue;
        const Template look = TemplateOf(building);
        const int wanted = building.type == BuildingType::STATUE_BUILDING ? 1 : building.LevelCount();
        findings.Expect(std::ssize(RootsOf(look)) == wanted, look.path, "it has {} and needs {}", RootsOf(look).size(),
                        wanted);
    }
}

// Nothing else enforces a lock.
void PadsLieUnderUnlocked(Findings& findings) {
    for (const Building& building : Buildings()) {
        const Template look = TemplateOf(building);
        for (const UpgradeSlotInteractable* pad : look.All<UpgradeSlotInteractable>()) {
            // Each pad is judged by the holder above it, so one building may have several holders.
            // A building without pads passes.
            const auto* holder = pad->Object()->GetInParent<HqBuildingUpgradeHolder>();
            const SceneObject* unlocked = holder ? holder->Object()->Find("Unlocked") : nullptr;
            // `unlocked` has to be tested first: it is null whenever `holder` is, and that keeps
            // the next operand from going through a null holder.
            findings.Expect(unlocked && holder->Object()->Find("Locked") && pad->Object()->IsSelfOrBelow(unlocked),
                            look.path, "{} does not", pad->Object()->Path());
        }
    }
}

// Entry i of the offer list is the campaign level from which the step from building level i to i +
// 1 is for sale. An entry at or past the number of campaign levels is out of reach, so that step
// needs no pad: with 6 levels, indices 0 to 5, a 6 exempts it.
void OfferedLevelsHaveAPad(Findings& findings) {
    const auto levelCount = std::ssize(Levels());
    for (const Building& building : Buildings()) {
        const Template look = TemplateOf(building);
        const std::vector<int>& offeredFrom = building.unlock.buildingLevelsEnabledLevel;
        // The top level has no next one, hence the - 1. Taking the smallest of the three keeps
        // both lists in range: 4 levels, 4 roots and 3 entries give 3, so levels 0 to 2 are
        // checked. With no levels the count is -1 and the loop does not run.
        const auto count =
            std::min<ptrdiff_t>({building.LevelCount() - 1, std::ssize(RootsOf(look)), std::ssize(offeredFrom)});
        for (int level = 0; level < count; ++level)
            findings.Expect(offeredFrom[level] >= levelCount || PadOf(*RootsOf(look)[level]), look.path, "{} has none",
                            RootsOf(look)[level]->Name());
    }
}

// So that paying stops at a level-up.
void SuccessivePadsLieApart(Findings& findings) {
    // Pads that do not touch can still both be touched by a player who stands between them, so his
    // width along x is added to one pad before the overlap test.
    const float playerWidth =
        TemplateOf(LoadConfig<CD_LevelConfigData>()->playerPoolKey).First<Collider>().WorldBounds().Size().x;
    for (const Building& building : Buildings()) {
        const Template look = TemplateOf(building);
        const auto& roots = RootsOf(look);
        // Only neighbours are compared, since a level-up goes from one root to the next. With one
        // root or none there is no pair.
        for (size_t level = 1; level < roots.size(); ++level) {
            const Collider* before = PadOf(*roots[level - 1]);
            const Collider* after = PadOf(*roots[level]);
            // A missing pad is no fault here, as the top level may have none.
            // OfferedLevelsHaveAPad reports those that are needed.
            if (!before || !after) continue;
            findings.Expect(!before->WorldBounds().Grown(playerWidth).Overlaps(after->WorldBounds()), look.path,
                            "the player can stand on those of levels {} and {} at once", level - 1, level);
        }
    }
}

// A level-up swaps the root, and a trigger that is switched off reports no exit. The mount building never shows.
void OtherTriggersStayOutsideTheRoots(Findings& findings) {
    for (const Building& building : Buildings()) {
        if (building.type == BuildingType::MOUNT_BUILDING) continue;
        const Template look = TemplateOf(building);
        // The pad is recognised by its address, as the one collider PadOf finds. A second pad's
        // trigger under the same root is therefore reported, and where PadOf gives null, so is
        // every trigger under that root. Inactive colliders count, because a later level-up may
        // switch them on.
        for (const SceneObject* root : RootsOf(look))
            for (const Collider* collider : root->GetAllInChildren<Collider>(Inactive::Include))
                findings.Expect(!collider->IsTrigger() || collider == PadOf(*root), look.path, "{} is inside one",
                                collider->Object()->Path());
    }
}

// It walks straight from the spawners to the ammo building and the stacks, and so do returning enemies.
void ArmyWalksThroughTheBase(Findings& findings) {
    for (const Building& building : Buildings()) {
        const Template look = TemplateOf(building);
        // Only the layers are compared, not where the collider lies, so a solid that is far from
        // the army's path is reported as well.
        for (const Collider* solid : look.Solids())
            for (const char* army : {"Friendly", "FriendlyTank", "Enemy"})
                findings.Expect(!Layers::Meet(solid->Object()->Layer(), army), look.path, "{} does",
                                solid->Object()->Path());
    }
}

// The tags must lie within one solid that stops the player. A ring of separate walls does not
// pass, since each solid is measured alone.
void CrateKeepsItsTagsUntilOpened(Findings& findings) {
    const Template crate = TemplateOf(PoolKey::Building_DropBox_1);
    const Collider* tags = crate.Area(InteractableType::DISPENSER);
    // Either missing area gives this one finding. Only the lack of the DISPENSER area ends the
    // rule, because its bounds are needed below.
    findings.Expect(crate.Area(InteractableType::DROP_BOX) && tags, crate.path, "an area is missing");
    if (!tags) return;

    // Height is left out of the comparison, and shared edges count as enclosed. Tags from x = -1
    // to 1 fit a solid from -1 to 1.5, but not one from -0.9 to 1.5.
    const auto encloses = [inner = tags->WorldBounds()](const Collider* solid) {
        const Bounds outer = solid->WorldBounds();
        return Layers::Meet(solid->Object()->Layer(), "Player") && outer.min.x <= inner.min.x &&
               outer.max.x >= inner.max.x && outer.min.z <= inner.min.z && outer.max.z >= inner.max.z;
    };
    findings.Expect(std::ranges::any_of(crate.Solids(), encloses), crate.path, "{} can be reached from outside",
                    tags->Object()->Name());
}

// Reads the raw asset data instead of components: every value that has the event's key is written
// out as JSON and searched for the method's name as text. Renaming a method or an event in the
// game means changing the strings here too.
void PodButtonIsWired(Findings& findings) {
    // The path is copied, because the Template it comes from is a temporary that is gone after
    // this line.
    const std::string path = TemplateOf(PoolKey::Building_DropPod_1).path;
    for (const auto& [event, method] :
         {std::pair("onPlayerEnter", "OnPlayerPressButton"), std::pair("onPlayerExit", "OnPlayerExitButton")}) {
        bool isWired = false;
        // The result is gathered with |= so that a later value with other calls does not undo an
        // earlier match. One match anywhere in the asset is enough.
        ForEachValue(Assets::Load(path), [&](const Data& value) {
            if (const Data* calls = value.Find(event)) isWired |= calls->ToJson().find(method) != std::string::npos;
        });
        findings.Expect(isWired, path, "no {} calls {}", event, method);
    }
}

// The lid closes when the player is 6 from the button, which is only noticed while he is inside the trigger.
void NukeButtonCanBeReached(Findings& findings) {
    constexpr float kLidDistance = 6;
    const Template silo = TemplateOf(BuildingOf(BuildingType::NUKE_BUILDING));
    const Vec3 top = silo.First<NukeHqBuildingMono>().BigRedButton()->Position();
    // The button's spot on the ground, from which the distances below are measured. Distance(top,
    // button) is thus just the button's height, above or below y = 0.
    const Vec3 button = WithY(top, 0);
    findings.Expect(Distance(top, button) < 1, silo.path, "the button is at y = {}", top.y);
    const Collider* area = silo.Area(InteractableType::NUKE_TRIGGER_AREA);
    // A sphere of radius 0 is a point, so this asks whether the trigger's real shape, not its
    // bounding box, covers the four points 6 away. For a button at x = 2, z = 3 these lie at x =
    // -4 and 8 and at z = -3 and 9. Without an area all four fail.
    for (const Vec3 direction : {kForward, -kForward, kRight, -kRight})
        findings.Expect(area && area->WorldShape().Overlaps(Shape::Sphere(button + direction * kLidDistance, 0)),
                        silo.path, "the trigger ends sooner");
    // A solid over this single spot would keep the player from coming close enough to press.
    for (const Collider* solid : silo.Solids())
        findings.Expect(!solid->WorldBounds().Overlaps(Ground(button, button)), silo.path, "{} covers the button",
                        solid->Object()->Path());
}

// Titles say what must hold, and the messages above continue them, as in "it has 2 and needs 3".
// When a title is reworded, its function's messages have to be read again. A function that is not
// listed here is not run.
constexpr Rule kRules[] = {
    {"a paid building has one root for each level, and the statue one in all", OneRootForEachLevel},
    {"an upgrade trigger lies under \"Unlocked\", beside \"Locked\" in a holder", PadsLieUnderUnlocked},
    {"a level that offers the next has a pad", OfferedLevelsHaveAPad},
    {"the pads of successive levels lie apart", SuccessivePadsLieApart},
    {"other triggers stay outside the level roots", OtherTriggersStayOutsideTheRoots},
    {"no building of the base blocks an army", ArmyWalksThroughTheBase},
    {"a crate has a DROP_BOX area, and a DISPENSER area inside its solid collider", CrateKeepsItsTagsUntilOpened},
    {"the pod's button is wired to the pod", PodButtonIsWired},
    {"the nuke's trigger reaches beyond 6 from its button, and the player can get within 1", NukeButtonCanBeReached},
};

}  // namespace

// The span points at an array with static storage, so it stays valid for the whole run.
std::span<const Rule> BuildingRules() { return kRules; }

}  // namespace fb::content
