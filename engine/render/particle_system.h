#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace fb {

/// The shapes that a flat particle can have.
enum class ParticleLook { Soft, Dot, Ring, Square, Spark };
const EnumNames& NamesOf(ParticleLook);

/// What one emitter throws out, and when. docs/models.md explains the fields; a `Vec2` is a range to pick from.
struct Emitter {
    bool playOnAwake = false;
    bool loop = false;
    float duration = 1;
    float delay = 0;
    int burst = 0;
    float rate = 0;
    float ratePerDistance = 0;
    int maxParticles = 200;

    ParticleLook look = ParticleLook::Soft;
    MeshRef mesh;
    bool flat = false;
    float stretch = 0;
    float additive = 0;

    Vec2 lifetime{1};
    Vec2 speed{0};
    Vec2 size{1};
    Vec2 spin{0};
    Vec3 direction = kUp;
    float spread = 0;
    float radius = 0;
    bool radial = false;
    float gravity = 0;
    float drag = 0;
    std::vector<Color> colors;
    std::vector<Color> colorOverLife;
    std::vector<float> sizeOverLife;
    bool localSpace = false;

    void ListFields(Fields& fields);
};

/// An emitter of particles, which run on game time. Its operations also reach the emitters on the active objects
/// below it. Disabling it ends and clears it.
class ParticleSystem : public Renderer {
public:
    Emitter emitter;

    /// Starts over, except that a loop which is playing just goes on. Does nothing while it is inactive.
    void Play();
    /// Emits no more; what is in the air lives on.
    void Stop();
    /// Removes what is in the air.
    void Clear();
    /// From `Play` until `Stop`, or until the last particle of its one round can have died. The same when headless.
    bool IsPlaying() const { return _isPlaying; }
    /// Of the particles still to come.
    void SetStartSize(float size) { emitter.size = Vec2(size); }
    /// Always 0 when headless.
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Bounds LocalBounds() const override;
    void ListFields(Fields& fields) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Draw(DrawList& list) const override;

    void MoveParticles(float seconds);
    void EmitBetween(float from, float to);
    void Emit(Vec3 worldOrigin);
    void DrawFlat(DrawList& list, const Particle& particle, float size, Vec4 color) const;

    std::vector<Particle> _particles;
    bool _isPlaying = false;
    /// Since the end of the delay.
    float _time = 0;
    /// The share of a particle that the rates have earned.
    float _owed = 0;
    std::optional<Vec3> _lastOrigin;
};

}  // namespace fb
