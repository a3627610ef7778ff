/*
 * Hands the command line to RunEachAlone() and exits with its result.
 */
#include "EachAlone.h"

int main(int argc, char** argv) { return mg::bench::RunEachAlone(argc, argv); }
