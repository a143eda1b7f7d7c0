#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/kernel/injection.h"
#include "game/core/config/resource_config.h"

// The read-only models of sounds, templates, scenes and rank badges.

namespace fb {

/// The clip of each sound.
class ISoundModel {
public:
    virtual ~ISoundModel() = default;

    virtual const std::map<SoundType, AudioClipRef>& GetSoundList() const = 0;
};

/// Finds templates by a component on their root.
class IPrefabModel {
public:
    virtual ~IPrefabModel() = default;

    /// The component on the first template that has one, or null.
    template <class T>
    T* FindPrefabOfType() const {
        for (const std::string& path : PrefabPaths())
            if (T* component = Templates::Load(path)->Get<T>()) return component;
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindPrefabsOfType() const {
        std::vector<T*> components;
        for (const std::string& path : PrefabPaths())
            if (T* component = Templates::Load(path)->Get<T>()) components.push_back(component);
        return components;
    }

protected:
    virtual const std::vector<std::string>& PrefabPaths() const = 0;
};

/// Which scene holds which context.
class ISceneContextModel {
public:
    virtual ~ISceneContextModel() = default;

    virtual ContextType GetInitialContext() const = 0;
    /// Throws for a context that has no scene.
    virtual const std::string& GetSceneName(ContextType contextType) const = 0;
    /// `NONE`, with an error in the log, for a scene that holds no context.
    virtual ContextType GetContextType(std::string_view sceneName) const = 0;
};

/// The badge and the name of each rank. The rank is clamped into the table.
class IRankDataModel {
public:
    virtual ~IRankDataModel() = default;

    /// The names of icons.
    virtual const std::string& GetRankTexture(int rank) const = 0;
    virtual const std::string& GetRankSprite(int rank) const = 0;
    virtual std::string GetRankName(int rank) const = 0;
};

/// Answers from `CD_SoundList`.
class SoundModel : public ISoundModel, public Injectable {
public:
    const std::map<SoundType, AudioClipRef>& GetSoundList() const override { return _sounds; }

private:
    void PostConstruct() override;

    std::map<SoundType, AudioClipRef> _sounds;
};

/// Answers from `CD_Prefabs`.
class PrefabModel : public IPrefabModel, public Injectable {
private:
    void PostConstruct() override;
    const std::vector<std::string>& PrefabPaths() const override { return _config->prefabList; }

    std::shared_ptr<const CD_Prefabs> _config;
};

/// Answers from `CD_SceneContextMap`.
class DefaultSceneContextModel : public ISceneContextModel, public Injectable {
public:
    ContextType GetInitialContext() const override { return _config->initialSceneContext; }
    const std::string& GetSceneName(ContextType contextType) const override;
    ContextType GetContextType(std::string_view sceneName) const override;

private:
    void PostConstruct() override;

    std::shared_ptr<const CD_SceneContextMap> _config;
};

/// Answers from `CD_Ranks`. A rank beyond the built-in names takes its texture's name without the first word.
class RankDataModel : public IRankDataModel, public Injectable {
public:
    const std::string& GetRankTexture(int rank) const override;
    const std::string& GetRankSprite(int rank) const override;
    std::string GetRankName(int rank) const override;

private:
    void PostConstruct() override;

    std::shared_ptr<const CD_Ranks> _config;
};

}  // namespace fb
