#include "platform/exceptions.h"
#include "platform/str_to_int.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Case
{
    const char16_t *text;
    std::optional<std::int32_t> value; // none: the text is rejected
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << '"' << QString::fromUtf16(c.text).toStdString() << '"';
}

class TextToInteger : public ::testing::TestWithParam<Case>
{};

TEST_P(TextToInteger, AcceptsExactlyTheNumbersOfItsGrammar)
{
    const QString text = QString::fromUtf16(GetParam().text);
    if (GetParam().value) {
        EXPECT_EQ(StrToInt(text), *GetParam().value);
    } else {
        EXPECT_THROW(StrToInt(text), EConvertError);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextToInteger,
    ::testing::Values(
        // decimal, with blanks before and signs
        Case{u"150", 150}, Case{u"0", 0}, Case{u"-0", 0}, Case{u"+7", 7}, Case{u"-20", -20},
        Case{u"   200", 200}, Case{u"007", 7}, Case{u"2147483647", 2147483647},
        Case{u"-2147483648", -2147483647 - 1}, Case{u"00000000000000000000042", 42},
        // hexadecimal after $, x, X or 0x
        Case{u"$5A", 90}, Case{u"x5a", 90}, Case{u"X5A", 90}, Case{u"0x5A", 90}, Case{u" $ff", 255},
        Case{u"$7FFFFFFF", 2147483647}, Case{u"$80000000", -2147483647 - 1}, Case{u"$FFFFFFFF", -1},
        Case{u"$000000001", 1}, Case{u"$0", 0},
        // rejected
        Case{u"", std::nullopt}, Case{u"   ", std::nullopt}, Case{u"abc", std::nullopt},
        Case{u"200 ", std::nullopt}, Case{u"2 0", std::nullopt}, Case{u"\t5", std::nullopt},
        Case{u"+", std::nullopt}, Case{u"-", std::nullopt}, Case{u"+-1", std::nullopt},
        Case{u"2147483648", std::nullopt}, Case{u"-2147483649", std::nullopt},
        Case{u"99999999999999999999", std::nullopt}, Case{u"$", std::nullopt},
        Case{u"0x", std::nullopt}, Case{u"0X5", std::nullopt}, Case{u"-$5", std::nullopt},
        Case{u"+0x5", std::nullopt}, Case{u"$100000000", std::nullopt}, Case{u"$5G", std::nullopt},
        Case{u"1.5", std::nullopt}, Case{u"1e3", std::nullopt}, Case{u"\u0663", std::nullopt},
        Case{u"\uff11", std::nullopt},
        // the characters just beside the hexadecimal digits' ranges
        Case{u"$:", std::nullopt}, Case{u"$@", std::nullopt}, Case{u"$`", std::nullopt}));

TEST(TextToInteger, NamesTheWholeTextInItsError)
{
    try {
        StrToInt(QStringLiteral(" <b>x</b> "));
        FAIL() << "no error";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("' <b>x</b> ' is not a valid integer value"));
    }
}

} // namespace
