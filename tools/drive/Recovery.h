#pragma once

namespace mg::drive {

class Driver;

// Finds the way to the shop floor from wherever the game stands, through the rest of the tutorial if need be. Throws
// a DriveError unless the floor then answers a tap on an object, a drag and the Build button.
void RecoverShopFloor(Driver& driver);

}  // namespace mg::drive
