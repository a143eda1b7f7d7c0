#include "app/content_files.h"
#include "engine/ui/art/font.h"
#include "engine/ui/art/text_layout.h"
#include "tools/playtest/content/lookup.h"
#include "tools/playtest/content/rules.h"

namespace fb::content {
namespace {

void EverySoundHasAClip(Findings& findings) {
    const auto& sounds = LoadConfig<CD_SoundList>()->sounds;
    for (const EnumNames::Member& member : NamesOf(SoundType{}).Members()) {
        const auto sound = static_cast<SoundType>(member.number);
        findings.Expect(sound == SoundType::NONE || (sounds.contains(sound) && sounds.at(sound)), CD_SoundList::kPath,
                        "{} has none", member.name);
    }
}

void EveryCharacterHasAGlyph(Findings& findings) {
    Font font;
    for (const std::string& path : Assets::List("")) {
        const std::string file = path + ".json";
        ForEachValue(Assets::Load(path), [&](const Data& value) {
            if (!value.IsText() || value.File() != file) return;
            for (const char32_t character : DecodeUtf8(value.AsText()))
                findings.Expect(character == '\n' || !font.GlyphFor(character).isMissing, path,
                                "U+{:04X} in {} has none", static_cast<uint32_t>(character), value.ToJson());
        });
    }
}

constexpr Rule kRules[] = {
    {"every sound has a clip", EverySoundHasAClip},
    {"every character of every text has a glyph", EveryCharacterHasAGlyph},
};

}  // namespace

std::span<const Rule> ArtRules() { return kRules; }

}  // namespace fb::content
