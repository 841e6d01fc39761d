/*
 * Sends INIT_LANGUAGE with a small text table and style sheet, then checks what draws on them: tr
 * for texts, CSSer for formats and Characters::show for a whole field. MissingLog collects the
 * lookups that found nothing.
 */
#include "core/Manager.h"
#include "core/text/Characters.h"
#include "platform/text/TextField.h"
#include "support/GameTest.h"
#include "support/TestAssets.h"
#include "velmor/events/LanguageEvent.h"
#include "velmor/module/ConfigTable.h"

namespace velmor {
namespace {

class LanguageTest : public GameTest {
protected:
    void SetUp() override {
        // The language is reached through a static call, so a table left by another test would be
        // read here unnoticed.
        ASSERT_EQ(Manager::language(), nullptr);
        // Id 1 stands twice and the later row wins, so tr(1) gives "Level ".
        facade.send(INIT_LANGUAGE, {.language = "1,old\r\n2,Give {X} to {X}!\r\n1,Level ",
                                    .cssObj = "title { font: main; size: 21px; color: 0xFFF3D6; align: center; "
                                              "bold: true; italic: yes } fontless { size: 40 }"});
    }

    MissingLog missing;
};

TEST_F(LanguageTest, FillsPlaceholders) {
    EXPECT_EQ(tr(1), "Level ");
    EXPECT_EQ(tr(std::string("2")), "Give {X} to {X}!");
    EXPECT_EQ(tr(2, 30.0, "Ann"), "Give 30 to Ann!");
    // An inserted "{X}" is not filled again; 1.5 goes to the second placeholder of the text
    // itself.
    EXPECT_EQ(tr(2, "{X}", 1.5), "Give {X} to 1.5!");
    EXPECT_EQ(tr(2, 7), "Give 7 to !");
    // Without a placeholder the first argument is appended and the second dropped. An unknown id
    // acts as an empty text, so "alone" comes back by itself.
    EXPECT_EQ(tr(1, 5, 6), "Level 5");
    EXPECT_TRUE(missing.entries.empty());

    EXPECT_EQ(tr(9), "");
    EXPECT_EQ(tr(9, "alone"), "alone");
    EXPECT_EQ(missing.entries.at(0), "text: 9");
}

TEST_F(LanguageTest, BuildsEachFormatOnceAtTheScaleOfThatMoment) {
    CSSer& styles = *Manager::char_().formater();
    styles.setScale(1.5);
    const TextFormat& title = styles.getFormat("title");
    styles.setScale(3);
    EXPECT_EQ(&styles.getFormat("title"), &title);
    // 21 * 1.5 is 31.5, cut to 31. The later scale of 3 would give 63, but the format was already
    // built. Italic stays off because "yes" is not "true".
    EXPECT_EQ(title, (TextFormat{"main", 31, 0xFFF3D6, TextAlign::Center, true, false}));
    // A style without a font falls back to the default as a whole, its size of 40 included, and is
    // not logged as missing.
    EXPECT_EQ(styles.getFormat("fontless"), TextFormat{});
    EXPECT_EQ(styles.getFormat("unknown"), TextFormat{});
    EXPECT_EQ(missing.entries, std::vector<std::string>{"font style: unknown"});
}

TEST_F(LanguageTest, ANewTableKeepsTheStylesAndAFaultyOneKeepsTheTexts) {
    const Ref<CSSer> styles = Manager::char_().formater();
    facade.send(INIT_LANGUAGE, {.language = "1,new"});
    // The second row has a comma too many. The first row is good, yet tr(1) stays "new", so a
    // table replaces the old one only once it has been read to its end.
    EXPECT_THROW(facade.send(INIT_LANGUAGE, {.language = "1,newer\r\n2,one, two"}), model::DataFault);
    EXPECT_EQ(tr(1), "new");
    EXPECT_EQ(Manager::char_().formater(), styles);
}

TEST_F(LanguageTest, ShowsAFieldAsItsItemSays) {
    Characters& characters = Manager::char_();
    characters.initFormXML("<ui><page><item id='head' cid='title' lid='1' eid='halo'/></page></ui>");
    characters.effecter()->initFormXML(
        "<fx><all><item id='halo' type='glow' color='0xFF' quality='hight'/></all></fx>");
    const auto field = make<TextField>("untouched");
    characters.show(*field, "given");
    // No item matches a field without a name, so it is left alone. Once named, the item's lid
    // decides the text, ahead of the one given.
    EXPECT_EQ(field->text(), "untouched");

    field->setName("head");
    characters.show(*field, "given");
    EXPECT_EQ(field->text(), "Level ");
    EXPECT_EQ(field->textFormat().size, 21);
    EXPECT_EQ(std::get<GlowFilter>(field->filter()).quality, 3);
}

}  // namespace
}  // namespace velmor
