// The fault matrix drives the simulator with the same harness as the link's
// end-to-end tests; each test folder is its own program, so it is built here too.
#include "../link/SimHarness.cpp"
