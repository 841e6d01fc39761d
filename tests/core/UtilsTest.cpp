/*
 * Checks the small helpers for dates, durations, numbers, account texts, lists and stored
 * settings, mostly as tables of input and expected text. The date test changes the process's time
 * zone and puts it back through a scope guard. The settings test drives expiry from a virtual wall
 * clock and calls init() again to stand for a new run of the program.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "core/utils/ArrayUtil.h"
#include "core/utils/CookieStore.h"
#include "core/utils/DateUtil.h"
#include "core/utils/FromatNumber.h"
#include "core/utils/RegExpTool.h"
#include "core/utils/SystemUtil.h"
#include "core/utils/TimeUtil.h"
#include "platform/loop/Clock.h"
#include "platform/loop/Loop.h"
#include "support/TestDevice.h"

namespace velmor {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

void expectTexts(const Texts& cases) {
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// Sets the process's time zone for one scope. The destructor removes TZ and does not restore an
// earlier value, so scopes must not nest.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        setenv("TZ", zone, 1);
        // The C library reads TZ again only when told to.
        tzset();
    }
    ~TimeZone() {
        unsetenv("TZ");
        tzset();
    }
};

TEST(DateUtil, DatesFollowTheDeviceAndTheServerClockDoesNot) {
    constexpr double kTime = 1'394'000'000'000;
    // The same instant is 06:13 in UTC and 22:13 the day before in a zone eight hours behind.
    for (const auto& [zone, text] : Texts{{"UTC0", "2014-3-5 06:13"}, {"PST8", "2014-3-4 22:13"}}) {
        const TimeZone device(zone.c_str());
        EXPECT_EQ(DateUtil::getGreenwichDateTime(kTime), text);
        // The server clock runs eight hours ahead of UTC, so this is 14:13:20 on weekday 3
        // whichever zone the device is in.
        EXPECT_EQ(DateUtil::getTimestampDate(kTime), (WallClock{2014, 3, 5, 14, 13, 20, 3}));
        EXPECT_EQ(DateUtil::getLocalTime(DateUtil::getLocalDate(kTime)), kTime);
        // Months count from 1 and a day past the end of its month carries over: 33 December 2014
        // is 2 January 2015.
        EXPECT_EQ(DateUtil::getGreenwichDate(DateUtil::getLocalTime({2014, 12, 33})), "2015-1-2");
    }
}

TEST(TimeUtil, WritesDurations) {
    using namespace TimeUtil;
    // format takes milliseconds and drops the rest of a second, the others take seconds. The top
    // unit never rolls over, so 6000 s are 100 minutes. 93784 s are 1 day, 2 h, 3 min and 4 s;
    // 86700 s are 1 day and 5 min, where the zero hours are left out but the zero seconds stay.
    // formatTime names only the largest unit, so 3599 s are 59m.
    expectTexts({{format(59'999), "00:59"},
                 {format(6'000'000), "100:00"},
                 {formatShortTime(3725), "01:02:05"},
                 {formatShortTime(360'000), "100:00:00"},
                 {formatShortDayTime(93'784), "01:02:03:04:"},
                 {formatShortDayTime(86'700), "01:05:00:"},
                 {formatTime(3600, "h", "m", "s", "now"), "1h"},
                 {formatTime(3599, "h", "m", "s", "now"), "59m"},
                 {formatTime(0, "h", "m", "s", "now"), "now"}});
}

TEST(FromatNumber, WritesNumbers) {
    using namespace FromatNumber;
    // W stands for ten thousand and Y for a hundred million. Groups after the first are padded to
    // four digits, so 10005 is 1W0005. A number that is whole in its largest unit stops there, as
    // 5W does, while 123450000 keeps its last 0000.
    const auto money = [](int64_t number) { return doMoney(number, {"W", "Y"}); };
    // radix rounds halves up, so 0.25 gives 0.3, where rounding to even would give 0.2. zh_cn cuts
    // the fraction off, and file sizes drop the part of a K, so one byte short of 1M is 1023K.
    expectTexts({{radix(5, 1), "5.0"},
                 {radix(0.05, 1), "0.1"},
                 {radix(0.25, 1), "0.3"},
                 {radix(99.96, 1), "100.0"},
                 {zh_cn(999.9), "999"},
                 {zh_cn(-123'456), "-123,456"},
                 {zh_cn(1'234'567), "1,234,567"},
                 {money(123), "123"},
                 {money(10'005), "1W0005"},
                 {money(123'456'789), "1Y2345W6789"},
                 {money(123'450'000), "1Y2345W0000"},
                 {money(50'000), "5W"},
                 {money(300'000'000), "3Y"},
                 {SystemUtil::getFileSize(1023), "0K"},
                 {SystemUtil::getFileSize(1024 * 1024 - 1), "1023K"},
                 {SystemUtil::getFileSize(1024 * 1024), "1.0M"}});
}

TEST(RegExpTool, ChecksAccountTexts) {
    using namespace RegExpTool;
    // Four and twenty characters are the shortest and longest names tried that pass; three and
    // twenty-one fail.
    for (const char* name : {"a_1Z", "12345678901234567890"}) EXPECT_TRUE(checkUser(name)) << name;
    // The name ending in a line break matters because the end anchor of some regular expressions
    // matches just before one.
    for (const char* name : {"abc", "123456789012345678901", "ab cd", "ab-cd", "abc中", "abcd\n"}) {
        EXPECT_FALSE(checkUser(name)) << name;
    }
    // Length is counted in characters, not bytes: the Chinese character alone takes three bytes in
    // UTF-8, yet the text has length 2.
    EXPECT_TRUE(chSt("中a", 2, 2));
    EXPECT_FALSE(chSt("한글", 2, 8));
    EXPECT_FALSE(chSt("一二三四五六七八九", 2, 8));
    // The address may stand anywhere within the text.
    EXPECT_TRUE(checkEmail("write to o'neil@mail-1.example.org today"));
    EXPECT_FALSE(checkEmail("a@b"));
    EXPECT_FALSE(checkPassword("secret'1"));
    // The ideographic and the no-break space lie outside ASCII, so a check for ASCII blanks alone
    // would let them through.
    for (const char* blank : {" ", "\t", "\u3000", "\u00A0"}) {
        EXPECT_FALSE(checkPassword(std::string("secret") + blank + "1")) << blank;
        EXPECT_FALSE(checkRoleName(std::string("勇") + blank + "者")) << blank;
    }
    EXPECT_TRUE(checkPassword("秘密の合言葉"));
    EXPECT_TRUE(checkRoleName("勇者"));
    expectTexts({{trim(" \ta b\n"), "a b"},
                 {trim("  "), ""},
                 {trim("\u3000\u00A0勇\u3000者\u00A0 \u3000"), "勇\u3000者"},
                 {trim("\u00A0\u00A0"), ""}});
}

TEST(ArrayUtil, ComparesAndPicks) {
    using namespace ArrayUtil;
    using Numbers = std::vector<int>;
    const platform::Loop loop;
    // Compared as text, "9" comes after "10".
    EXPECT_EQ(sortStrings("9", "10"), 1);
    // Both sides count as whole numbers: 1.9 is cut to 1, and true is 1.
    EXPECT_EQ(sortStrings2(1.9, true), 0);

    // The doubled 4 is reported twice, since additions are not made unique.
    const auto change = getAddDel<int>({1, 2, 3}, {4, 2, 3, 4});
    EXPECT_EQ(change.add, (Numbers{4, 4}));
    EXPECT_EQ(change.del, Numbers{1});

    Numbers list{1, 2, 1, 3};
    removeItem(list, 9);
    // Removes only the first 1, leaving 2, 1, 3. Asking randomGet for as many items as there are
    // then returns them in their own order.
    removeItem(list, 1);
    EXPECT_EQ(randomGet(list, 3), (Numbers{2, 1, 3}));
    // Five picks stay five after duplicates are dropped, so no element was picked twice.
    EXPECT_EQ(deWeight(randomGet<int>({1, 2, 3, 4, 5, 6}, 5)).size(), 5u);

    struct Buff {
        int BaseId;
    } buff{5};
    EXPECT_EQ(checkProperty(std::vector{&buff}, &Buff::BaseId, "5"), &buff);
    EXPECT_EQ(checkProperty(std::vector{&buff}, &Buff::BaseId, 6), nullptr);
}

TEST(CookieStore, KeepsEntriesAcrossRunsUntilTheyExpire) {
    const auto clock = std::make_shared<platform::VirtualClock>(1000);
    platform::Loop loop(clock, 1);
    const TestDevice device;
    CookieStore::init("game");
    EXPECT_TRUE(CookieStore::GetValue("music_vol").isNone());
    // Zero is a value like any other and must not be taken for a missing entry.
    CookieStore::put("music_vol", 0);
    CookieStore::put("brief", true, 60);
    // The file is already up to date after put(). createTime is in milliseconds and expires in
    // seconds, where 0 means that the entry never expires.
    EXPECT_EQ(platform::files::read(device.storageFolder() + "/game.json"),
              R"({"cookie":{"key_music_vol":{"values":0,"createTime":1000,"expires":0},)"
              R"("key_brief":{"values":true,"createTime":1000,"expires":60}}})");

    CookieStore::init("game");
    // Created at 1000 with 60 s to live, "brief" still holds at 61000 exactly and is out of time
    // one millisecond later.
    clock->setWall(61'000);
    EXPECT_TRUE(CookieStore::contains("music_vol"));
    EXPECT_FALSE(CookieStore::testTimeOut("brief"));
    clock->setWall(61'001);
    EXPECT_TRUE(CookieStore::testTimeOut("brief"));
    EXPECT_FALSE(CookieStore::testTimeOut("music_vol"));

    CookieStore::remove("music_vol");
    CookieStore::init("game");
    // A missing entry counts as expired.
    EXPECT_TRUE(CookieStore::testTimeOut("music_vol"));
}

}  // namespace
}  // namespace velmor
