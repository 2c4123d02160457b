#pragma once
// The CSV layout of the widely used open-source radio programmer ("CHIRP
// CSV"): Location, Name, Frequency, Duplex, Offset, Tone, rToneFreq,
// cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode, Mode, TStep,
// Skip, Power, Comment; its older layout lacks RxDtcsCode, CrossMode and
// Power (a Cross row is then Tone->Tone and the received code is DtcsCode).
// Frequencies are in MHz, taken to the nearest 10 Hz (with a note); Duplex
// "" / "+" / "-" / "split" with Offset gives the transmit frequency; the Tone
// column alone says which tone columns count. That program rejects a row with
// an empty tone, code, cross-mode or power column, so export fills every
// column (unused tones "88.5", codes "023", polarity "NN", cross mode
// "Tone->Tone", Mode "FM", TStep "5.00", Power "50W").
//
// Rows this radio cannot hold are skipped with their reason: a receive-only
// channel (Duplex "off"), reverse squelch (TSQL-R, DTCS-R), inverted DCS.
// Name, Mode, Power, TStep and Comment have no place here: one note names
// those that held anything but what the export writes. Only the columns read
// must be UTF-8 (that program may save a Name or Comment in another code page).
//
// One group of channels per file: Location is the channel number. A file
// whose lowest Location is 0 is numbered from 1 (Location + 1), with a note.
// The layout has no group and none of the channel switches but Scan (Skip
// "S" is scan off): imported channels take a new channel's switches.

#include <string>
#include <string_view>

#include "core/exchange/ChannelImport.h"

namespace mv {

std::string WriteChirpCsv(const Document& doc, int group);

// Messages in the language (1 English, 2 Chinese).
ChannelImport ReadChirpCsv(const Document& doc, std::string_view text, int languageIndex = 1);

// True when the first row of text names the Location and Frequency columns.
bool LooksLikeChirpCsv(std::string_view text);

}  // namespace mv
