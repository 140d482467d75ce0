// SPDX-License-Identifier: GPL-3.0-or-later
// Random use of the window: keystrokes, pastes, clicks, the menu command and
// closing the window, with message boxes answered at random. After every step
// the window must hold its invariants; a failure names the seed and the step,
// so that the run can be replayed.
#include "arraymax/tests/fixture.h"
#include "shared/core/conv.h"
#include "shared/tests/random_use.h"
#include "shared/ui/controls/shape.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <random>

using namespace arraymax;

namespace {

using arraymax::testing::CountLine;
using arraymax::testing::Grey;
using arraymax::testing::Red;

bool endsInDigit(const QString &text) {
    return !text.isEmpty() && text.back().unicode() >= u'0' && text.back().unicode() <= u'9';
}

bool isMinus(const QString &text, qsizetype at) {
    return at >= 0 && at < text.size() && text.at(at) == QLatin1Char('-');
}

// The one-by-one box keeps up to five digits with a minus before them, the
// minus alone too.
bool elementKept(const QString &text) {
    return text == QStringLiteral("-") || (endsInDigit(text) && text.size() <= (isMinus(text, 0) ? 6 : 5));
}

// The list box keeps a text that ends in a digit, in white space, which parts
// values as a blank does, or in a minus that starts a value.
bool listKept(const QString &text) {
    const qsizetype last = text.size() - 1;
    return endsInDigit(text) || (!text.isEmpty() && text.back().isSpace()) ||
           (isMinus(text, last) && (last == 0 || text.at(last - 1).isSpace()));
}

class RandomUse {
public:
    explicit RandomUse(uint32_t seed) : rng_(seed) {
        program_.forms().onLastUnload = [this] { ++ends_; };
        open();
    }
    ~RandomUse() {
        program_.mw().unload();
        testkit::settle();
    }

    // One random action; returns what it did, for the failure message.
    QString step() {
        if (pick(4) == 0)
            dialogs_.answers.push_back(
                std::array{core::Answer::Ok, core::Answer::Yes, core::Answer::No}[pick(3)]);
        changed_ = nullptr;
        const int roll = pick(100);
        if (roll < 30) return typeText();
        if (roll < 48) return pressKey();
        if (roll < 62) return paste();
        if (roll < 96) return click();
        if (roll < 99) return menuCommand();
        return reopen();
    }

    void checkInvariants(const QString &action) {
        const MW &mw = program_.mw();
        EXPECT_GE(mw.nextIdx(), 1) << action.toStdString();
        EXPECT_LE(mw.nextIdx(), Capacity + 1) << action.toStdString();
        EXPECT_LE(one_->text().size(), 6) << action.toStdString();
        EXPECT_LE(all_->text().size(), 32767) << action.toStdString();
        // The box whose change ran last decides the indicator; a step that
        // changed neither box leaves it as it was.
        if (changed_ == one_) expected_ = elementKept(one_->text()) ? Grey : Red;
        if (changed_ == all_) expected_ = listKept(all_->text()) ? Grey : Red;
        EXPECT_EQ(indicator(), expected_) << action.toStdString() << " one=" << one_->text().toStdString()
                                          << " all=" << all_->text().left(20).toStdString();
        if (endTaken_) {
            EXPECT_TRUE(program_.mw().arrayText().endsWith(CountLine + core::numText(mw.nextIdx() - 1)))
                << action.toStdString();
            endTaken_ = false;
        }
        EXPECT_EQ(ends_, closes_) << "the program ends exactly when its window closes";
    }

private:
    int pick(int n) { return int(rng_() % uint32_t(n)); }

    void open() {
        program_.start();
        QWidget &window = program_.mw().window();
        QApplication::setActiveWindow(&window);
        one_ = window.findChild<QLineEdit *>(QStringLiteral("txt_One"));
        all_ = window.findChild<QLineEdit *>(QStringLiteral("txt_All"));
        ASSERT_TRUE(one_ && all_);
        for (QLineEdit *box : {one_.data(), all_.data()})
            QObject::connect(box, &QLineEdit::textChanged, box, [this, box] { changed_ = box; });
        expected_ = Grey;
    }

    uint32_t indicator() {
        return program_.mw().window().findChild<ui::Shape *>(QStringLiteral("war"))->fillColour();
    }

    QWidget *control(const char *name) {
        return program_.mw().window().findChild<QWidget *>(QString::fromLatin1(name));
    }

    // A text box, or whatever holds the focus (an option button or a button too).
    QWidget *target() {
        static const char *const names[] = {"txt_One", "txt_One", "txt_All", "txt_All", "txt_Array"};
        const int k = pick(6);
        QWidget *focus = QApplication::focusWidget();
        return k == 5 && focus ? focus : control(names[k]);
    }

    QString randomText(int maxLength) {
        static const QString pool = QStringLiteral("0123456789    -.eE+,;aZяЖ٣\t");
        QString text;
        for (int n = pick(maxLength + 1); n > 0; --n)
            text += pool[pick(int(pool.size()))];
        return text;
    }

    QString typeText() {
        QWidget *w = target();
        const QString text = pick(3) == 0 ? QString::number(pick(70000) - 35000) : randomText(6);
        const QString action = QStringLiteral("type '%1' into %2").arg(text, w->objectName());
        auto *box = w == one_ || w == all_ ? static_cast<QLineEdit *>(w) : nullptr;
        for (QChar ch : text) {
            const std::optional<QString> kept = box ? keptAfterTyping(box, ch) : std::nullopt;
            testkit::type(w, QString(ch));
            if (kept) {
                EXPECT_EQ(box->text().toStdString(), kept->toStdString())
                    << action.toStdString() << ", at " << QString(ch).toStdString();
            }
        }
        return action;
    }

    // What an entry box holds once ch is typed: a disabled box takes nothing;
    // otherwise ch goes in at the cursor, and the box keeps the new text only
    // when it ends as the box admits. Nothing is foretold for a control
    // character, which the box drops, or over a selection.
    std::optional<QString> keptAfterTyping(QLineEdit *box, QChar ch) {
        QString text = box->text();
        if (!box->isEnabled()) return text;
        if (!ch.isPrint() || box->hasSelectedText() || text.size() >= box->maxLength()) return std::nullopt;
        text.insert(box->cursorPosition(), ch);
        const bool keeps = box == one_ ? elementKept(text) : listKept(text);
        return keeps ? text : QString();
    }

    QString pressKey() {
        static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
            {Qt::Key_Home, Qt::NoModifier},      {Qt::Key_End, Qt::NoModifier},
            {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Right, Qt::NoModifier},
            {Qt::Key_Up, Qt::NoModifier},        {Qt::Key_Down, Qt::NoModifier},
            {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Return, Qt::NoModifier},    {Qt::Key_Space, Qt::NoModifier},
            {Qt::Key_A, Qt::ControlModifier},    {Qt::Key_X, Qt::ControlModifier},
            {Qt::Key_Z, Qt::ControlModifier},    {Qt::Key_Y, Qt::ControlModifier},
            {Qt::Key_V, Qt::ControlModifier},    {Qt::Key_Home, Qt::ShiftModifier},
        };
        const auto &[key, modifiers] = keys[pick(std::size(keys))];
        QWidget *w = target();
        QTest::keyClick(w, key, modifiers);
        return QStringLiteral("key %1/%2 on %3").arg(int(key)).arg(int(modifiers)).arg(w->objectName());
    }

    QString pastedText() {
        switch (pick(8)) {
        case 0:
            return QString(32767 + pick(10000), QLatin1Char('7'));
        case 1: {
            QString list; // up to as many values as the array holds, any that fit
            for (int n = 100 + pick(156); n > 0; --n)
                list += QString::number(pick(65536) - 32768) + QLatin1Char(' ');
            return list;
        }
        case 2:
            return QStringLiteral("-5 -32768 -7");
        case 3:
            return QStringLiteral("1e4 2E-3 1D2 -1.5e1 9e99");
        case 4:
            return QStringLiteral("The quick brown fox 42");
        case 5:
            return QStringLiteral("Ω≈ç √ 漢字 ") + randomText(4);
        case 6:
            return QStringLiteral("1\t2\n3\r\n4 ");
        default:
            return randomText(12);
        }
    }

    QString paste() {
        const QString text = pastedText();
        QApplication::clipboard()->setText(text);
        // Half the pastes go to the list box, where long texts and lists matter most.
        QWidget *w = pick(2) == 0 ? control("txt_All") : target();
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        return QStringLiteral("paste '%1' (%2 characters) into %3")
            .arg(text.left(30))
            .arg(text.size())
            .arg(w->objectName());
    }

    QString click() {
        static const char *const names[] = {"sel_One", "sel_All", "sel_All", "btn_Add", "btn_Add",
                                            "btn_Add", "btn_End", "btn_End", "btn_Max", "btn_Clear"};
        const char *name = names[pick(std::size(names))];
        auto *button = static_cast<QAbstractButton *>(control(name));
        const std::size_t boxes = dialogs_.shown.size();
        const bool ending = QByteArray(name) == "btn_End" && button->isEnabled();
        QTest::mouseClick(button, Qt::LeftButton);
        endTaken_ = ending && dialogs_.shown.size() == boxes;
        return QStringLiteral("click %1").arg(QString::fromLatin1(name));
    }

    QString menuCommand() {
        if (pick(2) == 0) {
            QTest::keyClick(&program_.mw().window(), Qt::Key_F1);
            return QStringLiteral("F1");
        }
        program_.mw().window().findChild<QAction *>(QStringLiteral("ab001"))->trigger();
        return QStringLiteral("menu ab001");
    }

    QString reopen() {
        program_.mw().window().close();
        testkit::settle();
        ++closes_;
        open();
        return QStringLiteral("close and start again");
    }

    std::mt19937 rng_;
    QTemporaryDir dir_;
    ui::ScriptedDialogs dialogs_;
    Program program_{dir_.path(), dialogs_};
    QPointer<QLineEdit> one_, all_;
    QLineEdit *changed_ = nullptr;
    uint32_t expected_ = Grey;
    bool endTaken_ = false;
    int ends_ = 0, closes_ = 0;
};

class RandomUseTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(RandomUseTest, TheWindowKeepsItsInvariants) {
    constexpr int Steps = 2500;
    const uint32_t seed = GetParam();
    RandomUse use(seed);
    for (int i = 1; i <= Steps && !HasFailure(); ++i) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed << ", step " << i);
        const QString action = use.step();
        use.checkInvariants(action);
    }
    ASSERT_FALSE(HasFailure()) << "replay with seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUseTest, ::testing::Values(1u, 20240611u, 777u), testkit::seedName);

} // namespace
