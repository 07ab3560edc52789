#include "platform/Cp1251.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>
#include <string_view>

namespace qo {

namespace {

// Length of the UTF-8 sequence that starts with lead byte c (1 for a stray byte).
std::size_t Utf8SequenceLength(unsigned char c)
{
    if (c >= 0xF0 && c <= 0xF4) return 4;
    if (c >= 0xE0) return c <= 0xEF ? 3 : 1;
    if (c >= 0xC2) return 2;
    return 1;
}

// Converts with iconv; a sequence that cannot be converted is replaced by '?'
// and skipped (`skip` tells how many input bytes it spans).
template <typename SkipLength>
std::string Convert(const char* to, const char* from, const std::string& in, SkipLength skip)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert " + std::string(from) + " to " + to);
    std::string out;
    out.reserve(in.size() * 2);
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char buffer[256];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, outPtr);
        if (r != static_cast<std::size_t>(-1)) continue;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL: an unconvertible or incomplete sequence.
        std::size_t n = skip(static_cast<unsigned char>(*inPtr));
        if (n > inLeft) n = inLeft;
        inPtr += n;
        inLeft -= n;
        out += '?';
    }
    iconv_close(cd);
    return out;
}

} // namespace

std::string Utf8ToCp1251(const std::string& utf8)
{
    return Convert("CP1251", "UTF-8", utf8, Utf8SequenceLength);
}

std::string Cp1251ToUtf8(const std::string& cp1251)
{
    return Convert("UTF-8", "CP1251", cp1251, [](unsigned char) { return std::size_t{1}; });
}

std::string CharactersOutsideCp1251(const std::string& utf8)
{
    std::string outside;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::string character = utf8.substr(i, Utf8SequenceLength(static_cast<unsigned char>(utf8[i])));
        i += character.size();
        if (Cp1251ToUtf8(Utf8ToCp1251(character)) != character && outside.find(character) == std::string::npos)
            outside += character;
    }
    return outside;
}

bool IsUtf8(const std::string& bytes)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char lead = byte(i);
        const std::size_t n = Utf8SequenceLength(lead);
        if (n == 1) {
            if (lead >= 0x80) return false; // a continuation byte or a lead no sequence has
            ++i;
            continue;
        }
        if (i + n > bytes.size()) return false;
        // The second byte's range rules out overlong forms, surrogates and
        // code points above U+10FFFF.
        unsigned char low = 0x80, high = 0xBF;
        if (lead == 0xE0) low = 0xA0;
        else if (lead == 0xED) high = 0x9F;
        else if (lead == 0xF0) low = 0x90;
        else if (lead == 0xF4) high = 0x8F;
        if (byte(i + 1) < low || byte(i + 1) > high) return false;
        for (std::size_t k = 2; k < n; ++k)
            if ((byte(i + k) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

std::string Cp1251OrUtf8ToUtf8(const std::string& bytes)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const bool marked = std::string_view(bytes).starts_with(kByteOrderMark);
    std::string text = marked ? bytes.substr(kByteOrderMark.size()) : bytes;
    if (IsUtf8(text)) return text;
    return Cp1251ToUtf8(bytes);
}

} // namespace qo
