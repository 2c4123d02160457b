/*
 * Encodes a channel record into an 18-byte slot of the radio image and decodes it back. Each
 * frequency is split into three packed-BCD bytes holding its first six digits, plus a fine-offset
 * word holding its 10 Hz digit. Decoding reads the BCD bytes as text through HexPair, applies the
 * signed fine offset and clamps the result to eight digits. Flags and tone types are packed into
 * single bytes through the codec masks, so record values that are out of range never spill into
 * neighbouring bits. DecodeChannelSlot reports whether the receive frequency is decimal, and the
 * caller uses that to tell whether the slot holds a channel.
 */
#include "core/radio/ChannelSlot.h"

#include <algorithm>
#include <optional>

#include "core/radio/Codec.h"
#include "core/radio/CodecBytes.h"

namespace mv {

namespace {

// The largest sum ApplyFineOffset keeps, so its result always fits into EightDigits.
constexpr long long MaxStoredFrequency = 99999999;  // eight digits of hertz
// The stored text for "no frequency"; SentDigits turns it back into blank bytes.
constexpr std::string_view NoFrequency = "FFFFFFFF";

// Writes the decimal digits of value right-aligned into eight zero-filled places, e.g. 14525000
// gives "14525000" and 0 or a negative value gives "00000000"; digits beyond eight would be
// dropped.
std::string EightDigits(long long value)
{
    std::string s(8, '0');
    for (std::size_t i = 8; i-- > 0 && value > 0; value /= 10)
        s[i] = static_cast<char>('0' + value % 10);
    return s;
}

// Only meaningful for the characters 0..9; DecodeFrequency checks them with IsDecimalDigits before
// ApplyFineOffset reaches this.
long long DigitsValue(std::string_view digits)
{
    long long v = 0;
    for (char c : digits) v = v * 10 + (c - '0');
    return v;
}

// Always 0 or 1.
int SwitchBit(std::uint8_t flags, int bit) { return (flags >> bit) & 1; }

// Decodes one frequency (RX or TX) with its fine offset; returns false when the
// BCD bytes are not decimal digits, leaving freq untouched.
bool DecodeFrequency(const RadioImage& image, std::size_t freqAddress, std::size_t fineAddress,
                     FixedText<8>& freq, std::int16_t& fineMember)
{
    // A blank BCD byte reads as the pair "FF", so an empty slot fails the digit check below.
    const std::string text = BcdFrequencyText(image, freqAddress);
    const FineOffset fine = ReadFineOffset(image, fineAddress);
    // The member is 16-bit; the frequency below uses the full offset.
    fineMember = codec::SaturateToInt16(fine.Hz);
    // The fine member has already been set, even when the frequency is rejected here.
    if (!IsDecimalDigits(text)) return false;
    freq.Assign(ApplyFineOffset(text, fine));
    return true;
}

}  // namespace

std::string BcdFrequencyText(const RadioImage& image, std::size_t address)
{
    // Example: bytes 14 52 50 give "14525000"; the trailing "00" fills the 10 Hz and 1 Hz places
    // that the BCD bytes do not hold.
    return HexPair(image[address]) + HexPair(image[address + 1]) + HexPair(image[address + 2]) + "00";
}

bool IsDecimalDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

FineOffset ReadFineOffset(const RadioImage& image, std::size_t address)
{
    const std::uint8_t low = image[address];
    const std::uint8_t high = image[address + 1];
    FineOffset f;
    // Example: low 0x05 and high 0x81 give (1 * 256 + 5) * 10 = 2610 Hz, to be subtracted; the
    // 15-bit count tops out at 32767 * 10 = 327670 Hz.
    f.Hz = ((high & slot::FineHighMask) * 256 + low) * slot::FineUnitHz;
    f.Subtract = (high & slot::FineSubtract) != 0;
    return f;
}

std::string ApplyFineOffset(std::string_view digits, FineOffset fine)
{
    // Example: "14525000" with 2610 Hz subtracted gives 14522390; a sum below 0 or above eight
    // digits is clamped before it is formatted.
    long long v = DigitsValue(digits);
    v += fine.Subtract ? -static_cast<long long>(fine.Hz) : fine.Hz;
    return EightDigits(std::clamp(v, 0LL, MaxStoredFrequency));
}

namespace {

// The eight digits a frequency text is sent as; nothing when it has no BCD form.
std::optional<std::string> SentDigits(const FixedText<8>& freq)
{
    const std::string stored = freq.Str();
    // Eight F's mean no frequency and become blank bytes.
    if (stored == NoFrequency) return std::nullopt;
    std::string s = CutText(stored);
    // A shorter text is left-padded with zeros, e.g. "7100000" becomes "07100000"; a longer text
    // or one with non-digits has no BCD form.
    if (s.size() < 8) s.insert(0, 8 - s.size(), '0');
    if (s.size() != 8 || !IsDecimalDigits(s)) return std::nullopt;
    return s;
}

}  // namespace

std::array<std::uint8_t, slot::FreqBytes> FrequencyBytes(const FixedText<8>& freq)
{
    constexpr std::array<std::uint8_t, slot::FreqBytes> blank{memmap::Blank, memmap::Blank, memmap::Blank};
    const auto s = SentDigits(freq);
    if (!s) return blank;
    std::array<std::uint8_t, slot::FreqBytes> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>((((*s)[2 * i] - '0') << 4) | ((*s)[2 * i + 1] - '0'));
    return bytes;
}

std::array<std::uint8_t, slot::FineBytes> FineOffsetBytes(const FixedText<8>& freq)
{
    // Added to the six BCD digits: the 10 Hz digit in the low byte. The 1 Hz
    // digit is below what the radio holds.
    const auto s = SentDigits(freq);
    // For "14525030", digit 6 is '3', which gives 03 00, that is 30 Hz to add.
    return {static_cast<std::uint8_t>(s ? (*s)[6] - '0' : 0), 0x00};
}

void EncodeChannelSlot(const ChannelRecord& rec, RadioImage& image, std::size_t address)
{
    using codec::BitOf;
    using codec::ByteOf;
    // Only bytes +0..+15 are written; the two reserved bytes at +16 keep whatever the image held.
    const auto rx = FrequencyBytes(rec.RxFreq);
    const auto tx = FrequencyBytes(rec.TxFreq);
    for (std::size_t i = 0; i < slot::FreqBytes; ++i) {
        image[address + slot::RxFreq + i] = rx[i];
        image[address + slot::TxFreq + i] = tx[i];
    }
    const auto rxFine = FineOffsetBytes(rec.RxFreq);
    const auto txFine = FineOffsetBytes(rec.TxFreq);
    for (std::size_t i = 0; i < slot::FineBytes; ++i) {
        image[address + slot::RxFine + i] = rxFine[i];
        image[address + slot::TxFine + i] = txFine[i];
    }
    // Bits 0 and 2 stay 0, and BitOf keeps only the low bit of each member.
    image[address + slot::Flags] =
        ByteOf(BitOf(rec.Busy) << slot::BusyBit | BitOf(rec.Echo) << slot::EchoBit |
               BitOf(rec.HiCut) << slot::HiCutBit | BitOf(rec.Plus10kHz) << slot::Plus10kHzBit |
               BitOf(rec.NbAnl) << slot::NbAnlBit | BitOf(rec.RogerBeep) << slot::RogerBeepBit);
    // EncType goes into bits 2-3 and DecType into bits 0-1, e.g. EncType 2 with DecType 1 gives
    // 0x09.
    image[address + slot::ToneTypes] = ByteOf((rec.EncType & slot::ToneTypeMask) << slot::EncTypeShift |
                                              (rec.DecType & slot::ToneTypeMask));
    image[address + slot::DecCtcss] = ByteOf(rec.DecCtcss);
    image[address + slot::DecDcs] = ByteOf(rec.DecDcs);
    image[address + slot::EncCtcss] = ByteOf(rec.EncCtcss);
    image[address + slot::EncDcs] = ByteOf(rec.EncDcs);
}

bool DecodeChannelSlot(const RadioImage& image, std::size_t address, ChannelRecord& rec)
{
    // The RX result decides the return value, but the rest of the slot is read in either case.
    const bool rxNumeric =
        DecodeFrequency(image, address + slot::RxFreq, address + slot::RxFine, rec.RxFreq, rec.RxFine);
    // A slot without a transmit frequency (receive only, or damaged) reads as
    // "no frequency", never as whatever the record held before.
    if (!DecodeFrequency(image, address + slot::TxFreq, address + slot::TxFine, rec.TxFreq, rec.TxFine))
        rec.TxFreq.Assign(NoFrequency);

    const std::uint8_t flags = image[address + slot::Flags];
    rec.Busy = static_cast<std::int16_t>(SwitchBit(flags, slot::BusyBit));
    rec.Echo = static_cast<std::int16_t>(SwitchBit(flags, slot::EchoBit));
    rec.HiCut = static_cast<std::int16_t>(SwitchBit(flags, slot::HiCutBit));
    rec.Plus10kHz = static_cast<std::int16_t>(SwitchBit(flags, slot::Plus10kHzBit));
    rec.NbAnl = static_cast<std::int16_t>(SwitchBit(flags, slot::NbAnlBit));
    rec.RogerBeep = static_cast<std::int16_t>(SwitchBit(flags, slot::RogerBeepBit));

    const std::uint8_t types = image[address + slot::ToneTypes];
    rec.DecType = static_cast<std::int16_t>(types & slot::ToneTypeMask);
    rec.EncType = static_cast<std::int16_t>((types >> slot::EncTypeShift) & slot::ToneTypeMask);
    // The CTCSS and DCS bytes are copied unchanged into the 16-bit members.
    rec.DecCtcss = image[address + slot::DecCtcss];
    rec.DecDcs = image[address + slot::DecDcs];
    rec.EncCtcss = image[address + slot::EncCtcss];
    rec.EncDcs = image[address + slot::EncDcs];
    // On false, RxFreq keeps its old text while every other field has already been overwritten.
    return rxNumeric;
}

}  // namespace mv
