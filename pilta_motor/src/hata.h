#pragma once
#include <stdexcept>
#include <string>

namespace pilta {

// A failure the user may have to read: the message is Turkish and complete.
struct Hata : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A file refused for going beyond a limit (too many people, a text too long, an empty id): the
// message names the limit or the field, and callers show it as it is.
struct SinirHatasi : Hata {
  using Hata::Hata;
};

}  // namespace pilta
