/*
 * Checks the sounds, texts and buttons of the content for gaps that a player would notice. Each
 * rule is a function that walks loaded configs or assets and tells the Findings what it expects,
 * with the path to blame. The table at the end pairs the rules with their descriptions, and
 * ArtRules hands it out.
 */
#include "app/content_files.h"
#include "engine/ui/art/font.h"
#include "engine/ui/art/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tools/playtest/content/lookup.h"
#include "tools/playtest/content/rules.h"

namespace fb::content {
namespace {

void EverySoundHasAClip(Findings& findings) {
    const auto& sounds = LoadConfig<CD_SoundList>()->sounds;
    for (const EnumNames::Member& member : NamesOf(SoundType{}).Members()) {
        const auto sound = static_cast<SoundType>(member.number);
        // `contains` comes before `at`, which throws for an unknown key. An entry whose clip is
        // unset fails as well as a missing one.
        findings.Expect(sound == SoundType::NONE || (sounds.contains(sound) && sounds.at(sound)), CD_SoundList::kPath,
                        "{} has none", member.name);
    }
}

void EveryCharacterHasAGlyph(Findings& findings) {
    Font font;
    for (const std::string& path : Assets::List("")) {
        const std::string file = path + ".json";
        ForEachValue(Assets::Load(path), [&](const Data& value) {
            // Loading can bring in values from other files. Those are passed over here, so a bad
            // text is reported under its own path alone.
            if (!value.IsText() || value.File() != file) return;
            for (const char32_t character : DecodeUtf8(value.AsText()))
                findings.Expect(character == '\n' || !font.GlyphFor(character).isMissing, path,
                                "U+{:04X} in {} has none", static_cast<uint32_t>(character), value.ToJson());
        });
    }
}

// Climbs to the root, so anything at whatever depth below an object named "Debug" counts. The null
// parent of a root ends it with false.
bool IsForDebugging(const SceneObject* object) {
    return object && (object->Name() == "Debug" || IsForDebugging(object->Parent()));
}

// So that the game can be played without reading. A button that shows no text is a picture, or a backdrop.
void LabelledButtonsHaveAnIcon(Findings& findings) {
    for (const char* folder : {"Edition", "Screens", "Ui"}) {
        for (const std::string& path : Assets::List(folder)) {
            if (path.starts_with("Edition/Debug/")) continue;
            const Template screen(path);
            for (const Button* button : screen.All<Button>()) {
                const SceneObject* object = button->Object();
                if (IsForDebugging(object)) continue;
                // Hidden children count, for the picture here and for the text below, as a screen
                // may show them later.
                const auto images = object->GetAllInChildren<Image>(Inactive::Include);
                const bool hasIcon =
                    std::ranges::any_of(images, [](const Image* image) { return bool(image->sprite); });
                findings.Expect(hasIcon || !object->GetInChildren<Text>(Inactive::Include), path, "{} has none",
                                object->Path());
            }
        }
    }
}

// A new rule has to be listed here, or ArtRules does not hand it out.
constexpr Rule kRules[] = {
    {"every sound has a clip", EverySoundHasAClip},
    {"every character of every text has a glyph", EveryCharacterHasAGlyph},
    {"every button with a label has an icon", LabelledButtonsHaveAnIcon},
};

}  // namespace

std::span<const Rule> ArtRules() { return kRules; }

}  // namespace fb::content
