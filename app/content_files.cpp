/*
 * Pairs the path of each asset with a function that reads it, so that a caller can run the reads
 * and have bad data surface as an exception. Making the list of templates already loads a lot:
 * every file in the content folders, and the tables that name scenes, screens and prefabs. Level
 * scenes are built and dropped, while other templates go through Templates::Load. Both ways end in
 * the same check of physics layers.
 */
#include "app/content_files.h"

#include <set>

#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/physics/layers.h"
#include "engine/render/models.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/ui/sprite.h"
#include "game/core/config/campaign_config.h"
#include "game/core/config/game_status_data.h"
#include "game/core/config/load_config.h"
#include "game/core/config/resource_config.h"
#include "game/core/signals/screen_keys.h"

namespace fb {
namespace {

constexpr const char* kLayersPath = "Data/PhysicsLayers";

template <class Config>
ContentFile ConfigFile() {
    return {std::string(Config::kPath), [] { LoadConfig<Config>(); }};
}

// The engine would do without the file; the game cannot.
void ReadLayers() {
    Assets::Load(kLayersPath);
    Layers::IndexOf("Default");
}

// After the typed load, the raw table is walked again and every list in it is parsed as sprites.
// The results are dropped, since only the errors matter. A list of anything else added to this
// table would be parsed as sprites too.
void ReadBadges() {
    LoadConfig<CD_Ranks>();
    for (const auto& [field, badges] : Assets::Load(CD_Ranks::kPath).Entries())
        if (badges.IsList()) FromData<std::vector<Sprite>>(badges, field);
}

// Relies on Fail throwing, as nothing is returned after it. The reference is to a value of the
// record, so the record must outlive it.
const Data& Required(const Data& record, std::string_view field) {
    if (const Data* value = record.Find(field)) return *value;
    DataCursor(record, field).Fail("the field is missing");
}

/// Fails where a table names a scene that has no file.
std::string ScenePath(const Data& name, std::string_view field) {
    const DataCursor at(name, field);
    const std::string path = "Scenes/" + at.Text();
    if (!Assets::Exists(path)) at.Fail(fmt::format("there is no scene \"{}\"", at.Text()));
    return path;
}

// A set, so a scene that several levels share is listed once.
std::set<std::string> LevelScenes() {
    std::set<std::string> paths;
    for (const Data& level : Required(Assets::Load(CD_LevelConfigData::kPath), "levels").Items())
        paths.insert(ScenePath(Required(level, "sceneName"), "sceneName"));
    return paths;
}

/// What else the game loads by name.
std::set<std::string> NamedTemplates() {
    std::set<std::string> paths{"Scenes/Boot", "Scenes/MainScene"};
    for (const auto& [context, scene] : Required(Assets::Load(CD_SceneContextMap::kPath), "sceneContextMap").Entries())
        paths.insert(ScenePath(scene, "sceneContextMap." + context));
    for (const ScreenLayers::Entry& screen : ScreenLayers::All()) paths.insert(fmt::format("Screens/{}", screen.key));
    for (const PoolHelperVo& pool : LoadConfig<RD_PoolHelper>()->List) paths.insert(pool.Prefab.path);
    for (const std::string& path : LoadConfig<CD_Prefabs>()->prefabList) paths.insert(path);
    return paths;
}

/// A collider would notice an unknown layer only once it is enabled.
void RequireKnownLayers(const std::string& path, const SceneObject& object) {
    if (!Layers::IsKnown(object.Layer()))
        throw DataError(
            fmt::format("{}.json: {}.layer: unknown physics layer \"{}\"", path, object.Path(), object.Layer()));
    for (const SceneObject* child : object.Children()) RequireKnownLayers(path, *child);
}

// Checks the root first and then its children, so the error names a parent before anything below
// it.
void ReadTemplate(const std::string& path) { RequireKnownLayers(path, *Templates::Load(path)); }

/// Baking every landscape would double the time of the launch, and its memory.
void ProofreadScene(const std::string& path) {
    // Declared before the build and alive until the function returns, so the whole build runs
    // under it.
    const Models::Proofreading proofreading;
    // The name is what follows the last slash: "Scenes/Boot" gives "Boot". Without a slash, npos +
    // 1 wraps to 0 and the whole path is the name.
    SceneObject* scene = Templates::Build(path.substr(path.rfind('/') + 1), Assets::Load(path));
    // Asked for before the check, which may throw, so that a scene with a bad layer is dropped as
    // well. The object is still read on the next line, so this order depends on Destroy not
    // freeing it at once.
    scene->Destroy();
    RequireKnownLayers(path, *scene);
}

}  // namespace

std::vector<ContentFile> ConfigFiles() {
    return {
        {kLayersPath, ReadLayers},        {std::string(CD_Ranks::kPath), ReadBadges},
        ConfigFile<CD_LevelConfigData>(), ConfigFile<CD_PlayerHqConfig>(),
        ConfigFile<CD_EntityData>(),      ConfigFile<CD_HqBuildingPrices>(),
        ConfigFile<CD_HqUnlockConfig>(),  ConfigFile<CD_SceneContextMap>(),
        ConfigFile<CD_SoundList>(),       ConfigFile<CD_UpgradeConfig>(),
        ConfigFile<CD_Prefabs>(),         ConfigFile<RD_PoolHelper>(),
        ConfigFile<RD_GameStatus>(),
    };
}

// A value that came from another file reports that file in File(), which marks it as a piece of
// the one being read. If a screen extends "Ui/Button", then "Ui/Button.json" lands in
// `extendedFiles` and is read only through that screen. Paths that code or tables name go into
// `paths` regardless, so they are read on their own even when something extends them.
std::vector<ContentFile> TemplateFiles() {
    std::vector<std::string> others;
    std::set<std::string, std::less<>> extendedFiles;
    for (const char* folder : {"Edition", "Managers", "Pooled", "Scenes", "Screens", "Templates", "Ui"}) {
        for (const std::string& path : Assets::List(folder)) {
            others.push_back(path);
            const std::string ownFile = path + ".json";
            ForEachValue(Assets::Load(path), [&](const Data& value) {
                if (value.File() != ownFile && !extendedFiles.contains(value.File()))
                    extendedFiles.emplace(value.File());
            });
        }
    }

    const std::set<std::string> levelScenes = LevelScenes();
    std::set<std::string> paths = NamedTemplates();
    paths.insert(levelScenes.begin(), levelScenes.end());
    for (const std::string& path : others)
        if (!extendedFiles.contains(path + ".json")) paths.insert(path);

    std::vector<ContentFile> files;
    // std::bind copies the path, so the function stays valid after `paths` is gone.
    for (const std::string& path : paths)
        files.push_back({path, std::bind(levelScenes.contains(path) ? ProofreadScene : ReadTemplate, path)});
    return files;
}

// Goes depth first, a value before what it holds. The keys of a map are not passed to `visit`.
void ForEachValue(const Data& data, const std::function<void(const Data&)>& visit) {
    visit(data);
    if (data.IsList())
        for (const Data& item : data.Items()) ForEachValue(item, visit);
    if (data.IsMap())
        for (const Data::Entry& entry : data.Entries()) ForEachValue(entry.value, visit);
}

}  // namespace fb
