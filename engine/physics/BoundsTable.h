#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include <LinearMath/btVector3.h>

namespace engine {

// Axis-aligned bounds of many colliders, each side of each axis in an array of its own, so that
// a box is tried against a block of entries at once. Entries keep the order they were added in.
class BoundsTable {
public:
    void Clear();
    // An entry added without bounds meets nothing until it is set.
    void Add();
    void Add(const btVector3& low, const btVector3& high);
    void Set(std::size_t index, const btVector3& low, const btVector3& high);
    void Erase(std::size_t index);
    std::size_t size() const { return count_; }

    // Appends to `meeting`, in order, every entry whose bounds meet entry `index`'s (itself too).
    void Meeting(std::size_t index, std::vector<std::size_t>& meeting) const;
    // Appends to `meeting`, in order, every entry whose bounds meet [low, high].
    void Meeting(const btVector3& low, const btVector3& high, std::vector<std::size_t>& meeting) const;

    // The bounds of all entries (low above high when there are none): the very minimum and
    // maximum of the entries' sides, whatever order they were set in.
    void Union(btVector3& low, btVector3& high) const;

private:
    static constexpr std::size_t kBlock = 4;

    void Pad();
    void KeepUnion(std::size_t index, const btVector3& low, const btVector3& high);
    void Widen(const btVector3& low, const btVector3& high) const;
    bool OnUnionEdge(std::size_t index) const;

    std::size_t count_ = 0;
    std::array<std::vector<float>, 6> sides_;  // low x, y, z, then high x, y, z
    // Kept while entries only widen it; made again when an entry on its edge moves in or goes.
    mutable btVector3 unionLow_;
    mutable btVector3 unionHigh_;
    mutable bool unionStale_ = true;
};

// Set and its keeping of the union are inline: the physics world calls them for every collider
// that moved, every step.
inline void BoundsTable::Set(std::size_t index, const btVector3& low, const btVector3& high) {
    if (!unionStale_) KeepUnion(index, low, high);
    for (int axis = 0; axis < 3; ++axis) {
        sides_[axis][index] = low[axis];
        sides_[3 + axis][index] = high[axis];
    }
}

// Entries that move along the edge of the union (in a flat scene every collider may share its
// depth) leave it as it is; only an entry that leaves an edge inwards may shrink it.
inline void BoundsTable::KeepUnion(std::size_t index, const btVector3& low, const btVector3& high) {
    for (int axis = 0; axis < 3; ++axis) {
        if (sides_[axis][index] == unionLow_[axis] && low[axis] > unionLow_[axis]) unionStale_ = true;
        if (sides_[3 + axis][index] == unionHigh_[axis] && high[axis] < unionHigh_[axis]) unionStale_ = true;
    }
    if (!unionStale_) Widen(low, high);
}

inline void BoundsTable::Widen(const btVector3& low, const btVector3& high) const {
    for (int axis = 0; axis < 3; ++axis) {
        unionLow_[axis] = std::min(unionLow_[axis], low[axis]);
        unionHigh_[axis] = std::max(unionHigh_[axis], high[axis]);
    }
}

}  // namespace engine
