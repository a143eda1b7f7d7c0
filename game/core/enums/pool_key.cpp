/*
 * Supplies the text for the `PoolKey` members and turns a key into the name of its object pool.
 * `NamesOf` owns the table, and `PoolName` fetches one text through `EnumName`. The strings here
 * are thus more than labels: the object pool is addressed by them.
 */
#include "game/core/enums/pool_key.h"

namespace fb {

// The argument only selects this overload, and its value is not looked at. The table is built
// during the first call; C++ guarantees that this happens once even if several threads arrive
// together.
const EnumNames& NamesOf(PoolKey) {
    using enum PoolKey;
    // Both halves of a row are spelt alike, including unusual spellings such as `HQ_Dispanser_1`
    // and `HQ_Mortart_1`. Changing a string changes the name under which the pool is sought, so
    // the pool's own name must change with it. The rows follow the numeric order of the
    // enumeration, from 0 to 53, which makes a missing one easy to spot. A new key needs its row
    // here as well as its number in the header.
    static const EnumNames names{{None, "None"},
                                 {TestUnit, "TestUnit"},
                                 {Test_Building, "Test_Building"},
                                 {Solider_Rifle_F, "Solider_Rifle_F"},
                                 {Solider_Rifle_E, "Solider_Rifle_E"},
                                 {PlayerPrefab, "PlayerPrefab"},
                                 {HQ_Tent_1, "HQ_Tent_1"},
                                 {DogTag, "DogTag"},
                                 {HQ_Dispanser_1, "HQ_Dispanser_1"},
                                 {HQ_RankArea_1, "HQ_RankArea_1"},
                                 {HQ_TankHangar_1, "HQ_TankHangar_1"},
                                 {HQ_ChargeArea_1, "HQ_ChargeArea_1"},
                                 {HQ_SoliderStack_1, "HQ_SoliderStack_1"},
                                 {Flag_Enemy_1, "Flag_Enemy_1"},
                                 {Tank_1_F, "Tank_1_F"},
                                 {Tank_1_E, "Tank_1_E"},
                                 {Bullet_Mauser, "Bullet_Mauser"},
                                 {HQ_AmmoProducer_1, "HQ_AmmoProducer_1"},
                                 {HQ_Tank_Stack_1, "HQ_Tank_Stack_1"},
                                 {Bullet_Tank, "Bullet_Tank"},
                                 {HQ_Heal_Zone_1, "HQ_Heal_Zone_1"},
                                 {Soldier_Big_F, "Soldier_Big_F"},
                                 {Soldier_Big_E, "Soldier_Big_E"},
                                 {HQ_NukeBuilding_1, "HQ_NukeBuilding_1"},
                                 {HQ_MedicTent_1, "HQ_MedicTent_1"},
                                 {Solider_LifeSaver_F, "Solider_LifeSaver_F"},
                                 {HQ_StorageBox_1, "HQ_StorageBox_1"},
                                 {Building_DropBox_1, "Building_DropBox_1"},
                                 {HQ_Mortart_1, "HQ_Mortart_1"},
                                 {Bullet_Mortar, "Bullet_Mortar"},
                                 {Bullet_Flamethrower, "Bullet_Flamethrower"},
                                 {Mount_Horse_1, "Mount_Horse_1"},
                                 {Mount_Jeep_1, "Mount_Jeep_1"},
                                 {Mount_Motorcycle_1, "Mount_Motorcycle_1"},
                                 {Mount_MotorcycleSingle_1, "Mount_MotorcycleSingle_1"},
                                 {HQ_MountBuilding_1, "HQ_MountBuilding_1"},
                                 {Mount_Plane_1, "Mount_Plane_1"},
                                 {HQ_Airport_1, "HQ_Airport_1"},
                                 {Bullet_Bomb, "Bullet_Bomb"},
                                 {HQ_ExchangeBuilding_1, "HQ_ExchangeBuilding_1"},
                                 {Unit_Static_Gate_1, "Unit_Static_Gate_1"},
                                 {Unit_Static_Tower_1, "Unit_Static_Tower_1"},
                                 {Unit_Static_Wall_1, "Unit_Static_Wall_1"},
                                 {Unit_Static_Mine, "Unit_Static_Mine"},
                                 {HQ_Tent_2, "HQ_Tent_2"},
                                 {HQ_Tent_3, "HQ_Tent_3"},
                                 {HQ_Tent_4, "HQ_Tent_4"},
                                 {Static_Barrier, "Static_Barrier"},
                                 {HQ_Statue_1, "HQ_Statue_1"},
                                 {Helicopter_1_F, "Helicopter_1_F"},
                                 {Minigun_E, "Minigun_E"},
                                 {Mount_Mech_1, "Mount_Mech_1"},
                                 {Building_DropPod_1, "Building_DropPod_1"},
                                 {Magnet, "Magnet"}};
    return names;
}

// Builds a new string for the caller, who owns it and may keep or alter it without touching the
// table. For example, `PoolKey::Bullet_Tank` gives "Bullet_Tank". As each call makes a string,
// code that runs often may prefer to keep the result.
std::string PoolName(PoolKey key) { return std::string(EnumName(key)); }

}  // namespace fb
