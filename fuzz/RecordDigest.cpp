/*
 * Copies each record member, in VisitRecord's order, into one RecordFileSize-byte string: integers
 * as their own in-memory bytes, other members as their Size-long Bytes array.
 */
#include "RecordDigest.h"

#include <cstring>
#include <type_traits>

namespace mv::fuzz {

std::string RecordBytesOf(const DataFileRecord& r)
{
    // No bounds check follows, so the visited members' sizes must add up to at most
    // RecordFileSize.
    std::string out(RecordFileSize, '\0');
    char* at = out.data();
    VisitRecord(r, [&at](const auto& member) {
        using M = std::decay_t<decltype(member)>;
        if constexpr (std::is_integral_v<M>) {
            std::memcpy(at, &member, sizeof member);
            at += sizeof member;
        } else {
            std::memcpy(at, member.Bytes.data(), M::Size);
            at += M::Size;
        }
    });
    return out;
}

}  // namespace mv::fuzz
