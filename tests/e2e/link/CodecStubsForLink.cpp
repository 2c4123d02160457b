// Temporary: the codec stand-ins until the codec is in the tree.
#include "../../core/link/CodecStubs.cpp"
