#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/Gender.h"

namespace game {

class Line;
class ToiletEditor;
class UnitCollisionHandler;
class UnitMovement;

// One character of a level: keeps its drawn line and its toilet, owns its walk, and is the hub
// of its events for the level, the enemies, its animation and its sound.
class Unit final : public engine::Behaviour {
public:
    // Must equal NameOf(ToiletType::Toilet), since OnPathComplete compares it with the target's
    // type text to choose the arrival event.
    static constexpr const char* Toilet = "Toilet";

    // A part may be left null; Unit tests each one before using it.
    struct Parts {
        // The game:: prefix is needed because Unit has a member function with the same name as
        // this type.
        game::UnitMovement* unitMovement = nullptr;
        UnitCollisionHandler* unitCollisionHandler = nullptr;
        engine::AudioSource* confettiSound = nullptr;
        engine::SpriteRenderer* renderer = nullptr;
        engine::ParticleEffect* confetti = nullptr;
    };
    explicit Unit(Parts parts);

    // Raised on contact, ahead of the StoppedMovement that the same contact causes.
    engine::Event<> WasCollision;
    engine::Event<> StartedMovement;
    engine::Event<> StoppedMovement;
    engine::Event<> ArrivedOnToilet;
    engine::Event<> ArrivedOnCabine;

    bool PathAlreadyExist() const;
    bool IsBeyondBarrierDrawMode() const;
    const engine::Color& ColorLine() const { return _colorLine; }
    const std::string& Gender() const { return _gender; }
    game::UnitMovement* UnitMovement() const { return _unitMovement.Get(); }
    const game::UnitCollisionHandler* CollisionHandler() const { return _unitCollisionHandler.Get(); }
    Line* LinePath() const { return _linePath.Get(); }

    void SetLine(Line* linePath);
    void ResetLine();
    void SetGender(game::Gender gender, const engine::Color& colorLine);
    void InitMovementPath(ToiletEditor* targetpoint);
    void StartMove();
    void StopMove();
    // Unit does not subscribe this to the movement's IsReached itself, so the arrival has to be
    // reported by a caller.
    void OnPathComplete();

    void OnEnable() override;

private:
    void OnCollised();

    engine::Ref<game::UnitMovement> _unitMovement;
    engine::Color _colorLine;
    std::string _gender;
    engine::Ref<UnitCollisionHandler> _unitCollisionHandler;
    engine::Ref<engine::AudioSource> _confettiSound;
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::ParticleEffect> _confetti;
    engine::Ref<Line> _linePath;
    // Set by InitMovementPath; its type text decides between ArrivedOnToilet and ArrivedOnCabine.
    engine::Ref<ToiletEditor> _currentToilet;
};

}  // namespace game
