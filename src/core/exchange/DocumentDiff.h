#pragma once
// What differs between two documents, as readable changes.
//
// Channels are matched by group and channel number (not by the place of
// their record), so a radio image that keeps the channels in another order
// compares equal. A channel present on one side only shows every column with
// an empty text on the other side. Features are named as in FeatureText.h;
// message lines as "Message Line 1" / "2" (their bytes as stored, cut at the
// first NUL). With DiffScope::File the data file's other members count too,
// by their dotted names (NamedMembers.h); with DiffScope::Radio only what the
// radio holds (channels, features, message lines) is compared, and a channel's
// frequencies without its RX Fine / TX Fine columns (the frequency holds the
// offset: an image may write one frequency with another offset word).
//
// Usage:
//   for (const DocumentChange& c : DiffDocuments(fileDoc, radioDoc, DiffScope::Radio))
//       std::cout << FormatChange(c) << "\n";     // "B 12 Decode: Off -> 88.5"
// Empty when the two hold the same data.

#include <string>
#include <vector>

#include "core/document/Document.h"

namespace mv {

enum class DiffScope { Radio, File };

enum class ChangeKind { Channel, Feature, MessageLine, Member };

struct DocumentChange {
    ChangeKind Kind = ChangeKind::Channel;
    int Group = -1;     // 0..5 for a channel change
    int Channel = 0;    // 1..60 for a channel change
    std::string Field;  // column title, feature name, "Message Line N", or member name
    std::string Old;
    std::string New;
    bool operator==(const DocumentChange& o) const
    {
        return Kind == o.Kind && Group == o.Group && Channel == o.Channel && Field == o.Field && Old == o.Old &&
               New == o.New;
    }
};

// The changes that turn a into b, channels by group and number first, then
// features in element order, message lines, other members.
std::vector<DocumentChange> DiffDocuments(const Document& a, const Document& b, DiffScope scope = DiffScope::Radio);

class CodePage;

// What the radio would hold of doc after a write: the document passed through
// the radio image and back (channels, features and message lines as the image
// keeps them; frequencies to 10 Hz, as the grid and the imports give them).
// Compare this, not doc itself, with a document decoded from the radio, so
// that what the image cannot carry is not reported as a change.
Document AsTheRadioHoldsIt(const Document& doc, const CodePage& codePage);

// One line: "A 12 RX Frequency: 28.015000 -> 28.025000", "Scan Mode: Squelch Scan -> Time Scan".
std::string FormatChange(const DocumentChange& change);

}  // namespace mv
