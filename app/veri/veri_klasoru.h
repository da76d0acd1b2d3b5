#pragma once
// Where the program keeps its data: the per-user application-data folder of organization
// "Dorvane Information Technology", application "Pilta"; the environment variable
// PILTA_VERI_KLASORU overrides it (tests, portable use).
#include <filesystem>

namespace pilta {

// Asked once and kept for the rest of the run; the folder is created when missing.
const std::filesystem::path& veriKlasoru();

}  // namespace pilta
