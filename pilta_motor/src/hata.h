#pragma once
#include <stdexcept>
#include <string>

namespace pilta {

// A failure the user may have to read: the message is Turkish and complete.
struct Hata : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace pilta
