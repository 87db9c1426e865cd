#pragma once

namespace game::layout {

// Collider sizes and depths. Everything a character can touch spans z -0.5..0.5, so contacts
// happen whether a character stands at its start depth (z = 0) or walks in the line plane
// (z = -0.05). The ground's front face is z = 0, behind all of it, so the pointer always hits
// something; the camera looks along +z, so smaller z is nearer the viewer.
inline constexpr float kDepth = 1.0f;
inline constexpr float kUnitRadius = 0.4f;
// Where a press picks a character: the drawn figure (its picture is 1.1 x 1.4).
inline constexpr float kUnitPressWidth = 1.1f;
inline constexpr float kUnitPressHeight = 1.4f;
inline constexpr float kToiletWidth = 1.2f;
inline constexpr float kToiletHeight = 1.4f;
inline constexpr float kEnemyRadius = 0.5f;
inline constexpr float kBeeRadius = 0.35f;
inline constexpr float kCarWidth = 1.6f;
inline constexpr float kCarHeight = 0.9f;
inline constexpr float kLeverSize = 0.8f;
inline constexpr float kGroundMargin = 3.0f;  // times the view height, so any aspect is covered

// Drawing order, back to front.
inline constexpr int kGroundOrder = -100;
inline constexpr int kFurnitureOrder = 0;
inline constexpr int kToiletOrder = 1;
inline constexpr int kSignOrder = 2;
inline constexpr int kLineOrder = 5;
inline constexpr int kGuideOrder = 6;
inline constexpr int kCarOrder = 8;
inline constexpr int kEnemyOrder = 9;
inline constexpr int kUnitOrder = 10;
inline constexpr int kBeeOrder = 11;
inline constexpr int kCloudOrder = 12;
inline constexpr int kEffectOrder = 20;

}  // namespace game::layout
