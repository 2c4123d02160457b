/*
 * Removes or adds '&' accelerator marks in captions. StripAccelerator turns "&&" into "&" and
 * drops a lone '&' before its letter. It removes a "(&X)" mark together with the spaces before it.
 * WithAcceleratorMark adds '&' before the letter of a caption ending in "(X)".
 */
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

std::string WithAcceleratorMark(std::string_view caption)
{
    // Example: "Open (O)" becomes "Open (&O)". A caption that already holds any '&' is returned as
    // it is, so marks are never doubled.
    if (caption.find('&') != std::string_view::npos || caption.size() < 3) return std::string(caption);
    const std::size_t n = caption.size();
    const char letter = caption[n - 2];
    const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z') ||
                          (letter >= '0' && letter <= '9');
    if (caption[n - 3] != '(' || caption[n - 1] != ')' || !isLetter) return std::string(caption);
    return std::string(caption.substr(0, n - 2)) + '&' + std::string(caption.substr(n - 2));
}

}  // namespace mv
