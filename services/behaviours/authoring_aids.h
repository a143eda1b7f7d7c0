#pragma once

#include <string>

#include "engine/core/assets.h"
#include "engine/scene/component.h"
#include "game/core/config/campaign_config.h"
#include "game/core/config/foot_soldier_mesh_map.h"
#include "game/core/config/resource_config.h"

// Components that only hold what an author has noted in a scene. None of them changes the running game.

namespace fb {

/// A field that names a configuration asset by its path. It is loaded when first needed.
template <class Asset>
struct ConfigRef {
    std::string path;

    /// Null without a path.
    std::shared_ptr<Asset> Get() const { return path.empty() ? nullptr : Assets::Shared<Asset>(path); }
};

template <class Asset>
struct FieldCodec<ConfigRef<Asset>> {
    static void Read(const DataCursor& at, ConfigRef<Asset>& reference) {
        if (!Assets::Exists(at.Text())) at.Fail("there is no such asset");
        reference.path = at.Text();
    }
};

/// A sound list in its newer edition, which has the same form.
struct CD_SoundList_new : CD_SoundList {};

/// Holds each configuration asset beside its newer edition.
class NewConfigInit : public Component {
public:
    template <class Older, class Newer = Older>
    struct Editions {
        void ListFields(Fields& fields) { fields("older", older)("newer", newer); }

        ConfigRef<Older> older;
        ConfigRef<Newer> newer;
    };

    void ListFields(Fields& fields) override;

    Editions<CD_SoundList, CD_SoundList_new> soundList;
    Editions<CD_EntityData> entityData;
    Editions<CD_SceneContextMap> sceneContextMap;
    Editions<CD_LevelConfigData> levelConfig;
    Editions<CD_UpgradeConfig> upgradeConfig;
    Editions<CD_PlayerHqConfig> playerHqConfig;
    Editions<CD_HqBuildingPrices> buildingPrices;
    Editions<CD_Ranks> ranks;
    Editions<CD_HqUnlockConfig> unlockConfig;
    Editions<CD_Prefabs> prefabs;
    Editions<FootSoldierMeshMap> footSoldierMeshMap;
};

/// Reads an entity data asset when it starts, so that whatever is wrong with it shows in the log.
class TestConfig : public Component {
public:
    void ListFields(Fields& fields) override;

    ConfigRef<CD_EntityData> cd_EntityData_new;

private:
    void OnStart() override { cd_EntityData_new.Get(); }
};

/// Marks the object that holds a section's layout.
class SectionHolder : public Component {
public:
    void ListFields(Fields& fields) override;

    int sectionId = 0;
};

/// Marks where a section begins.
class SectionStart : public Component {
public:
    void ListFields(Fields& fields) override;

    int sectionIndex = 0;
};

/// Marks where tags lie about.
class DropPoint : public Component {
public:
    void ListFields(Fields& fields) override;

    float radius = 5;
    int greyTagCount = 0;
    bool showGizmo = true;
};

}  // namespace fb
