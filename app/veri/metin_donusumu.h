#pragma once
// The engine keeps its texts as UTF-8 std::string; the screens and documents show QString.

#include <QString>
#include <string_view>

namespace pilta {

// UTF-8 engine text as Qt text.
inline QString q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace pilta
