// The comma-text rule that turns a file name into the chart title's lines.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "data/CommaText.h"

namespace {

// Whether the bytes are well-formed UTF-8 (no overlong forms or surrogates).
bool isUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = data::commaTextLines(text);
    std::size_t bytes = 0;
    for (const std::string& line : lines) {
        bytes += line.size();
    }
    // Lines hold the text's characters and never more of them.
    FUZZ_CHECK(lines.size() <= size + 1);
    FUZZ_CHECK(bytes <= size);
    // A name in UTF-8 gives lines in UTF-8: no character is cut in two.
    if (isUtf8(text)) {
        for (const std::string& line : lines) {
            FUZZ_CHECK(isUtf8(line));
        }
    }
    // A text without quotes is split exactly at blanks, control characters and commas.
    if (text.find('"') == std::string_view::npos) {
        for (const std::string& line : lines) {
            for (char c : line) {
                const auto code = static_cast<unsigned char>(c);
                FUZZ_CHECK(c != ',' && !(code >= 1 && code <= 32));
            }
        }
    }
    return 0;
}
