#include "core/text/Accelerator.h"

namespace mv {

std::string StripAccelerator(std::string_view caption)
{
    std::string out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const char c = caption[i];
        if (c != '&') {
            out += c;
            continue;
        }
        if (i + 1 < caption.size() && caption[i + 1] == '&') {
            out += '&';
            ++i;
            continue;
        }
        // A bracketed mark "(&X)" after the caption goes as a whole.
        if (!out.empty() && out.back() == '(' && i + 2 < caption.size() && caption[i + 2] == ')') {
            out.pop_back();
            i += 2;
            while (!out.empty() && out.back() == ' ') out.pop_back();
        }
    }
    return out;
}

}  // namespace mv
