/*
 * Turns asset names given to a verb into PNG files. Run gathers the arguments into a Staging,
 * starts an offscreen engine and passes each name to a Viewer, which resolves it to single assets
 * or to a folder. OnStage builds a ViewStage for one asset, has it shot and tears it down before
 * the next, since all stages share one engine. Shots are saved alone or pasted into contact
 * sheets. Bad assets add to a failure count, which decides what Run returns.
 */
#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "tools/playtest/verb.h"
#include "tools/playtest/view_stage.h"

namespace fb {
namespace {

constexpr std::array kViewableFolders{"Models", "Templates", "Screens", "Scenes", "Ui"};
constexpr glm::ivec2 kPhone{540, 960};
constexpr std::uint8_t kSheetGrey = 40;

/// Units face away from the play camera and buildings face it, so objects are shown from more than one side.
Screenshot ShootTurns(ViewStage& stage, glm::ivec2 size, std::initializer_list<float> turns, const std::string& label) {
    // 1500 pixels and three turns give views 500 wide; a width that doesn't divide evenly leaves
    // columns at the right that no view covers.
    const int width = size.x / static_cast<int>(turns.size());
    Screenshot strip(size);
    int left = 0;
    for (const float turn : turns) {
        strip.Paste(stage.Shoot({width, size.y}, turn, left == 0 ? label : ""), {left, 0});
        left += width;
    }
    return strip;
}

/// Finds assets by name and writes their pictures.
class Viewer {
public:
    Viewer(Engine& engine, const Staging& staging, std::filesystem::path outFolder)
        : _engine(engine), _staging(staging), _outFolder(std::move(outFolder)) {}

    /// `name` is an asset's path, the end of one, or a folder, which gives contact sheets.
    void Draw(std::string name) {
        while (name.ends_with('/')) name.pop_back();
        // An exact path wins over a folder, and a folder over the search by ending below.
        if (Assets::Exists(name)) return DrawAlone(name);
        if (const auto inside = Assets::List(name); !inside.empty()) return DrawSheets(name, inside);

        // Failures count too, so a match that was found but could not be drawn isn't also reported
        // as missing.
        const std::size_t before = pictures.size() + failures;
        // Every match is drawn: "Soldier" gives both Models/Soldier and Templates/Soldier. The
        // slash put before the name keeps it from matching Models/OldSoldier.
        for (const char* folder : kViewableFolders) {
            for (const std::string& asset : Assets::List(folder)) {
                if (asset.ends_with('/' + name)) DrawAlone(asset);
            }
        }
        if (pictures.size() + failures > before) return;
        Log::Error("There is no model, template, screen or scene \"{}\"", name);
        ++failures;
    }

    void DrawEverything() {
        for (const char* folder : kViewableFolders) DrawSheets(folder, Assets::List(folder));
    }

    // Paths in the order of saving. Draw also reads the size to learn whether a search found
    // something.
    std::vector<std::string> pictures;
    /// How many names or assets could not be drawn. Each was logged.
    int failures = 0;

private:
    /// A bad asset is reported, and the others are still drawn.
    void OnStage(const std::string& asset, const std::function<void(ViewStage&)>& shoot) {
        // The stage lives inside the try block, so its subject is gone before the next asset is
        // loaded. Exceptions other than DataError pass through and end the run.
        try {
            ViewStage stage(_engine, asset, _staging);
            shoot(stage);
            if (!stage.IsOnCanvas()) fmt::print("{}: {} triangles\n", asset, stage.TriangleCount());
        } catch (const DataError& error) {
            Log::Error("{}", error.what());
            ++failures;
        }
    }

    void DrawAlone(const std::string& asset) {
        OnStage(asset, [&](ViewStage& stage) {
            if (stage.IsObject()) return Save(ShootTurns(stage, {1500, 560}, {0, 150, 240}, ""), asset);
            const bool isAsPlayed = stage.IsOnCanvas() || _staging.focus;
            Save(stage.Shoot(isAsPlayed ? kPhone : glm::ivec2(1000, 1500), 0, ""), asset);
        });
    }

    // Objects and the rest are kept apart because the cells of a sheet must share one size:
    // 400x230 for objects, 324x576 for the others. An asset that fails simply has no cell.
    void DrawSheets(const std::string& folder, const std::vector<std::string>& assets) {
        std::vector<Screenshot> objects, screens;
        for (const std::string& asset : assets) {
            OnStage(asset, [&](ViewStage& stage) {
                // Without a slash, rfind gives npos, which wraps to 0 when 1 is added, so the
                // whole name is the label.
                const std::string label = asset.substr(asset.rfind('/') + 1);
                if (stage.IsObject()) return objects.push_back(ShootTurns(stage, {400, 230}, {0, 150}, label));
                screens.push_back(stage.Shoot(kPhone * 3 / 5, 0, label));
            });
        }
        // Shared by both calls, so that screens don't overwrite the sheets of objects: after 23
        // objects on sheets 1 and 2, the screens start at 3.
        int sheetNumber = 0;
        SaveSheets(objects, {4, 5}, folder, sheetNumber);
        SaveSheets(screens, {5, 2}, folder, sheetNumber);
    }

    void SaveSheets(std::span<const Screenshot> cells, glm::ivec2 grid, const std::string& folder, int& sheetNumber) {
        constexpr int kGap = 3;
        while (!cells.empty()) {
            const int count = std::min<int>(cells.size(), grid.x * grid.y);
            // The gap is part of the pitch, so cells of 400x230 stand 403x233 apart and the
            // sheet's grey shows between them.
            const glm::ivec2 pitch = cells.front().size + kGap;
            // The last sheet shrinks to what it holds: 7 cells in 4 columns need (7 + 3) / 4 = 2
            // rows.
            Screenshot sheet(pitch * glm::ivec2(std::min(count, grid.x), (count + grid.x - 1) / grid.x), kSheetGrey);
            for (int i = 0; i < count; ++i) sheet.Paste(cells[i], pitch * glm::ivec2(i % grid.x, i / grid.x));
            Save(sheet, fmt::format("{}-{}", folder, ++sheetNumber));
            cells = cells.subspan(count);
        }
    }

    // Slashes become underscores, so that all pictures lie directly in the output folder:
    // Models/Soldier is saved as Models_Soldier.png.
    void Save(const Screenshot& picture, std::string name) {
        std::ranges::replace(name, '/', '_');
        picture.SavePng(pictures.emplace_back(_outFolder / (name + ".png")));
    }

    Engine& _engine;
    Staging _staging;
    std::filesystem::path _outFolder;
};

class ViewVerb : public Verb {
public:
    // The arguments point at the fields of this verb, which must therefore stay alive until they
    // have been filled.
    std::vector<VerbArgument> Arguments() override {
        return {
            {"NAME", &_names, "Models, templates, screens or scenes; a folder gives contact sheets (default: all)"},
            {"--out", &_outFolder, "The folder for the pictures", true},
            {"--time", &_seconds, "How long clips and effects have run, in seconds"},
            {"--clip", &_staging.clip, "A clip to play, such as Soldier/Move"},
            {"--at", &_focus, "X,Z: shows this place on the ground as the play camera would"},
            {"--zoom", &_zoom, "With --at: half the height of the view"},
        };
    }

    bool Run(const PlaytestOptions& options, Data& report) override {
        // Time and zoom are parsed as doubles and reach the float fields of the staging here; the
        // clip is written there directly.
        _staging.seconds = _seconds;
        _staging.orthographicSize = _zoom;
        // The brackets turn "3,4" into the list [3,4], which reads as a Vec2 whose y is the Z on
        // the ground. Without --at the focus stays empty and the zoom has no effect.
        if (!_focus.empty()) _staging.focus = FromData<Vec2>(Data::Parse('[' + _focus + ']', "--at"));

        EngineOptions offscreen = options.ForEngine();
        offscreen.window = {.mode = WindowMode::Offscreen, .size = kPhone};
        Engine engine(std::move(offscreen));
        RenderSystem::Get().drawsEveryFrame = false;

        Viewer viewer(engine, _staging, _outFolder);
        if (_names.empty()) viewer.DrawEverything();
        for (const std::string& name : _names) viewer.Draw(name);
        report["pictures"] = ToData(viewer.pictures);
        return viewer.failures == 0;
    }

private:
    std::vector<std::string> _names;
    std::string _outFolder;
    std::string _focus;
    // Must stay above the two fields below, whose defaults are read from it.
    Staging _staging;
    double _seconds = _staging.seconds;
    double _zoom = _staging.orthographicSize;
};

}  // namespace

std::shared_ptr<Verb> MakeViewVerb() { return std::make_shared<ViewVerb>(); }

}  // namespace fb
