// Temporary: the version manager stand-in until the version list is in the tree.
#include "../../core/link/VersionManagerStub.cpp"
