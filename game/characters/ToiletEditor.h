#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/Gender.h"

namespace game {

// A toilet or cabin. Its gender and type are chosen when the level is authored; editing turns
// them into the texts the game compares at run time and into the pictures.
class ToiletEditor : public engine::Behaviour {
public:
    struct Looks {
        engine::SpriteRenderer* currentGenderLogo = nullptr;
        engine::SpriteRenderer* currentToiletType = nullptr;
        std::vector<engine::Sprite> toiletsLogos;  // by ToiletGender value
        std::vector<engine::Sprite> toiletsTypes;  // by ToiletType value
    };

    ToiletEditor(ToiletGender gender, ToiletType type, Looks looks);

    const std::string& ActualGender() const { return _actualGender; }
    const std::string& ActualTypeToilet() const { return _actualTypeToilet; }

    void OnValidate() override;

private:
    engine::Ref<engine::SpriteRenderer> _currentGenderLogo;
    engine::Ref<engine::SpriteRenderer> _currentToiletType;
    std::vector<engine::Sprite> _toiletsLogos;
    std::vector<engine::Sprite> _toiletsTypes;
    ToiletGender _gender;
    ToiletType _type;
    std::string _actualGender;
    std::string _actualTypeToilet;
};

}  // namespace game
