// The diagnostics tests run the simulator with the link tests' harness; each test
// folder is its own program, so it is built here too.
#include "../link/SimHarness.cpp"
