/*
 * Writes group g's channels as CSV text, handing off to the own-layout writer or the Chirp-layout
 * writer.
 */
#include "core/exchange/ChannelListFile.h"

#include "core/exchange/ChirpCsv.h"
#include "core/exchange/OwnCsv.h"

namespace mv {

std::string WriteChannelList(const Document& doc, ChannelListLayout layout, int g)
{
    return layout == ChannelListLayout::Own ? WriteOwnCsv(doc, g) : WriteChirpCsv(doc, g);
}

}  // namespace mv
