/*
 * Starts the tool with the process's arguments and the standard output and error streams.
 */
#include <iostream>

#include "cli/app.h"

int main(int argc, char** argv) { return RunVantorelle(argc, argv, std::cout, std::cerr); }
