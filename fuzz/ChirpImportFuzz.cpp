// Any text imported as a CHIRP CSV channel list (see ChannelListImport.h).

#include "ChannelListImport.h"
#include "core/exchange/ChirpCsv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return mv::fuzz::ChannelListImportOneInput(data, size, mv::ExchangeFormat::Chirp,
                                               [](const mv::Document& doc, std::optional<int> g) {
                                                   // Without a target group the rows went to the selected group.
                                                   return mv::WriteChirpCsv(doc, g.value_or(doc.Record.SelectedGroup));
                                               });
}
