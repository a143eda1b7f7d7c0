// Gives the precompiled header's target something to compile.
