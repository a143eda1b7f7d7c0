/*
 * Hands the command line and the verbs to the driver.
 */
#include <iostream>

#include "tools/playtest/driver.h"

int main(int argc, char** argv) { return fb::RunPlaytest({argv + 1, argv + argc}, fb::AllVerbs(), std::cout); }
