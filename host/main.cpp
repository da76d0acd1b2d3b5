// The window host: starts the program and hands the command line on unchanged.
#include "main.h"

int main(int argc, char** argv) { return pilta::baslat(argc, argv); }
