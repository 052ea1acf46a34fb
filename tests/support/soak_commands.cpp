#include "tests/support/soak_commands.h"

#include "tests/support/message_box_catcher.h"

#include "sim/ball.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>
#include <vector>

namespace {

// Commands run in batches, each with its own box catcher, so the record of the boxes
// seen does not grow with the run.
constexpr int Batch = 100;

} // namespace

SoakCommands::SoakCommands(TForm1 &window, std::uint32_t seed)
    : FWindow(window)
    , FRandom(seed)
{}

bool SoakCommands::Run(int count)
{
    while (count > 0) {
        const int batch = std::min(count, Batch);
        if (!RunBatch(batch))
            return false;
        count -= batch;
    }
    return true;
}

bool SoakCommands::RunBatch(int count)
{
    MessageBoxCatcher boxes;
    std::vector<QString> rejected;
    for (int i = 0; i < count; ++i, ++FCommands) {
        const int command = FLaunched ? Pick(12) : 2;
        if (command == 0) {
            Click("Button1"); // "Alt"
        } else if (command <= 8) {
            Click(("Button" + std::to_string(command + 1)).c_str());
            FLaunched = true;
        } else {
            const QString bad = TypeTexts();
            Click("Button10"); // "Imposta"
            if (bad.isNull())
                FLaunched = true;
            else
                rejected.push_back(bad);
        }
        if (FLaunched)
            FWindow.GetPalla()->Muovi(nullptr);
        QCoreApplication::processEvents();
    }
    // Long enough for every wall to check at least once.
    QTest::qWait(60);

    FErrorsExpected += static_cast<int>(rejected.size());
    FErrorsShown += static_cast<int>(boxes.seen().size());
    if (boxes.seen().size() != rejected.size()) {
        FProblem = QStringLiteral("%1 error boxes for %2 bad texts")
                       .arg(boxes.seen().size())
                       .arg(rejected.size());
        return false;
    }
    for (std::size_t i = 0; i < rejected.size(); ++i) {
        const QString expected
            = u'\'' + rejected[i] + QStringLiteral("' is not a valid integer value.");
        if (boxes.seen()[i].text != expected) {
            FProblem
                = QStringLiteral("box said \"%1\", not \"%2\"").arg(boxes.seen()[i].text, expected);
            return false;
        }
    }
    if (QApplication::activeModalWidget() != nullptr) {
        FProblem = QStringLiteral("a box is still open");
        return false;
    }
    return true;
}

void SoakCommands::Click(const char *button)
{
    QTest::mouseClick(FWindow.findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
}

QString SoakCommands::TypeTexts()
{
    const std::array<QString, 3> good{GoodText(-200, 3000), GoodText(-1000, 1000),
                                      GoodText(-60, 200)};
    const int badAt = Pick(2) ? Pick(3) : -1;
    QString bad;
    for (int i = 0; i < 3; ++i) {
        QString text = good.at(static_cast<std::size_t>(i));
        if (i == badAt)
            bad = text = BadText();
        FWindow.findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(i + 1))->setText(text);
    }
    return bad;
}

QString SoakCommands::GoodText(std::int32_t low, std::int32_t high)
{
    const std::int32_t value = std::uniform_int_distribution<std::int32_t>(low, high)(FRandom);
    switch (Pick(6)) {
    case 0:
        return QStringLiteral("  %1").arg(value);
    case 1:
        return QStringLiteral("$%1").arg(static_cast<std::uint32_t>(value), 0, 16);
    case 2:
        return Pick(2) ? QStringLiteral("2147483647") : QStringLiteral("-2147483648");
    default:
        return QString::number(value);
    }
}

QString SoakCommands::BadText()
{
    static const std::array<const char16_t *, 12> texts{
        u"abc", u"",         u"200 ",    u"\t5", u"2147483648", u"$100000000",
        u"1.5", u"<b>x</b>", u"\u20ac9", u"0x",  u"+-1",        u"-$5"};
    return QString::fromUtf16(texts.at(static_cast<std::size_t>(Pick(texts.size()))));
}
