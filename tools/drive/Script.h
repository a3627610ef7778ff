#pragma once

// The drive program's language: one command a line.

#include <iosfwd>

namespace mg::drive {

class Driver;

// Queries print to `answers`. Throws a DriveError that names the line at the first command that cannot be carried out.
void RunScript(Driver& driver, std::istream& script, std::ostream& answers);

}  // namespace mg::drive
