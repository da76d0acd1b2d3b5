#pragma once

namespace pilta {

// The entry sequence of the program: theme setting, store, state, daily backups, window.
// Returns the exit code of the event loop.
int baslat(int argc, char** argv);

}  // namespace pilta
