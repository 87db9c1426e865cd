#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <random>
#include <vector>

#include "engine/physics/BoundsTable.h"

namespace {

using engine::BoundsTable;

struct Box {
    btVector3 low{0, 0, 0};
    btVector3 high{0, 0, 0};
};

// btVector3's == also compares a fourth, unused float.
bool SameXyz(const btVector3& a, const btVector3& b) { return a.x() == b.x() && a.y() == b.y() && a.z() == b.z(); }

bool Meet(const Box& a, const Box& b) {
    for (int axis = 0; axis < 3; ++axis) {
        if (a.high[axis] < b.low[axis] || b.high[axis] < a.low[axis]) return false;
    }
    return true;
}

Box RandomBox(std::mt19937& random) {
    // Whole numbers on a small grid, so that boxes share sides and the union's edges move often.
    std::uniform_int_distribution<int> corner(-6, 6);
    std::uniform_int_distribution<int> size(0, 4);
    Box box;
    for (int axis = 0; axis < 3; ++axis) {
        box.low[axis] = static_cast<float>(corner(random));
        box.high[axis] = box.low[axis] + static_cast<float>(size(random));
    }
    return box;
}

// Adds, moves and erases entries at random and after each change compares the table's answers
// with the same boxes searched one by one: the union must be the very minimum and maximum, and
// every search the boxes that meet, in order, unset entries meeting nothing.
TEST(BoundsTable, AnswersAsASearchOfEveryBoxAfterAnyChange) {
    std::mt19937 random(7);
    BoundsTable table;
    std::vector<std::optional<Box>> boxes;  // empty: added but not yet set
    for (int change = 0; change < 4000; ++change) {
        const int kind = std::uniform_int_distribution<int>(0, 9)(random);
        if (kind < 2 || boxes.size() < 2) {
            if (kind == 0) {
                table.Add();
                boxes.emplace_back();
            } else {
                const Box box = RandomBox(random);
                table.Add(box.low, box.high);
                boxes.emplace_back(box);
            }
        } else if (kind < 4) {
            const std::size_t index = std::uniform_int_distribution<std::size_t>(0, boxes.size() - 1)(random);
            table.Erase(index);
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            const std::size_t index = std::uniform_int_distribution<std::size_t>(0, boxes.size() - 1)(random);
            const Box box = RandomBox(random);
            table.Set(index, box.low, box.high);
            boxes[index] = box;
        }
        ASSERT_EQ(table.size(), boxes.size());

        bool any = false;
        Box expected;
        for (const auto& box : boxes) {
            if (!box) continue;
            if (!any) expected = *box;
            expected.low.setMin(box->low);
            expected.high.setMax(box->high);
            any = true;
        }
        btVector3 low;
        btVector3 high;
        table.Union(low, high);
        if (any) {
            ASSERT_TRUE(SameXyz(low, expected.low) && SameXyz(high, expected.high)) << "change " << change;
        } else {
            ASSERT_GT(low.x(), high.x()) << "change " << change;
        }

        const Box query = RandomBox(random);
        std::vector<std::size_t> meeting;
        table.Meeting(query.low, query.high, meeting);
        std::vector<std::size_t> searched;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i] && Meet(*boxes[i], query)) searched.push_back(i);
        }
        ASSERT_EQ(meeting, searched) << "change " << change;
    }
}

}  // namespace
