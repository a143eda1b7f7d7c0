/*
 * Builds the field the unit tests play on and stands in for the unit manager. PrepareField
 * registers the component types and adds a Ticker, which forwards the engine's callbacks to
 * everyStep and to the units listed in _units. PlaceUnit and Recycle both end in BringIntoPlay,
 * which gives a unit a fresh record and collects its shots. RunUntil then advances the game frame
 * by frame until a test sees what it waits for.
 */
#include "tests/game/entities/unit_test_field.h"

#include "app/component_types.h"
#include "engine/core/assets.h"
#include "engine/engine_types.h"
#include "engine/scene/templates.h"
#include "game/core/config/campaign_config.h"
#include "services/hooks/rewards.h"

namespace fb {

class UnitTestField::Ticker : public Component {
public:
    UnitTestField* field = nullptr;

private:
    void OnPhysicsStep() override {
        // Tests may leave everyStep empty, and calling an empty std::function throws.
        if (field->everyStep) field->everyStep();
    }
    void OnUpdate() override {
        for (BaseUnitMono* unit : field->_units) unit->UpdateTick();
    }
    void OnLateUpdate() override {
        for (BaseUnitMono* unit : field->_units) unit->LateUpdateTick();
    }
};

UnitTestField::UnitTestField() { PrepareField(); }

// The reward flags are static, so one left on would leak into the next test.
UnitTestField::~UnitTestField() { ResetRewards(); }

void UnitTestField::PrepareField() {
    World::Get().Types() = WithEngineTypes(GameComponentTypes());
    SceneObject::Create("Ticker")->Add<Ticker>()->field = this;
    RunSeconds(3);  // Every weapon counts as fired at time 0.
}

BaseUnitMono* UnitTestField::PlaceUnit(PoolKey key, Vec3 position, const RecordEdit& edit) {
    auto* unit = Templates::Load("Pooled/" + std::string(EnumName(key)))->Instantiate()->Require<BaseUnitMono>();
    // A unit is listed once, here; Recycle keeps the entry, so it is not ticked twice.
    _units.emplace_back(unit);
    BringIntoPlay(unit, key, position, edit);
    return unit;
}

void UnitTestField::Recycle(BaseUnitMono* unit, Vec3 position, const RecordEdit& edit) {
    unit->OnReturnFromPool();
    unit->Object()->SetActive(false);
    unit->Object()->SetActive(true);
    BringIntoPlay(unit, unit->GetUnitVo()->poolKey, position, edit);
}

void UnitTestField::BringIntoPlay(BaseUnitMono* unit, PoolKey key, Vec3 position, const RecordEdit& edit) {
    const auto& records = Assets::Shared<CD_EntityData>(CD_EntityData::kPath)->entityDataMap;
    const auto record = EntityVoExt::CloneNewInstance(std::dynamic_pointer_cast<UnitVo>(records.at(key)));
    record->cachedPosition = position;
    record->gameObjectRef = unit->Object();
    // The edit goes into a clone, which leaves the shared asset data alone, and comes before
    // SetVo, so that the unit is set up from the edited values.
    if (edit) edit(*record);

    unit->OnGetFromPool();
    unit->SetVo(record);
    unit->ApplyCachedTransformFromVo();
    unit->SpawnProjectile.Add(&owner, [this](const ProjectileSpawnArgsVo& shot) { shots.push_back(shot); });
    // Overwrites what an earlier life was allowed to do, so a recycled unit holds its fire until
    // SetOn is called again.
    if (auto* fighter = dynamic_cast<CombatUnit*>(unit)) fighter->aiFeatures.aiFlags = AIFlags::CAN_MOVE;
}

void UnitTestField::SetOn(CombatUnit* unit, BaseUnitMono* opponent) {
    unit->aiFeatures.aiFlags |= AIFlags::CAN_AIM | AIFlags::CAN_ATTACK | AIFlags::CAN_MOVE_FOR_COMBAT;
    unit->AllowAutonomousCombat(true);
    unit->AddUnitToVicinity(opponent);
}

CombatUnit* UnitTestField::PlaceDummy(Vec3 position, const RecordEdit& edit) {
    auto* dummy = Place<CombatUnit>(PoolKey::Solider_Rifle_E, position, [&](UnitVo& record) {
        record.canBeTargeted = true;
        if (edit) edit(record);
    });
    // Without this flag a unit passes for a bystander and is not chosen. It must follow Place,
    // which resets the flags.
    dummy->aiFeatures.aiFlags |= AIFlags::CAN_MOVE_FOR_COMBAT;
    return dummy;
}

// Returns 0 if the condition already holds. A timeout marks the test as failed but does not end
// it.
float UnitTestField::RunUntil(const std::function<bool()>& condition, float limit) {
    const float start = Time::Now();
    while (!condition() && Time::Now() - start < limit) RunFrames();
    EXPECT_TRUE(condition()) << "Still waiting after " << limit << " s";
    return Time::Now() - start;
}

float UnitTestField::RunUntilShot() {
    const size_t before = shots.size();
    return RunUntil([&] { return shots.size() > before; });
}

}  // namespace fb
