/*
 * Splits a text into items with one forward scanner: commaTextLines skips blanks, reads a quoted
 * or plain item, then skips blanks and at most one comma before the next item. Scanner holds only
 * a view and a position, so the text must outlive it.
 */
#include "data/CommaText.h"

namespace data {
namespace {

constexpr char Quote = '"';

// How many bytes the text's last UTF-8 character takes: a lead byte with the
// continuation bytes it announces, or one byte where the text is not UTF-8 there
// (a file name may hold any bytes).
std::size_t lastCharacterLength(std::string_view text) {
    auto isContinuation = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    std::size_t continuations = 0;
    // Counts at most three trailing continuation bytes; for "é" (C3 A9) that is one, and lead C3
    // announces one, so the length is 2.
    while (continuations < 3 && continuations < text.size() &&
           isContinuation(static_cast<unsigned char>(text[text.size() - 1 - continuations]))) {
        ++continuations;
    }
    // No continuation, or nothing but continuations, leaves no lead byte to check.
    if (continuations == 0 || continuations == text.size()) {
        return 1;
    }
    const auto lead = static_cast<unsigned char>(text[text.size() - 1 - continuations]);
    const std::size_t announced = lead >= 0xF0 && lead < 0xF8   ? 3
                                  : lead >= 0xE0 && lead < 0xF0 ? 2
                                  : lead >= 0xC0 && lead < 0xE0 ? 1
                                                                : 0;
    return announced == continuations ? continuations + 1 : 1;
}

bool isBlank(char c) {
    const auto code = static_cast<unsigned char>(c);
    // Code 0 is not blank, so a NUL byte stays inside a plain item.
    return code >= 1 && code <= 32;
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return position_ >= text_.size(); }
    char peek() const { return text_[position_]; }

    void skipBlanks() {
        while (!atEnd() && isBlank(peek())) {
            ++position_;
        }
    }

    std::string quotedItem() {
        ++position_;  // the opening quote
        std::string item;
        while (!atEnd()) {
            const char c = text_[position_++];
            if (c != Quote) {
                item.push_back(c);
            } else if (!atEnd() && peek() == Quote) {
                item.push_back(Quote);
                ++position_;
            } else {
                return item;
            }
        }
        // Reached the end without a closing quote: the last whole character is dropped.
        if (!item.empty()) {
            item.resize(item.size() - lastCharacterLength(item));
        }
        return item;
    }

    std::string plainItem() {
        const std::size_t start = position_;
        while (!atEnd() && !isBlank(peek()) && peek() != ',') {
            ++position_;
        }
        return std::string(text_.substr(start, position_ - start));
    }

    void skip() { ++position_; }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

}  // namespace

std::vector<std::string> commaTextLines(std::string_view text) {
    std::vector<std::string> lines;
    Scanner scanner(text);
    scanner.skipBlanks();
    while (!scanner.atEnd()) {
        lines.push_back(scanner.peek() == Quote ? scanner.quotedItem() : scanner.plainItem());
        scanner.skipBlanks();
        // Only one comma is consumed: in "a,,b" the second comma makes plainItem return an empty
        // item, and in "a," nothing follows the comma, so no item is added.
        if (!scanner.atEnd() && scanner.peek() == ',') {
            scanner.skip();
            scanner.skipBlanks();
        }
    }
    return lines;
}

}  // namespace data
