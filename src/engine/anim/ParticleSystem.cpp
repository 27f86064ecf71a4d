/*
 * Emits, moves and fades particles that live in world space, so those already emitted don't follow
 * the emitter when it moves. Update ages and moves the living ones first, then emits new ones from
 * the bursts and the steady rate; both go through Emit and EmitOne, where the particle limit is
 * applied. Stopping ends emission only, and Update goes on moving what is left.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kGoldenAngle = 2.39996323f;  // radians: spreads successive directions evenly
constexpr float kGoldenFraction = 0.61803399f;

}  // namespace

int ParticleSystem::TextureSheetAnimationModule::frameCount() const {
  return std::max(1, numTilesX) * std::max(1, numTilesY);
}

int ParticleSystem::TextureSheetAnimationModule::StartFrameIndex() const {
  const int count = frameCount();
  const float frame = std::floor(startFrame * static_cast<float>(count));
  if (!(frame > 0.0f)) return 0;  // NaN too
  // Compared as a float before the cast, so a huge value can't overflow the int. A 4 by 2 sheet
  // has 8 frames: 0.5 gives frame 4, and 1 gives 7 rather than 8.
  return frame >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(frame);
}

void ParticleSystem::Play() {
  playing_ = true;
  time_ = 0.0f;
  emitDebt_ = 0.0f;
  playTime_ = 0.0f;
  // Forgetting the last emissions makes every burst due again; living particles and the place on
  // the spiral are kept.
  burstLast_.clear();
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  const float angle = static_cast<float>(emitted_) * kGoldenAngle;
  // The square root spreads particles evenly over the disc's area: a fraction of 0.25 lands at
  // half the radius, which encloses a quarter of the area.
  const float reach = std::sqrt(std::fmod(static_cast<float>(emitted_) * kGoldenFraction, 1.0f));
  ++emitted_;
  const Vector2 direction{std::cos(angle), std::sin(angle)};
  Particle p;
  p.position = transform()->position() + direction * (shapeRadius * reach);
  p.velocity = direction * startSpeed;
  p.lifetime = startLifetime > 0.0f ? startLifetime : 0.0f;
  p.size = startSize;
  p.color = startColor;
  particles_.push_back(p);
}

void ParticleSystem::EmitBursts(float until) {
  // Entries are matched to bursts by index, and -1 marks a burst that hasn't fired yet.
  burstLast_.resize(bursts.size(), -1.0f);
  for (size_t i = 0; i < bursts.size(); ++i) {
    // The interval is read at every check, so a change counts from the last emission.
    for (;;) {
      const Burst& burst = bursts[i];
      float due = burst.time;
      if (burstLast_[i] >= 0.0f) {
        if (burst.repeatInterval <= 0.0f) break;
        due = burstLast_[i] + burst.repeatInterval;
      }
      if (due > until) break;
      // Stores the due time, not the frame's time, so long frames cause no drift. A burst at 0
      // repeating every 0.5 and checked up to 1.2 fires for 0, 0.5 and 1, and is next due at 1.5.
      burstLast_[i] = due;
      Emit(burst.count);
    }
  }
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Drawable2D::OnDisable();
  playing_ = false;
  Clear();
}

void ParticleSystem::Update() {
  const float dt = (useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * simulationSpeed;
  if (dt <= 0.0f) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;

  float emitTime = dt;
  if (!loop && time_ + dt >= duration) {
    // The last step emits only for the time left: at 0.95 of a duration of 1, a step of 0.1 counts
    // as 0.05.
    emitTime = std::max(duration - time_, 0.0f);
    playing_ = false;
  }
  time_ += dt;
  if (loop && duration > 0.0f) time_ = std::fmod(time_, duration);
  // Bursts follow playTime_, which doesn't wrap with the loop, so a burst without a repeat fires
  // once per Play and not once per loop.
  EmitBursts(playTime_ + emitTime);
  playTime_ += dt;
  emitDebt_ += rateOverTime * emitTime;
  // Carries the fraction over between frames: at 0.16 particles a frame, the seventh frame reaches
  // 1.12, emits one and keeps 0.12.
  const int due = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(due);
  Emit(due);
}

void ParticleSystem::Draw(Renderer& renderer, const Camera& camera) const {
  const float ppu = camera.PixelsPerUnit();
  for (const Particle& p : particles_) {
    const float fade = p.lifetime > 0.0f ? 1.0f - p.age / p.lifetime : 0.0f;
    const Color c = p.color.WithAlpha(p.color.a * fade);
    if (c.a <= 0.0f) continue;
    const Vector2 at = camera.WorldToDrawPoint(p.position);
    renderer.FillCircle(at.x, at.y, std::max(0.5f, p.size * 0.5f * ppu), c);
  }
}

}  // namespace engine
