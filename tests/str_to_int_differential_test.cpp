#include "platform/str_to_int.h"
#include "tests/support/program_outcome.h"
#include "tests/support/str_to_int_model.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

// The program's conversion against a second reading of its grammar, on a large seeded
// corpus of texts made of the characters that matter to it.
namespace {

class Corpus
{
public:
    explicit Corpus(std::uint32_t seed)
        : FRandom(seed)
    {}

    QString Next()
    {
        switch (Pick(10)) {
        case 0:
        case 1:
        case 2:
            return Pieces();
        case 3:
        case 4:
        case 5:
            return Shaped(Digits(Pick(12) + 1));
        case 6:
        case 7:
            return Shaped(NearABound());
        case 8:
            return VeryLong();
        default:
            return Shaped(QString::number(Between(-(1LL << 34), 1LL << 34), 10 + 6 * Pick(2)));
        }
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FRandom); }
    std::int64_t Between(std::int64_t low, std::int64_t high)
    {
        return std::uniform_int_distribution<std::int64_t>(low, high)(FRandom);
    }
    bool OneIn(int n) { return Pick(n) == 0; }

    // Any mix of the characters and prefixes the grammar cares about, and some it does not.
    QString Pieces()
    {
        static const std::array<const char16_t *, 28> pieces{
            u" ",      u" ",      u"+",  u"-",      u"0",      u"1",          u"7",
            u"9",      u"5",      u"a",  u"F",      u"f",      u"$",          u"x",
            u"X",      u"0x",     u"0X", u"\t",     u"g",      u"z",          u".",
            u"\u00e8", u"\u20ac", u"e",  u"\u0663", u"\uff11", u"\U0001F600", u"\n"};
        QString text;
        for (int count = Pick(12) + 1; count > 0; --count)
            text += QString::fromUtf16(pieces.at(static_cast<std::size_t>(Pick(pieces.size()))));
        return text;
    }

    QString Digits(int count)
    {
        static const QString alphabet = QStringLiteral("0123456789abcdefABCDEF");
        const int span = OneIn(2) ? 10 : 22;
        QString digits;
        for (int i = 0; i < count; ++i)
            digits += alphabet[Pick(span)];
        return digits;
    }

    // Numbers at and next to the ends of the 32-bit range, in decimal and hexadecimal.
    QString NearABound()
    {
        static const std::array<std::int64_t, 6> bounds{
            2147483647LL, -2147483648LL, 4294967295LL, 4294967296LL, 0, -1};
        const std::int64_t value
            = bounds.at(static_cast<std::size_t>(Pick(bounds.size()))) + Between(-3, 3);
        if (OneIn(2))
            return QString::number(value);
        QString hex = QString::number(static_cast<std::uint64_t>(value) & 0x1FFFFFFFFULL, 16);
        return OneIn(2) ? hex.toUpper() : hex;
    }

    // Leading blanks, a sign or a hexadecimal prefix, leading zeros, and at times a stray
    // character before or after.
    QString Shaped(QString number)
    {
        static const std::array<const char *, 9> prefixes{"",  "",  "+",  "-", "$",
                                                          "x", "X", "0x", "-$"};
        QString text = QString(OneIn(2) ? 0 : Pick(4), u' ');
        if (!number.startsWith(u'-'))
            text += QLatin1String(prefixes.at(static_cast<std::size_t>(Pick(prefixes.size()))));
        if (OneIn(3))
            number = QString(Pick(12), u'0') + number;
        text += number;
        if (OneIn(8))
            text.insert(Pick(static_cast<int>(text.size()) + 1), Pieces().front());
        return text;
    }

    QString VeryLong()
    {
        const int length = 100 + Pick(5000);
        switch (Pick(4)) {
        case 0:
            return QString(length, u'0') + Shaped(NearABound());
        case 1:
            return QString(length, u' ') + Shaped(Digits(Pick(10) + 1));
        case 2:
            return Shaped(Digits(length));
        default:
            return Shaped(QString(length, u'0') + NearABound()) + QString(OneIn(2), u' ');
        }
    }

    std::mt19937 FRandom;
};

TEST(TextToIntegerAgainstItsGrammar, GivesTheSameValueOrTheSameErrorOnEveryText)
{
    constexpr int Texts = 400000;
    Corpus corpus(20240612);
    int accepted = 0;
    int mismatches = 0;
    for (int i = 0; i < Texts && mismatches < 20; ++i) {
        const QString text = corpus.Next();
        const ConversionOutcome expected = StrToIntModel(text);
        const ConversionOutcome actual = ProgramOutcome(StrToInt, text);
        if (actual != expected) {
            ++mismatches;
            ADD_FAILURE() << "text \"" << text.left(200).toStdString() << "\" (" << text.size()
                          << " characters): program " << ::testing::PrintToString(actual)
                          << ", grammar " << ::testing::PrintToString(expected);
        }
        accepted += expected.value.has_value();
    }
    // The corpus is useless unless both sides of the grammar are well represented.
    EXPECT_GT(accepted, Texts / 5);
    EXPECT_LT(accepted, Texts * 4 / 5);
    RecordProperty("texts", Texts);
    RecordProperty("accepted", accepted);
}

} // namespace
