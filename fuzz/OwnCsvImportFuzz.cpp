// Any text imported as the own CSV channel list (see ChannelListImport.h).

#include "ChannelListImport.h"
#include "core/exchange/OwnCsv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return mv::fuzz::ChannelListImportOneInput(data, size, mv::ExchangeFormat::Csv,
                                               [](const mv::Document& doc, std::optional<int> g) { return mv::WriteOwnCsv(doc, g); });
}
