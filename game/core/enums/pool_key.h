#pragma once

#include <string>

#include "engine/core/enum_names.h"

// Saves hold these numbers: never change one.

namespace fb {

/// Names an entity's template record and its object pool, which goes by the member's name: see `PoolName`.
enum class PoolKey {
    None = 0,
    TestUnit = 1,
    Test_Building = 2,
    Solider_Rifle_F = 3,
    Solider_Rifle_E = 4,
    PlayerPrefab = 5,
    HQ_Tent_1 = 6,
    DogTag = 7,
    HQ_Dispanser_1 = 8,
    HQ_RankArea_1 = 9,
    HQ_TankHangar_1 = 10,
    HQ_ChargeArea_1 = 11,
    HQ_SoliderStack_1 = 12,
    Flag_Enemy_1 = 13,
    Tank_1_F = 14,
    Tank_1_E = 15,
    Bullet_Mauser = 16,
    HQ_AmmoProducer_1 = 17,
    HQ_Tank_Stack_1 = 18,
    Bullet_Tank = 19,
    HQ_Heal_Zone_1 = 20,
    Soldier_Big_F = 21,
    Soldier_Big_E = 22,
    HQ_NukeBuilding_1 = 23,
    HQ_MedicTent_1 = 24,
    Solider_LifeSaver_F = 25,
    HQ_StorageBox_1 = 26,
    Building_DropBox_1 = 27,
    HQ_Mortart_1 = 28,
    Bullet_Mortar = 29,
    Bullet_Flamethrower = 30,
    Mount_Horse_1 = 31,
    Mount_Jeep_1 = 32,
    Mount_Motorcycle_1 = 33,
    Mount_MotorcycleSingle_1 = 34,
    HQ_MountBuilding_1 = 35,
    Mount_Plane_1 = 36,
    HQ_Airport_1 = 37,
    Bullet_Bomb = 38,
    HQ_ExchangeBuilding_1 = 39,
    Unit_Static_Gate_1 = 40,
    Unit_Static_Tower_1 = 41,
    Unit_Static_Wall_1 = 42,
    Unit_Static_Mine = 43,
    HQ_Tent_2 = 44,
    HQ_Tent_3 = 45,
    HQ_Tent_4 = 46,
    Static_Barrier = 47,
    HQ_Statue_1 = 48,
    Helicopter_1_F = 49,
    Minigun_E = 50,
    Mount_Mech_1 = 51,
    Building_DropPod_1 = 52,
    Magnet = 53,
};
const EnumNames& NamesOf(PoolKey);

/// The text under which the object pool knows `key`.
std::string PoolName(PoolKey key);

}  // namespace fb
