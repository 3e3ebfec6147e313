/*
 * Checks data::commaTextLines, which splits one text into lines, against a table of inputs and
 * expected lines run as one parameterized test. The table fixes the rules. Blanks, control
 * characters and commas separate items, and a trailing comma adds nothing. Double quotes keep
 * blanks, and a doubled quote inside them stands for one. An unclosed quote loses its last
 * character.
 */
#include "data/CommaText.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// One row of the table; name becomes the test's name.
struct CommaCase {
    const char* name;
    std::string text;
    Lines lines;
};

class CommaTextTest : public ::testing::TestWithParam<CommaCase> {};

TEST_P(CommaTextTest, SplitsIntoLines) {
    EXPECT_EQ(data::commaTextLines(GetParam().text), GetParam().lines);
}

// An unclosed quote drops its last UTF-8 character whole, two or four bytes, but only one byte
// when that byte is a stray continuation byte or ends a sequence cut short; the name generator
// returns each row's name, and gtest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Rules, CommaTextTest,
    ::testing::Values(
        CommaCase{"PlainName", "sample.dts", {"sample.dts"}},
        CommaCase{"BlankSplits", "log 1.dts", {"log", "1.dts"}},
        CommaCase{"CommaSplits", "a,b", {"a", "b"}},
        CommaCase{"TwoCommasGiveEmptyLine", "a,,b", {"a", "", "b"}},
        CommaCase{"BlankBetweenCommas", "a, ,b", {"a", "", "b"}},
        CommaCase{"LeadingComma", ",a", {"", "a"}},
        CommaCase{"TrailingCommaAddsNothing", "a,", {"a"}},
        CommaCase{"BlanksAroundIgnored", "  a  ", {"a"}},
        CommaCase{"ControlCharactersSplit", "a\tb\nc", {"a", "b", "c"}}, CommaCase{"Empty", "", {}},
        CommaCase{"QuotedKeepsBlanks", "\"a b\",c", {"a b", "c"}},
        CommaCase{"DoubledQuote", "\"a\"\"b\"", {"a\"b"}},
        CommaCase{"UnclosedQuoteDropsLastCharacter", "\"abc", {"ab"}},
        CommaCase{"UnclosedQuoteWithDoubledQuote", "\"a\"\"b", {"a\""}},
        CommaCase{"UnclosedQuoteDropsAWholeCharacter", "\"x \xc4\x8d", {"x "}},
        CommaCase{"UnclosedQuoteDropsAFourByteCharacter", "\"a\xf0\x9f\x93\x88", {"a"}},
        CommaCase{"UnclosedQuoteDropsOneStrayByte", "\"ab\x80", {"ab"}},
        CommaCase{"UnclosedQuoteDropsOneByteOfABrokenCharacter", "\"a\xe2\x82", {"a\xe2"}},
        CommaCase{"LoneQuote", "\"", {""}},
        CommaCase{"TextAfterClosingQuote", "\"a\"b", {"a", "b"}},
        CommaCase{"QuoteInsidePlainItem", "a\"b", {"a\"b"}},
        CommaCase{"NonAsciiBelongsToItem", "m\xc3\xa9r\xc3\xa9s 1", {"m\xc3\xa9r\xc3\xa9s", "1"}},
        CommaCase{
            "FilterTitleBeforeAnyLoad", "-Prikazi sve zapise", {"-Prikazi", "sve", "zapise"}}),
    [](const ::testing::TestParamInfo<CommaCase>& info) { return std::string(info.param.name); });

}  // namespace
