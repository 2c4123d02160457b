#pragma once
// Encoding the document into the radio image and decoding it back.

#include <string>

#include "core/document/Document.h"
#include "core/radio/EmbeddedInfo.h"
#include "core/radio/RadioImage.h"

namespace mv {

class CodePage;

// All bytes 0xFF, then both bitmaps (7424..7519) 0x00.
void FillImage(RadioImage& image);
// Channels, bitmaps, feature block and message lines from the document record.
void EncodeDocument(const Document& doc, RadioImage& image, const CodePage& codePage);
// After a completed read: channels, counts, model data, message lines and features;
// sets doc.ModelCode, doc.BandText and the band limits. identBandIndex is byte 7
// of the identification reply received in this job (taken as a byte). The record
// keeps code-page bytes, so the message lines are taken over byte for byte.
// Any image decodes to a valid document; see ChannelSlot.h and FeatureBlock.h
// for how values that do not fit their members are stored.
void DecodeDocument(const RadioImage& image, int identBandIndex, Document& doc, const CodePage& codePage);
// After a completed radio-information read.
void DecodeRadioInfo(const RadioImage& image, EmbeddedInfo& info, const CodePage& codePage);
// The byte (taken modulo 256) as two upper-case hexadecimal digits.
std::string HexPair(int byte);

}  // namespace mv
