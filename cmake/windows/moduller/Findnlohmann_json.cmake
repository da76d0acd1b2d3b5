# nlohmann/json is header-only: any folder holding nlohmann/json.hpp serves the Windows build
# (nlohmann_json_INCLUDE_DIR; Debian's lives among the Linux headers, so it is lent alone).
find_path(nlohmann_json_INCLUDE_DIR nlohmann/json.hpp REQUIRED)
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${nlohmann_json_INCLUDE_DIR})
endif()
set(nlohmann_json_FOUND TRUE)
