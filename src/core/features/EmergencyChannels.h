#pragma once
// Moved to core/channels/EmergencyChannels.h. This name stays only until
// tests/support/DocumentInvariants.h includes the new one; then it goes.

#include "core/channels/EmergencyChannels.h"
