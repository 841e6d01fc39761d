/*
 * Checks the layout and painting of text fields by measuring them and by reading the vertices they
 * draw. The fixture registers a bitmap font that knows only the letter A, with a device font
 * behind it for other characters. Its numbers are small enough to work out each expected position
 * by hand. A field on a stage is changed, then painted into a fresh draw list at a chosen pixel
 * scale.
 */
#include "platform/text/TextField.h"

#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"
#include "platform/render/Painter.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/Fonts.h"
#include "support/GameTest.h"
#include "support/TestAssets.h"

namespace platform {
namespace {

// At size 10 a line is 12 high, and two A in a row move together by 1. The fields here use size
// 20, which doubles all of these.
std::string fontFile(const std::string& characters) {
    return "<font><info size='10'/><common lineHeight='12' base='9'/><chars>" + characters +
           "</chars><kernings><kerning first='65' second='65' amount='-1'/></kernings></font>";
}

class TextFieldTest : public testing::Test {
protected:
    TextFieldTest() {
        fonts::loadDeviceFont(velmor::sampleAssetsFolder() + "/font/device.ttc");
        fonts::registerBitmapFont("blocks", font);
    }

    // The stage must be told the same scale as the painter's matrix, since device text fits itself
    // to whole pixels of the window.
    DrawList painted(double pixelScale = 1) {
        DrawList list;
        Painter painter(list, {.a = pixelScale, .d = pixelScale}, {0, 0, 4000, 4000});
        stage->setPixelScale(pixelScale);
        stage->render(painter);
        return list;
    }

    Loop loop;
    MissingLog missing;
    TexturePtr page = Texture::fromFile(pictureFile(16, 16));
    // Built from page, and so declared after it.
    Ref<BitmapFont> font =
        make<BitmapFont>(page, fontFile("<char id='65' width='5' height='8' xoffset='1' yoffset='1' xadvance='7'/>"));
    Ref<Stage> stage = make<Stage>();
    Ref<TextField> field = stage->addChild(make<TextField>("", TextFormat{"blocks", 20, 0xFFFFFF}));
};

TEST_F(TextFieldTest, ScalesKernsAlignsAndTintsABitmapFont) {
    field->setTextFormat({"blocks", 20, 0xFFFFFF, TextAlign::Right});
    field->setHtml(true);
    field->setText("AA<br/><font color='#FF0000'>A</font>");
    field->setBoxWidth(100);
    // "AA" is (7 - 1 + 7) * 2 = 26 wide, and 100 - 26 = 74 puts it at the right edge. Two lines of
    // 12 * 2 make 48.
    EXPECT_EQ(field->bounds(), (Rect{74, 0, 26, 48}));

    const DrawList list = painted();
    ASSERT_EQ(list.vertices.size(), 12u);
    // Four vertices per letter, so index 8 starts the red A. That line begins at 100 - 14 = 86 and
    // 24 down; the offset of 1, doubled, gives 88 and 26.
    const Vertex& third = list.vertices[8];
    EXPECT_EQ((Point{third.x, third.y}), (Point{88, 26}));
    EXPECT_EQ(third.colour, Rgba::of(0xFF0000));
}

TEST_F(TextFieldTest, FallsBackToTheDeviceFontAndReportsWhatThatLacksToo) {
    field->setText("A中\U0010FFFD");
    // 14 is the bitmap A at double size, 20 the device glyph, and 10 the room left for the
    // character that neither font has.
    EXPECT_EQ(field->textSize(), (Size{14 + 20 + 10, 24}));
    // Two letters of four vertices: the missing one takes up room but paints nothing.
    EXPECT_EQ(painted().vertices.size(), 8u);
    EXPECT_EQ(missing.entries, std::vector<std::string>{"glyph: \U0010FFFD (U+10FFFD)"});
}

TEST_F(TextFieldTest, DeviceTextKeepsItsSizeAndCoversWholePixelsInAnyWindow) {
    field->setDeviceFont(true);
    field->setText("Sharp 文字");
    field->setPosition(10.3, 20.7);
    const Size size = field->textSize();
    for (const double scale : {0.75, 1.0, 1.69, 3.0}) {
        const DrawList list = painted(scale);
        // Layout is in stage units and must not change with the window's scale.
        EXPECT_EQ(field->textSize(), size);
        for (const Vertex& corner : list.vertices) {
            EXPECT_NEAR(corner.x, std::round(corner.x), 1e-3) << scale;
            EXPECT_NEAR(corner.y, std::round(corner.y), 1e-3) << scale;
        }
        // Dividing by the scale leads back to stage units, where the last corner should lie near
        // the right end of the text.
        EXPECT_NEAR(list.vertices.back().x / scale, 10.3 + size.width, 3) << scale;
    }
}

TEST_F(TextFieldTest, BrokenFontsAreErrors) {
    EXPECT_THROW(BitmapFont(page, "<font><info"), std::runtime_error);
    EXPECT_THROW(BitmapFont(page, "<font/>"), std::runtime_error);
    // The glyph would reach from 12 to 17 on a page only 16 wide.
    EXPECT_THROW(BitmapFont(page, fontFile("<char id='65' x='12' width='5' height='8'/>")), std::runtime_error);
    EXPECT_THROW(fonts::loadDeviceFont(velmor::sampleAssetsFolder() + "/font.css"), std::runtime_error);
}

}  // namespace
}  // namespace platform
