// The live engine's test fixture, shared with the engine's own tests.
#include "../fixture.cpp"
