#pragma once
// The set-up the demonstration radio holds: what a club station might keep in
// an MV-8273 (calling, net and repeater channels in several groups, both
// message lines, a few features changed from their defaults), so that a first
// read with `mv8273 --demo` shows a real document.

#include "core/document/Document.h"

namespace mv {

// Band 0 (28.000 - 29.700 MHz); the record is made from the defaults.
void MakeDemoSetUp(Document& doc);

}  // namespace mv
