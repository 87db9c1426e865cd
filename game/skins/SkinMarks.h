#pragma once

namespace game {

// A skin's use and ownership, stored as the integers below.
enum class State { Active = 0, Inactive = 1 };  // in use, not in use
enum class Buyed { Buy = 0, Sell = 1 };          // owned, locked (still to be obtained)

}  // namespace game
