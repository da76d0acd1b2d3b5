#pragma once
#include <nlohmann/json.hpp>

namespace pilta {
// Ordered keys: the business JSON is written in a fixed key order.
using Json = nlohmann::ordered_json;
}  // namespace pilta
