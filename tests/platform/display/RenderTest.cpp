/*
 * Draws tiny scenes and compares them with pictures written as letters, then checks when a window
 * draws and how picture files are read. In the rendering tests a 4 by 4 atlas feeds a scene, which
 * is drawn into a texture and also taken as a screenshot, and the two must match the same text.
 * The window tests count frames and decodings. The file tests cover the picture formats,
 * premultiplied colours, and broken or excessive files, which must fail with an exception.
 */
#include <SDL2/SDL_image.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/display/QuadBatch.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TexturePage.h"
#include "platform/display/Window.h"
#include "platform/loop/Loop.h"
#include "platform/storage/Files.h"
#include "support/TestAssets.h"
#include "support/TestDevice.h"

namespace platform {
namespace {

// The regions overlap on purpose, so that one small page serves several tests. f_C is a 2 by 2
// region set 1 to the right and 2 down in a 4 by 4 frame; f_a is stored turned.
constexpr std::string_view kAtlasXml = R"(<TextureAtlas imagePath="a.png">
  <SubTexture name="f_b" x="0" y="0" width="4" height="4"/>
  <SubTexture name="f_C" x="0" y="0" width="2" height="2" frameX="-1" frameY="-2" frameWidth="4" frameHeight="4"/>
  <SubTexture name="f_a" x="1" y="0" width="2" height="4" rotated="true"/>
  <SubTexture name="green" x="2" y="0" width="2" height="2"/>
</TextureAtlas>)";

/// A letter for each pixel: the colour that dominates it, W for white, or a dot for none.
std::string sketch(const Bitmap& picture) {
    std::string text;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Rgba pixel = picture.pixel(x, y);
            // Red counts 1, green 2 and blue 4, and the sum picks the letter: red with green is 3,
            // a Y, and red with blue is 5, an M. Alpha is not looked at, so clear black and opaque
            // black both give a dot.
            text += ".RGYBMCW"[(pixel.r > 127) + 2 * (pixel.g > 127) + 4 * (pixel.b > 127)];
        }
        // Closes the last row as well, which is why the expected texts end with a space.
        text += ' ';
    }
    return text;
}

/// 4 by 4 in quarters: red, green, and below them blue, white.
Bitmap quarters() {
    Bitmap picture(4, 4, Rgba::of(0xFFFFFF));
    picture.paste(Bitmap(2, 2, Rgba::of(0xFF0000)), 0, 0);
    picture.paste(Bitmap(2, 2, Rgba::of(0x00FF00)), 2, 0);
    picture.paste(Bitmap(2, 2, Rgba::of(0x0000FF)), 0, 2);
    return picture;
}

struct Rendering : testing::Test {
    Rendering() {
        // The stage gets the size of the window, so one stage unit is one pixel and one letter.
        window.stage().setSize(6, 4);
        window.stage().addChild(scene);
    }

    /// The GPU and the rasterizer must agree.
    void expectPicture(std::string_view expected) {
        RenderTexture canvas(6, 4);
        canvas.draw(*scene);
        EXPECT_EQ(sketch(canvas.readBack()), expected);
        EXPECT_EQ(sketch(window.screenshot()), expected);
    }
    Ref<Image> show(TexturePtr texture) {
        // Empties the scene first, so the picture drawn next holds nothing but this texture.
        scene->removeChildren();
        return scene->addChild(make<Image>(std::move(texture)));
    }

    Loop loop;
    Window window{{.width = 6, .height = 4, .headless = true}};
    Ref<Sprite> scene = make<Sprite>();
    TextureAtlas atlas{Texture::fromBitmap(quarters()), kAtlasXml};
};

TEST_F(Rendering, RegionsKeepTheirFramesTurnsAndMirrors) {
    // The names come sorted without regard to case: f_a, f_b, f_C. By plain character codes the
    // capital C would come first.
    const auto frames = atlas.getTextures("f_");
    ASSERT_EQ(frames.size(), 3u);
    show(frames[0]);
    // The turned region covers the page's columns 1 and 2. Turned back, its right column, green
    // over white, becomes the upper row.
    expectPicture("GGWW.. RRBB.. ...... ...... ");
    const auto mirrored = show(frames[1]);
    mirrored->setScaleX(-1);
    // Mirrored about its left edge, the image reaches 4 to the left of its position, so 6 puts it
    // on columns 2 to 5.
    mirrored->setX(6);
    expectPicture("..GGRR ..GGRR ..WWBB ..WWBB ");
    show(frames[2]);
    expectPicture("...... ...... .RR... .RR... ");
}

TEST_F(Rendering, SlicesKeepTheirCornersAndMayLackABorder) {
    const auto frame = scene->addChild(make<Scale9Image>(atlas.texture(), Rect{2, 0, 1, 4}));
    frame->setWidth(6);
    // The inner part is column 2 alone, with no border above or below. At width 6 the left border
    // keeps 2 and the right one 1, and the middle is stretched to 3.
    expectPicture("RRGGGG RRGGGG BBWWWW BBWWWW ");
    frame->setSize(0, 0);
    expectPicture("...... ...... ...... ...... ");

    scene->addChild(make<Scale3Image>(atlas.texture(), 2, 1))->setWidth(6);
    expectPicture("RRGGGG RRGGGG BBWWWW BBWWWW ");
    scene->removeChildren();
    scene->addChild(make<Scale3Image>(atlas.texture(), 0, 2, Scale3Image::Direction::Vertical))->setHeight(3);
    // There is no first border, and the last one keeps its 2 rows. At height 3 the middle, 2 rows
    // in the texture, shrinks to 1.
    expectPicture("RRGG.. BBWW.. BBWW.. ...... ");
}

TEST_F(Rendering, ClipMaskAndBlending) {
    scene->addChild(make<Quad>(6, 4, 0x0000FF));
    const auto masked = scene->addChild(make<Sprite>());
    masked->addChild(make<Quad>(6, 4, 0x00FF00));
    masked->setMask(make<Image>(atlas.getTexture("f_C")));
    const auto clipped = scene->addChild(make<Sprite>());
    clipped->addChild(make<Quad>(6, 4, 0xFF0000));
    clipped->setClipRect(Rect{2, 1, 3, 2});
    clipped->setBlendMode(BlendMode::Add);
    // The mask lets green through where the framed region has pixels, in columns 1 and 2 of rows 2
    // and 3. Red is added in columns 2 to 4 of rows 1 and 2: over blue it gives M, and over green,
    // at column 2 of row 2, it gives Y.
    expectPicture("BBBBBB BBMMMB BGYMMB BGGBBB ");
}

TEST_F(Rendering, OneAtlasIsOneDrawCallAndAnEditedPageIsUploadedAgain) {
    // The whole picture f_b is added last and covers the others, yet the three images go out
    // together because they share a page.
    for (const char* name : {"f_a", "green", "f_b"}) scene->addChild(make<Image>(atlas.getTexture(name)));
    expectPicture("RRGG.. RRGG.. BBWW.. BBWW.. ");
    EXPECT_EQ(window.drawCalls(), 1);
    // The page has been drawn already, so the changed pixel can appear only if the page is sent
    // again.
    atlas.texture()->page()->edit().setPixel(0, 0, Rgba::of(0xFFFFFF));
    expectPicture("WRGG.. RRGG.. BBWW.. BBWW.. ");
}

TEST_F(Rendering, AQuadBatchDrawsItsPicturesAsTheyWereWhenAdded) {
    const auto batch = scene->addChild(make<QuadBatch>());
    const auto picture = make<Image>(atlas.getTexture("green"));
    picture->setPosition(4, 2);
    batch->addImage(*picture);
    // The batch took over the picture's state at addImage(). Moving it serves to add a second
    // copy, and the last move and the alpha of 0 leave the batch as it is.
    picture->setPosition(0, 0);
    batch->addImage(*picture);
    picture->setPosition(2, 0);
    picture->setAlpha(0);
    expectPicture("GG.... GG.... ....GG ....GG ");
    EXPECT_EQ(window.drawCalls(), 1);
    // The two copies lie in opposite corners, and the bounds span them both, with the empty space
    // between.
    EXPECT_EQ(batch->bounds(), (Rect{0, 0, 6, 4}));

    batch->reset();
    expectPicture("...... ...... ...... ...... ");
}

TEST_F(Rendering, AStretchedEdgeHasNoDarkFringe) {
    // The second pixel stays clear, so stretching blends white into nothing over a white ground.
    // With premultiplied colours the halfway point is 128 + 127 = 255; blending straight colours
    // would give about 128 / 2 + 127 = 191, a grey fringe. The limit of 253 leaves room for
    // rounding.
    Bitmap edge(2, 1);
    edge.setPixel(0, 0, Rgba::of(0xFFFFFF));
    show(Texture::fromColor(6, 4, 0xFFFFFFFF));
    scene->addChild(make<Image>(Texture::fromBitmap(edge)))->setSize(6, 4);
    const Bitmap shot = window.screenshot();
    for (int x = 0; x < 6; ++x) EXPECT_GE(shot.pixel(x, 1).r, 253);
}

TEST(Window, AFrameThatLooksLikeTheLastIsNotDrawn) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Loop loop;
    Window window({.width = 200, .height = 200});
    const auto quad = window.stage().addChild(make<Quad>(50, 50));
    const auto unseen = window.stage().addChild(make<Quad>(50, 50));
    // At x = -100 a quad 50 wide ends at -50, outside the window, so moving it changes the tree
    // but not the picture.
    unseen->setX(-100);
    loop.advance(100);
    const int drawn = window.framesDrawn();
    unseen->setY(10);
    loop.advance(100);
    EXPECT_EQ(window.framesDrawn(), drawn);
    quad->setColor(0xFF0000);
    loop.advance(100);
    // The 100 ms hold several loop steps, but the new colour needs drawing in just one of them.
    EXPECT_EQ(window.framesDrawn(), drawn + 1);
}

TEST(Window, APageAskedForAheadIsUploadedByTheNextFrameBeforeAnythingShowsIt) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Loop loop;
    Window window({.width = 20, .height = 20});
    // Collects the reports of pictures that cannot be decoded. As this file is one of those, an
    // entry shows that decoding has taken place.
    const MissingLog missing;
    const TexturePtr picture = Texture::fromFile(undecodablePictureFile(4, 4));
    uploadAhead(picture->page());
    // The request is merely noted; nothing is decoded before the loop step.
    EXPECT_TRUE(missing.entries.empty());
    loop.step();
    EXPECT_EQ(missing.entries.size(), 1u);  // decoded for the upload, with nothing on the stage
    window.stage().addChild(make<Image>(picture));
    loop.step();
    EXPECT_EQ(missing.entries.size(), 1u);
}

TEST(Window, InputReachesTheStageThroughTheViewport) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Loop loop;
    Window window({.width = 800, .height = 480});
    // The viewport is wider than the window and starts 26 to its left. The click at 400 is (400 +
    // 26) / 852, or half, of the way across and 120 / 480, or a quarter, of the way down: 568 and
    // 160 on a stage of 1136 by 640.
    window.setViewport({-26, 0, 852, 480});
    std::vector<std::string> heard;
    window.listen(window.stage(), TOUCH, [&](const Touch& touch) {
        heard.push_back(touch.phase == TouchPhase::Cancelled
                            ? "cancelled"
                            : fmt::format("{:.0f},{:.0f}", touch.position.x, touch.position.y));
    });
    window.listen(window.stage(), KEY_DOWN,
                  [&](const KeyPress& press) { heard.push_back(press.key == Key::Back ? "back" : "key"); });
    window.listen(window, Window::DEACTIVATE, [&] { heard.push_back("paused"); });

    SDL_Event events[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 400, .y = 120}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}},
        {.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
    };
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    loop.step();
    // The right button and the repeated key press leave no trace. Minimizing cancels the touch
    // still held down before it tells of the pause.
    EXPECT_THAT(heard, testing::ElementsAre("568,160", "back", "cancelled", "paused"));
}

TEST(Pictures, TheKindIsToldByTheFirstBytes) {
    using namespace std::string_literals;
    const TempFolder folder;
    Bitmap red(3, 2, Rgba::of(0xFF0000));
    // The surface borrows the bitmap's memory, with 3 pixels of 4 bytes in a row of 12, so the
    // bitmap has to outlive it. Freeing the surface leaves the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(red.data(), 3, 2, 32, 12, SDL_PIXELFORMAT_RGBA32);
    IMG_SaveJPG(surface, (folder / "red.atf").c_str(), 90);
    SDL_FreeSurface(surface);
    const std::string losslessWebp =
        "\x52\x49\x46\x46\x1C\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x4C\x0F\x00\x00\x00\x2F\x02\x40\x00"
        "\x00\x07\x10\xFD\x8F\xFE\x07\x22\xA2\xFF\x01\x00"s;
    const std::string lossyWebp =
        "\x52\x49\x46\x46\x3C\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x20\x30\x00\x00\x00\xD0\x01\x00\x9D"
        "\x01\x2A\x03\x00\x02\x00\x01\x40\x26\x25\xA0\x02\x74\xBA\x01\xF8\x00\x03\xB0\x00\xFE\xF2\xEB\x7F"
        "\xFC\xD8\x15\xCD\x73\xEF\xF7\xFF\xD2\xE0\xFD\x2E\x0F\xD2\xE0\xFF\xD2\x90\x00\x00"s;
    // The JPEG carries a foreign extension and the WebP texts have no name at all, so the contents
    // alone can decide.
    for (const std::string& file : {files::read(folder / "red.atf").value(), losslessWebp, lossyWebp}) {
        EXPECT_EQ(sketch(Texture::fromFile(file)->page()->pixels()), "RRR RRR ");
    }
}

TEST(Pictures, AFileIsReadPremultipliedAndABrokenOneIsRefused) {
    const TempFolder folder;
    const std::string path = folder / "picture.atf";
    Bitmap(3, 2, Rgba::of(0xFF0000, 0.2)).savePng(path);
    const std::string png = files::read(path).value();
    const auto page = Texture::fromFile(png)->page();
    // With the pixels released, the next call has to decode the file again, and must premultiply
    // again: 0.2 * 255 = 51.
    page->releasePixels();
    EXPECT_EQ(page->pixels().pixel(2, 1), (Rgba{51, 0, 0, 51}));

    // Straight colours as a file holds them, and what each becomes: clear, opaque, and rounded down in between.
    const std::pair<Rgba, Rgba> kinds[] = {
        {{90, 160, 250, 0}, {0, 0, 0, 0}},
        {{90, 160, 250, 255}, {90, 160, 250, 255}},
        {{3, 128, 255, 128}, {1, 64, 128, 128}},
        {{255, 254, 1, 1}, {1, 0, 0, 1}},
    };
    // Used as plain memory for straight colours. SDL writes the bytes as they stand, so the
    // multiplication has to happen on reading: 3 * 128 / 255 = 1.5 becomes 1, and 254 / 255
    // becomes 0.
    Bitmap straight(4, 1);
    for (int x = 0; x < 4; ++x) straight.setPixel(x, 0, kinds[x].first);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), 4, 1, 32, 16, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(surface, (folder / "kinds.atf").c_str());
    SDL_FreeSurface(surface);
    const Bitmap read = Texture::fromFile(files::read(folder / "kinds.atf").value())->page()->pixels();
    for (int x = 0; x < 4; ++x) EXPECT_EQ(read.pixel(x, 0), kinds[x].second) << "pixel " << x;

    using namespace std::string_literals;
    // A PNG has 8 bytes of signature and 25 of header chunk, so a cut at 33 falls right behind the
    // header; what is appended there announces 6 bytes that do not follow. The last 12 bytes are
    // the end chunk. Bytes 16 to 23 hold the width and height.
    const std::string broken[] = {
        "",
        "GIF89a",
        png.substr(0, 20),
        png.substr(0, 45),
        png.substr(0, 33) + "\0\0\0\6bKGD"s,
        png.substr(0, png.size() - 12),
        std::string(png).replace(16, 8, "\0\0\x1F\0\0\0\x1F\0"s),
        "\xFF\xD8\xFF\xE0\0\0"s,
        "\xFF\xD8\xFF\xC0\0\x11\x08\xFF\xFF\xFF\xFF"s,
        "RIFF\0\0\0\0WEBPVP8L\0\0\0\0\x2F\0\0\0\0"s,
    };
    for (const std::string& file : broken) EXPECT_THROW(Texture::fromFile(file), std::runtime_error);
}

TEST(Pictures, AFileIsCheckedAtOnceAndDecodedWhenItsPixelsAreFirstAskedFor) {
    const TempFolder folder;
    const std::string path = folder / "picture.png";
    Bitmap(300, 2, Rgba::of(0x00FF00)).savePng(path);
    const std::string png = files::read(path).value();

    std::string flipped = png;
    // Four bytes pass over the chunk's name and two more lead into its data. One changed bit there
    // breaks the checksum, and the file is refused before its pixels are wanted.
    flipped[png.find("IDAT") + 6] ^= 0x40;
    EXPECT_THROW(Texture::fromFile(flipped), std::runtime_error);

    // A file can pass every check and still fail to inflate: its page is reported and stays clear.
    const Loop loop;
    const MissingLog missing;
    const auto page = Texture::fromFile(undecodablePictureFile(300, 2))->page();
    EXPECT_EQ(page->width(), 300);
    EXPECT_TRUE(missing.entries.empty());
    // The first request for pixels decodes, fails and is reported. The page keeps its size, and
    // the second request adds no further entry.
    EXPECT_EQ(page->pixels().pixel(0, 0), Rgba{});
    EXPECT_EQ(page->pixels().width(), 300);
    EXPECT_EQ(missing.entries.size(), 1u);
}

TEST(Pictures, AJpegIsRefusedWhenCutShortOrMadeToCostFarMoreThanItsSize) {
    using namespace std::string_literals;
    const std::string start = "\xFF\xD8", end = "\xFF\xD9";
    const std::string quantisation = "\xFF\xDB\0\x43\0"s + std::string(64, '\1');
    const std::string codes = "\xFF\xC4\0\x14\0\1"s + std::string(16, '\0');
    const std::string scan = "\xFF\xDA\0\x08\1\1\0\0\0\0\0"s;
    // The two bytes of side serve as height and as width, high byte first: 0 and 8 make 8 by 8,
    // while 0x20 and 0 make 8192 by 8192.
    const auto frame = [&](const std::string& side) {
        return quantisation + codes + "\xFF\xC2\0\x0B\x08"s + side + side + "\1\1\x11\0"s + scan;
    };
    const std::string small = frame("\0\x08"s);
    // Proves that the small frame is acceptable by itself, so the refusals below come from what is
    // changed about it.
    EXPECT_EQ(Texture::fromFile(start + small + end)->width(), 8);

    const std::string huge = frame("\x20\0"s);
    // The count covers its own two bytes, the huge frame and the end mark: 115 + 4 = 119. It is
    // written as one byte, so the frame must stay this short.
    const std::string hidden = "\xFF\xD0\0"s + static_cast<char>(huge.size() + 4) + huge + end;
    std::string scans;
    for (int i = 0; i < 1000; ++i) scans += scan;
    // In turn: the end mark is absent, a huge frame stands before the small one, and a thousand
    // more scans make the decoder go over the picture again and again.
    for (const std::string& body : {small, hidden + small + end, small + scans + end}) {
        EXPECT_THROW(Texture::fromFile(start + body), std::runtime_error);
    }
}

TEST(Pictures, ABrokenDescriptorIsRefused) {
    // An empty text, one that breaks off, a foreign root element, a region from 3 to 5 on a page 4
    // wide, and a width that is not a number.
    for (const char* xml : {"", "<TextureAtlas><Sub", "<font/>",
                            R"(<TextureAtlas><SubTexture x="3" width="2" height="1"/></TextureAtlas>)",
                            R"(<TextureAtlas><SubTexture width="nan" height="1"/></TextureAtlas>)"}) {
        EXPECT_THROW(TextureAtlas(Texture::fromBitmap(quarters()), xml), std::runtime_error) << xml;
    }
}

}  // namespace
}  // namespace platform
