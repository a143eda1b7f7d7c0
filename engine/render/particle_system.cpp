/*
 * Simulates particles on the CPU and adds them to the frame's draw list. Each late update moves
 * and ages the living particles first and then emits those due for the time just passed, so a new
 * one is not moved in the update that makes it. `Play` resets the clock and the emission state
 * that this update carries from frame to frame, while `Stop` ends only the emission. Particles are
 * stored in world space, or in the object's space with `localSpace`, and then `Draw` converts a
 * copy of each.
 */
#include "engine/render/particle_system.h"

#include "engine/render/draw/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace fb {
namespace {

/// The value at `share` of the way through evenly spaced steps.
template <class T>
T Sample(const std::vector<T>& steps, float share, T whenEmpty) {
    // This has to come first, because `size() - 1` would wrap around for an empty list.
    if (steps.empty()) return whenEmpty;
    // With three steps, a share of 0.75 gives place 1.5: halfway between the second and the third.
    // At a share of 1 the next index is held at the last step.
    const float place = share * (steps.size() - 1);
    const auto step = static_cast<std::size_t>(place);
    return Lerp(steps[step], steps[std::min(step + 1, steps.size() - 1)], place - step);
}

Vec3 PickDirection(const Emitter& emitter, RandomStream& random) {
    const float widest = std::min(emitter.spread, 180.f) * kRadiansPerDegree;
    // `along` is the cosine of the angle to the emitter's direction. Picking it evenly covers the
    // cap of a sphere evenly: a spread of 60 picks from 0.5 to 1. A radial emitter measures its
    // spread from the plane across the direction instead, so a spread of 0 gives a flat ring.
    const float along = emitter.radial ? std::sin(random.Range(0.f, widest)) : random.Range(std::cos(widest), 1.f);
    const float across = std::sqrt(std::max(1 - along * along, 0.f)), around = random.Range(0.f, 2 * kPi);
    return LookRotation(emitter.direction) * Vec3(across * std::cos(around), across * std::sin(around), along);
}

/// Visits the systems on an object and on the active ones below it. Every shot comes here, so it does not allocate.
void ForEachSystem(const SceneObject& object, void (*visit)(ParticleSystem&)) {
    for (const auto& component : object.Components())
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
    // Only children are tested, not the object where the walk starts, and an inactive child hides
    // all that is below it.
    for (const SceneObject* child : object.Children())
        if (child->IsActive()) ForEachSystem(*child, visit);
}

}  // namespace

const EnumNames& NamesOf(ParticleLook) {
    using enum ParticleLook;
    static const EnumNames names{{Soft, "Soft"}, {Dot, "Dot"}, {Ring, "Ring"}, {Square, "Square"}, {Spark, "Spark"}};
    return names;
}

void Emitter::ListFields(Fields& fields) {
    fields("playOnAwake", playOnAwake)("loop", loop)("duration", duration)("delay", delay);
    fields("burst", burst)("rate", rate)("ratePerDistance", ratePerDistance)("maxParticles", maxParticles);
    fields("look", look)("mesh", mesh)("flat", flat)("stretch", stretch)("additive", additive);
    fields("lifetime", lifetime)("speed", speed)("size", size)("spin", spin);
    fields("direction", direction)("spread", spread)("radius", radius)("radial", radial);
    fields("gravity", gravity)("drag", drag)("localSpace", localSpace);
    fields("colors", colors)("colorOverLife", colorOverLife)("sizeOverLife", sizeOverLife);
    // `EmitBetween` divides by the duration and `Draw` by the lifetime, so neither may be 0. Both
    // ends of the lifetime range are tested, as they may come in either order. With a
    // `maxParticles` of 0, `Emit` would erase from an empty list.
    fields.Check([this] {
        const bool isSound = duration > 0 && std::min(lifetime.x, lifetime.y) > 0 && maxParticles > 0;
        return isSound ? "" : "duration, lifetime and maxParticles must be above 0";
    });
}

void ParticleSystem::ListFields(Fields& fields) { emitter.ListFields(fields); }

void ParticleSystem::Play() {
    ForEachSystem(*Object(), [](ParticleSystem& system) {
        if (!system.IsActiveAndEnabled() || (system._isPlaying && system.emitter.loop)) return;
        system._isPlaying = true;
        // The delay is time below 0: with a delay of 0.5 the clock starts at -0.5, and nothing is
        // emitted until it passes 0.
        system._time = -system.emitter.delay;
        system._owed = 0;
        // Otherwise the way from where it last played would count as distance travelled.
        system._lastOrigin.reset();
    });
}

void ParticleSystem::Stop() {
    ForEachSystem(*Object(), [](ParticleSystem& system) { system._isPlaying = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(*Object(), [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // This also starts the active systems below, whatever their own `playOnAwake` says.
    if (emitter.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _isPlaying = false;
    _particles.clear();
}

void ParticleSystem::OnLateUpdate() {
    // This runs whether or not the system is playing, so that particles live on after `Stop`.
    if (!_particles.empty()) MoveParticles(Time::Delta());
    if (!_isPlaying || Time::Delta() == 0) return;

    // The clock also runs when headless, where only the emission is skipped, so `_isPlaying` ends
    // at the same time.
    const float before = std::exchange(_time, _time + Time::Delta());
    if (RenderSystem::CanDraw()) EmitBetween(before, _time);
    if (emitter.loop) return;
    // Without a rate, all particles are born in the burst at time 0. With a duration of 1 and
    // lifetimes up to 2, a burst alone plays until 2, and a rate until 3.
    const float lastBirth = emitter.rate > 0 || emitter.ratePerDistance > 0 ? emitter.duration : 0;
    _isPlaying = _time <= lastBirth + std::max(emitter.lifetime.x, emitter.lifetime.y);
}

void ParticleSystem::MoveParticles(float seconds) {
    // The exponential makes drag independent of the frame rate: two steps of half a second slow a
    // particle as much as one of a whole second.
    const float kept = std::exp(-emitter.drag * seconds);
    for (Particle& particle : _particles) {
        // With `localSpace` the velocity is in the object's space, so gravity pulls along the
        // object's own down.
        particle.velocity = (particle.velocity - kUp * (emitter.gravity * seconds)) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitBetween(float from, float to) {
    const Vec3 origin = Object()->Position();
    // The origin is noted before the early return, so that movement during the delay earns no
    // particles. The first call after `Play` has no earlier origin and counts no distance.
    const Vec3 lastOrigin = std::exchange(_lastOrigin, origin).value_or(origin);
    if (to <= 0 || (!emitter.loop && from >= emitter.duration)) return;

    // With a duration of 2, a step from 1.9 to 2.1 goes from round 1 to round 2 and bursts. A step
    // that ends exactly at 2 does not; the next one does. A step across several rounds still gives
    // one burst.
    const bool roundBegins =
        from <= 0 || (emitter.loop && std::ceil(from / emitter.duration) < std::ceil(to / emitter.duration));
    for (int i = 0; roundBegins && i < emitter.burst; ++i) Emit(origin);

    // At a rate of 30, a step of 0.05 seconds earns 1.5 particles: one is emitted and 0.5 is
    // carried over.
    _owed += emitter.rate * (to - from) + emitter.ratePerDistance * Distance(lastOrigin, origin);
    const float due = std::min<float>(std::floor(_owed), emitter.maxParticles);
    // The whole part is taken off even where `maxParticles` has cut `due`, so the surplus is
    // dropped, not emitted later.
    _owed -= std::floor(_owed);
    // Spread over the way since the last frame, so that a fast trail has no gaps.
    for (float i = 1; i <= due; ++i) Emit(Lerp(lastOrigin, origin, i / due));
}

void ParticleSystem::Emit(Vec3 worldOrigin) {
    RandomStream& random = RenderSystem::Get().random;
    const auto pick = [&](Vec2 range) { return random.Range(range.x, range.y); };
    const Vec3 direction = PickDirection(emitter, random);
    // A radial particle starts at `radius` along the line it will fly, any other one anywhere in
    // the ball. Without spin the angle stays 0; otherwise the particle starts at a random one.
    Particle particle{
        .position = emitter.radius * (emitter.radial ? direction : random.InsideUnitSphere()),
        .velocity = direction * pick(emitter.speed),
        .color =
            emitter.colors.empty() ? kWhite : emitter.colors[random.Range(0, static_cast<int>(emitter.colors.size()))],
        .size = pick(emitter.size),
        .angle = emitter.spin == Vec2(0) ? 0 : pick({0, 360}),
        .spin = pick(emitter.spin),
        .lifetime = pick(emitter.lifetime),
    };
    if (!emitter.localSpace) {
        // Only turn and scale are taken from the matrix, as `worldOrigin` supplies the place,
        // which may lie between two frames' positions. The size follows the scale of the x axis
        // alone.
        const glm::mat3 toWorld(Object()->WorldMatrix());
        particle.position = worldOrigin + toWorld * particle.position;
        particle.velocity = toWorld * particle.velocity;
        particle.size *= Length(toWorld[0]);
    }
    // New particles go to the back and removal keeps the order, so the first one is the oldest.
    if (ParticleCount() >= emitter.maxParticles) _particles.erase(_particles.begin());
    _particles.push_back(particle);
}

Bounds ParticleSystem::LocalBounds() const {
    Bounds bounds;
    for (const Particle& particle : _particles) {
        // `WorldBounds` applies the object's matrix to the result, so world positions are brought
        // into the object's space here.
        const Vec3 place = emitter.localSpace ? particle.position : Object()->InverseTransformPoint(particle.position);
        bounds.Include(Bounds::Around(place, Vec3(particle.size)));
    }
    return bounds;
}

void ParticleSystem::Draw(DrawList& list) const {
    for (Particle particle : _particles) {
        const float share = particle.age / particle.lifetime;
        const Vec4 color = ToVector(particle.color) * ToVector(Sample(emitter.colorOverLife, share, kWhite));
        float size = particle.size * Sample(emitter.sizeOverLife, share, 1.f);
        if (emitter.localSpace) {
            const Mat4& toWorld = Object()->WorldMatrix();
            particle.position = toWorld * Vec4(particle.position, 1);
            particle.velocity = toWorld * Vec4(particle.velocity, 0);
            size *= Length(Vec3(toWorld[0]));
        }
        if (emitter.mesh) {
            const Quat tumble = Euler(particle.angle, 0.7f * particle.angle, 0);
            const Quat facing = emitter.localSpace ? Object()->Rotation() * tumble : tumble;
            // A mesh shrinks as it fades and stays opaque: an alpha of 0.25 draws it at a quarter
            // of its size.
            list.meshes.Add(*emitter.mesh, emitter.mesh->GetBounds(),
                            Compose(particle.position, facing, Vec3(size * color.a)),
                            {.color = Vec4(Vec3(color), 1), .glow = emitter.additive}, false);
        } else {
            DrawFlat(list, particle, size, color);
        }
    }
}

void ParticleSystem::DrawFlat(DrawList& list, const Particle& particle, float size, Vec4 color) const {
    const Vec3 planeRight = emitter.flat ? kRight : list.view.Right(),
               planeUp = emitter.flat ? kForward : list.view.Up();
    Vec2 along(std::cos(particle.angle * kRadiansPerDegree), std::sin(particle.angle * kRadiansPerDegree));
    const Vec2 travel = emitter.stretch * Vec2(Dot(particle.velocity, planeRight), Dot(particle.velocity, planeUp));
    // A stretched particle points where it travels in the plane, and its angle is ignored. Without
    // stretch or movement there, `travel` is 0 and the angle counts.
    if (Normalized(travel) != Vec2(0)) along = Normalized(travel);

    // A size of 1, a stretch of 0.1 and a speed of 20 in the plane give a length of 3; the width
    // stays 1.
    const float length = size + Length(travel);
    if (!list.inView.Touches(Bounds::Around(particle.position, Vec3(2 * length)))) return;
    Vec4 paint = FlatBatch::Premultiplied(color);
    // In premultiplied colour, alpha only says how much of the background is covered. At an
    // `additive` of 1 it is 0, and the colour is purely added.
    paint.a *= 1 - emitter.additive;
    // Moved towards the camera, or the ground would cut off the lower half of a large one.
    const Vec3 center = emitter.flat ? particle.position : particle.position - list.view.Forward() * (size / 2);
    list.flats.AddParticle(emitter.look, center, (planeRight * along.x + planeUp * along.y) * (length / 2),
                           (planeUp * along.x - planeRight * along.y) * (size / 2), paint);
}

}  // namespace fb
