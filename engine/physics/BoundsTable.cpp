#include "engine/physics/BoundsTable.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace engine {

namespace {

constexpr float kNoLow = std::numeric_limits<float>::infinity();
constexpr float kNoHigh = -std::numeric_limits<float>::infinity();

// Four lanes compile to one SSE instruction each, and to plain code where there is none.
using Lanes = float __attribute__((vector_size(16)));
using Mask = int __attribute__((vector_size(16)));

bool None(const Mask& mask) {
    std::uint64_t halves[2];
    std::memcpy(halves, &mask, sizeof halves);
    return (halves[0] | halves[1]) == 0;
}

}  // namespace

void BoundsTable::Clear() {
    count_ = 0;
    for (auto& side : sides_) side.clear();
    unionStale_ = true;
}

void BoundsTable::Add() {
    ++count_;
    Pad();
}

void BoundsTable::Add(const btVector3& low, const btVector3& high) {
    Add();
    Set(count_ - 1, low, high);
}

// A block's room past the end holds bounds that meet nothing.
void BoundsTable::Pad() {
    const std::size_t room = (count_ + kBlock - 1) / kBlock * kBlock;
    for (int axis = 0; axis < 3; ++axis) {
        sides_[axis].resize(room, kNoLow);
        sides_[3 + axis].resize(room, kNoHigh);
    }
}

void BoundsTable::Erase(std::size_t index) {
    if (!unionStale_ && OnUnionEdge(index)) unionStale_ = true;
    for (auto& side : sides_) side.erase(side.begin() + static_cast<std::ptrdiff_t>(index));
    --count_;
    Pad();  // the erased entry's block takes a pad from the next, or the last block shrinks
}

bool BoundsTable::OnUnionEdge(std::size_t index) const {
    for (int axis = 0; axis < 3; ++axis) {
        if (sides_[axis][index] == unionLow_[axis] || sides_[3 + axis][index] == unionHigh_[axis]) return true;
    }
    return false;
}

void BoundsTable::Union(btVector3& low, btVector3& high) const {
    if (unionStale_) {
        unionLow_ = btVector3(kNoLow, kNoLow, kNoLow);
        unionHigh_ = btVector3(kNoHigh, kNoHigh, kNoHigh);
        for (std::size_t i = 0; i < count_; ++i) {
            Widen(btVector3(sides_[0][i], sides_[1][i], sides_[2][i]), btVector3(sides_[3][i], sides_[4][i], sides_[5][i]));
        }
        unionStale_ = false;
    }
    low = unionLow_;
    high = unionHigh_;
}

void BoundsTable::Meeting(std::size_t index, std::vector<std::size_t>& meeting) const {
    Meeting(btVector3(sides_[0][index], sides_[1][index], sides_[2][index]),
            btVector3(sides_[3][index], sides_[4][index], sides_[5][index]), meeting);
}

void BoundsTable::Meeting(const btVector3& low, const btVector3& high, std::vector<std::size_t>& meeting) const {
    // The sides are read through pointers taken once: `meeting` grows in the loop, and the
    // compiler cannot tell that it does not move the sides' arrays.
    const float* sides[6];
    for (std::size_t side = 0; side < 6; ++side) sides[side] = sides_[side].data();
    Lanes lowHere[3];
    Lanes highHere[3];
    for (int axis = 0; axis < 3; ++axis) {
        lowHere[axis] = Lanes{} + low[axis];
        highHere[axis] = Lanes{} + high[axis];
    }
    const auto meetsOn = [&](int axis, std::size_t start) {
        Lanes lows;
        Lanes highs;
        std::memcpy(&lows, sides[axis] + start, sizeof lows);
        std::memcpy(&highs, sides[3 + axis] + start, sizeof highs);
        return (lowHere[axis] <= highs) & (lows <= highHere[axis]);
    };
    for (std::size_t start = 0; start < count_; start += kBlock) {
        // Most blocks miss on x or y; z (the depth) is asked only of those that meet on both.
        Mask meets = meetsOn(0, start) & meetsOn(1, start);
        if (None(meets)) continue;
        meets &= meetsOn(2, start);
        if (None(meets)) continue;
        for (std::size_t k = 0; k < kBlock && start + k < count_; ++k) {
            if (meets[k] != 0) meeting.push_back(start + k);
        }
    }
}

}  // namespace engine
