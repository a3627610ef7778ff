#pragma once

namespace mg {

// The empty base of every event record.
struct CEvent {};

}  // namespace mg
